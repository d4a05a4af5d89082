// A slot under the ring that shows one item, such as what a mannequin wears on its head, and reports clicks.
#pragma once

#include "net/messages/items/Items.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <optional>

namespace Tarvish {

class ItemIconTex;

class InteractionBottomSlotWidget : public SelectableWidget {
    COMPONENT(InteractionBottomSlotWidget, SelectableWidget)

public:
    /// With the item it shows; none for an empty slot.
    Event<const std::optional<Messages::Item>&> ClickedItem;

    void SetItem(const std::optional<Messages::Item>& item);
    const std::optional<Messages::Item>& Item() const { return _item; }

    void OnClick() override;

private:
    Link<ItemIconTex> _itemTexture;
    Ref<Node> _emptyIcon;
    std::optional<Messages::Item> _item;
};

} // namespace Tarvish
