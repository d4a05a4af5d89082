// One card's icon in the to-do column. Tapping it opens its detail card.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <memory>

namespace Tarvish {

class UISprite;
class UIWidget;

namespace Logic::PlayGuide {
class ToDoCollection;
}

class ToDoIconNode : public SelectableWidget {
    COMPONENT(ToDoIconNode, SelectableWidget)

public:
    void Set(std::shared_ptr<Logic::PlayGuide::ToDoCollection> collection);
    const std::shared_ptr<Logic::PlayGuide::ToDoCollection>& Collection() const { return _collection; }

private:
    Link<UISprite> _icon;
    Ref<UISprite> _subIcon;
    std::shared_ptr<Logic::PlayGuide::ToDoCollection> _collection;
};

} // namespace Tarvish
