/*
 * Shows either the item's icon or the empty mark, and hands the stored item to the listeners on a
 * click.
 */
#include "ui/screens/interaction/InteractionBottomSlotWidget.h"

#include "logic/items/ItemIcon.h"
#include "ui/framework/effects/items/ItemIconTex.h"

namespace Tarvish {

DEFINE_COMPONENT(InteractionBottomSlotWidget, _itemTexture, _emptyIcon);

void InteractionBottomSlotWidget::SetItem(const std::optional<Messages::Item>& item) {
    _item = item;
    _itemTexture->GetNode()->SetActive(item.has_value());
    // An emptied slot keeps its last icon, hidden along with the texture's node.
    if (item) _itemTexture->SetIcon(ItemIcon::From(*item));
    if (_emptyIcon) _emptyIcon->SetActive(!item);
}

void InteractionBottomSlotWidget::OnClick() {
    SelectableWidget::OnClick();
    ClickedItem.Raise(_item);
}

} // namespace Tarvish
