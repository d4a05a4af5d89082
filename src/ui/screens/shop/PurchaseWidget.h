// One row of the purchase storage: the purchase's icon and name, the time left to receive it, and its button.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Tarvish {

namespace Logic::Shop {
class Purchase;
}

class ItemIconTex;
class SelectableButton;
class UILabel;

class PurchaseWidget : public Component {
    COMPONENT(PurchaseWidget, Component)

public:
    using PurchasePtr = std::shared_ptr<Logic::Shop::Purchase>;

    Event<const PurchasePtr&> Clicked;

    void Set(const PurchasePtr& purchase);

private:
    Link<Node> _newMaker;
    Link<ItemIconTex> _iconTexture;
    Link<Node> _newIconObject;
    Link<UILabel> _mainText;
    Link<UILabel> _subText;
    Link<SelectableButton> _button;
    PurchasePtr _purchase;
    bool _isInit = false;
};

} // namespace Tarvish
