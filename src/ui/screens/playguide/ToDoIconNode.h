// One card's icon in the to-do column: its portrait, the season's small icon, and a small label of its progress.
// Tapping it opens its detail card.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <memory>

namespace Tarvish {

class UILabel;
class UISprite;

namespace Logic::PlayGuide {
class ToDoBase;
class ToDoCollection;
} // namespace Logic::PlayGuide

class ToDoIconNode : public SelectableWidget {
    COMPONENT(ToDoIconNode, SelectableWidget)

public:
    using CollectionPtr = std::shared_ptr<Logic::PlayGuide::ToDoCollection>;

    void Set(CollectionPtr collection);
    const CollectionPtr& Collection() const { return _collection; }
    void RereshSeasonInfo();
    /// Only for its own card; the archipelago's percentage, the warp rush's queue or "CS".
    void RefreshLabel(const CollectionPtr& collection, Logic::PlayGuide::ToDoBase* item, bool textOnly);
    float Alpha() const;
    void SetAlpha(float alpha);

protected:
    void OnInit() override;
    void OnRefresh(State state) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FollowPoints();

    Link<UISprite> _portrait;
    Ref<UISprite> _border;
    Ref<Node> _messageOnly;
    Ref<UISprite> _seasonSprite;
    Ref<Node> _labelBg;
    Ref<UILabel> _label;
    Ref<Node> _notification;
    int _initialSize = 0;
    CollectionPtr _collection;
};

} // namespace Tarvish
