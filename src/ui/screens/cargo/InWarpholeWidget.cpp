/*
 * Lets the player pick items from the bag and send them through a cargo warphole within the
 * receiver's free room. Open() stores the receiver and the price per size, then fills the list;
 * changes to the bag or the selection lead to OnSelectionUpdated(), which trims the selection and
 * redraws room, price and item details. OnSubmit() asks for confirmation and sends the item ids.
 * The reply brings the receiver's new state, from which the panel is refreshed.
 */
#include "ui/screens/cargo/InWarpholeWidget.h"

#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "engine/scene/Node.h"
#include "logic/estates/CargoWarpholeSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/cargo/CargoWarpholeGroup.h"
#include "ui/screens/inventory/ItemInfoContainer.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(InWarpholeWidget, _itemList, _remainSizeLabel, _submitButton, _itemInfo);

using L10N::T::_;
using Currency = Shared::Economy::Currency;

namespace {

constexpr float FullMessageSeconds = 3;

/// The confirmation of sending these, named after the most protected of them.
std::string ConfirmText(const std::vector<const ItemData*>& selected) {
    // An item without a name of its own is shown under its prototype's name.
    const auto name = [](const ItemData& item) { return item.Name.empty() ? item.PrototypeName : item.Name; };
    if (selected.size() == 1) {
        const ItemData& item = *selected.front();
        switch (item.SafeLevel) {
        case SafeLevel::Protected:
            return _("<em>임무</em> 수행에 필요한 <em>{0}</em>{0:-을} 전송하시겠습니까?", name(item));
        case SafeLevel::Locked: return _("<em>잠금</em> 설정된 <em>{0}</em>{0:-을} 전송하시겠습니까?", name(item));
        default: return _("<em>{0}</em>{0:-을} 전송하시겠습니까?", name(item));
        }
    }
    const ItemData* guarded = selected.front();
    // The comparison relies on SafeLevel's values rising with protection. It is strict, so among
    // equally protected items the earliest in the selection is named.
    for (const ItemData* item : selected)
        if (item->SafeLevel > guarded->SafeLevel) guarded = item;
    // The named item is not counted among the others: three selected items read as one name and 2
    // more.
    const int others = static_cast<int>(selected.size()) - 1;
    switch (guarded->SafeLevel) {
    case SafeLevel::Protected:
        return _("<em>임무</em> 수행에 필요한 <em>{0}</em> 외 {1}개 물품을 전송하시겠습니까?", name(*guarded), others);
    case SafeLevel::Locked:
        return _("<em>잠금</em> 설정된 <em>{0}</em> 외 {1}개 물품을 전송하시겠습니까?", name(*guarded), others);
    default: return _("<em>{0}</em> 외 {1}개 물품을 전송하시겠습니까?", name(*selected.front()), others);
    }
}

} // namespace

// Called on every Open(); the exchange lets the body run once, as a second pass would add the list
// and button handlers again.
void InWarpholeWidget::Init() {
    if (std::exchange(_isInit, true)) return;
    _parent = GetNode()->GetInParents<CargoWarpholeGroup>();
    _itemList->OnChangeItemList.Add(this, &InWarpholeWidget::OnSelectionUpdated);
    _itemList->OnUpdateSelectItem.Add(this, &InWarpholeWidget::OnSelectionUpdated);
    _itemList->SetSelectableCount(-1);
    _submitButton->Clicked.Add(this, &InWarpholeWidget::OnSubmit);
    SetAlpha(0, false);
}

void InWarpholeWidget::OnEnable() {
    AnimationWidget::OnEnable();
    if (auto inventory = InventorySystem::Instance())
        inventory->PlayerInventoryUpdated.Add(this, &InWarpholeWidget::ReloadItems);
}

void InWarpholeWidget::OnDisable() {
    // Undoes the subscription made in OnEnable(), so bag changes do not reach a disabled panel.
    // HasInstance() is asked first because the inventory may already be gone.
    if (InventorySystem::HasInstance()) InventorySystem::Instance()->PlayerInventoryUpdated.RemoveAll(this);
    SetAlpha(0, false);
    AnimationWidget::OnDisable();
}

// The receiver and price must be stored before ReloadItems(), which ends in OnSelectionUpdated()
// and computes room and cost from them. Old picks are dropped first, so a new visit starts with
// none.
void InWarpholeWidget::Open(const Messages::CargoReceiver& receiver, int costPerSize) {
    Init();
    _receiver = receiver;
    _costPerSize = costPerSize;
    _itemList->DeselectAllItems(false);
    GetNode()->SetActive(true);
    ReloadItems();
    SetAlpha(1);
}

// A fading close leaves the node active here; an instant one also deactivates it.
void InWarpholeWidget::Close(bool instant) {
    SetAlpha(0, !instant);
    if (instant) GetNode()->SetActive(false);
}

void InWarpholeWidget::ReloadItems() {
    _itemList->SetItemList(&InventorySystem::Instance()->PlayerItemList(), {},
                           [](ItemIconWidget& icon) { icon.SetMultiMode(ItemIconWidget::MultiIconMode::Index); });
    // The bag may have changed under the selection, so size, price and details are worked out
    // again after the list is set.
    OnSelectionUpdated();
}

int InWarpholeWidget::SelectedSize() const {
    int size = 0;
    for (const ItemData* item : _itemList->SelectedList()) size += item->Size;
    return size;
}

void InWarpholeWidget::OnSelectionUpdated() {
    if (_receiver.UsingSize >= _receiver.MaxSize)
        UIManager::SystemMsg(_("화물 워프홀이 꽉 차서 전송이 불가능합니다"), FullMessageSeconds);
    int size = SelectedSize();
    // Drops items from the front of the selection until the rest fits. With MaxSize 20 and
    // UsingSize 14 the room is 6: picks of sizes 3, 2 and 4 make 9, the 3 goes, and the remaining
    // 6 fit exactly.
    while (size > Room()) {
        const auto selected = _itemList->SelectedList();
        // Room() is negative when the receiver holds more than its maximum, and then even a size
        // of 0 is too much. This ends the loop before front() would be called on an empty
        // selection.
        if (selected.empty()) {
            size = 0;
            break;
        }
        size -= selected.front()->Size;
        _itemList->DeselectItem(selected.front()->Id, false);
    }
    _remainSizeLabel->SetText(L10N::T::Format("<em>{0}</em>[FFFFFF7F]/[-]{1}", size, std::max(Room(), 0)));
    // Widened before multiplying, so a large size times a high price does not overflow an int. A
    // size of 6 at 50 each costs 300; a cost below 1 shows the button without a price.
    const std::int64_t cost = static_cast<std::int64_t>(size) * _costPerSize;
    _submitButton->SetText(cost < 1 ? _("전송")
                                    : CurrencyText::ToCurrencyButtonText(_("전송"), cost, Currency::TStone));
    _submitButton->SetDisabled(_itemList->SelectedCount() < 1);
    // The details follow the last clicked item and fall back to the last selected one; with
    // neither, they are hidden.
    const ItemIconWidget* shown = _itemList->LastClickedItem();
    if (!shown) shown = _itemList->LastSelectedItem();
    if (shown && shown->Item())
        _itemInfo->Show(shown->Item(), {});
    else
        _itemInfo->Hide();
}

void InWarpholeWidget::OnSubmit() {
    const auto selected = _itemList->SelectedList();
    if (selected.empty() || !_parent) return;
    std::vector<std::string> ids;
    // The ids are copied out as strings because the callback runs after the player has answered,
    // when the ItemData pointers may no longer be valid.
    for (const ItemData* item : selected) ids.push_back(item->Id);
    const std::int64_t cost = static_cast<std::int64_t>(SelectedSize()) * _costPerSize;
    auto* box = UIManager::GetMessageBox();
    if (!box) return;
    box->ShowPayConfirm(cost, Currency::TStone, ConfirmText(selected),
                        {this,
                         [this, ids](bool confirmed) {
                             if (!confirmed || !_parent) return;
                             _submitButton->ShowLoadingRing(true);
                             CargoWarpholeSystem::SendCargo(_parent->Id(), _parent->Tile(), _receiver, ids,
                                                            {this,
                                                             [this](const Messages::CargoReceiver& receiver) {
                                                                 // The reply replaces the stored receiver before the
                                                                 // reload, so the room shown afterwards already
                                                                 // counts the cargo just sent.
                                                                 _receiver = receiver;
                                                                 ReloadItems();
                                                             }},
                                                            {this, [this] { _submitButton->ShowLoadingRing(false); }});
                         }},
                        _("예"));
}

} // namespace Tarvish
