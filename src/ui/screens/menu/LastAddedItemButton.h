// The quick button beside the menu's that shows the item which last reached the bag, and opens the bag at it.
#pragma once

#include "engine/scene/Component.h"
#include "logic/items/ItemData.h"

#include <deque>

namespace Tarvish {

class ItemIconTex;
class Selectable;
class TweenerPlayer;

class LastAddedItemButton : public Component {
    COMPONENT(LastAddedItemButton, Component)

public:
    /// It shows a little later, when the item has been seen to arrive.
    void OnItemAdded(const ItemData& item);
    /// Hides the button; its key still opens the item that it showed.
    void ClearLastCollectItem();
    Selectable& Button() const { return *_button; }

private:
    struct AddedItem {
        ItemData Item;
        double DisplayAt = 0;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnClickLastGatheringItem();

    Link<Selectable> _button;
    Link<ItemIconTex> _icon;
    Link<TweenerPlayer> _tweener;

    std::deque<AddedItem> _queue;
    std::string _lastAddedItemId;
};

} // namespace Tarvish
