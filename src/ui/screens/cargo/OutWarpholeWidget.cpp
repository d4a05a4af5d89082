/*
 * Shows the cargo on its way to a receiving warphole and the cargo that has arrived, and lets the
 * player hurry the one or take out the other. Open() fills two lists from the server's reply, and
 * Refresh() moves due entries from the first to the second, hands both to the child widgets and
 * schedules its next run for OnUpdate(). The queue appears on the main page and on a detail page,
 * whose selections are kept in step. Selecting there clears the selection of arrived items and the
 * reverse, which decides what the action button does.
 */
#include "ui/screens/cargo/OutWarpholeWidget.h"

#include "core/text/L10N.h"
#include "data/economy/Costs.h"
#include "data/economy/CurrencyText.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/map/Cargo.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/screens/cargo/CargoWarpholeGroup.h"
#include "ui/screens/inventory/ItemInfoContainer.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(OutWarpholeWidget, _queueWidget, _completedWidget, _queueDetailWidget, _itemInfoWidget,
                 _buttonContainer, _actionButton);

using L10N::T::_;

namespace {

// Arrival and start times are compared with this predicted server time, whereas the next refresh
// is scheduled on the engine's clock.
double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

// Showing activates the node before raising its alpha; hiding lowers the alpha and leaves the
// node's active state alone here.
void Fade(AnimationWidget& widget, bool shown, bool instant) {
    if (shown) widget.GetNode()->SetActive(true);
    widget.SetAlpha(shown ? 1 : 0, !instant);
}

} // namespace

void OutWarpholeWidget::Init() {
    if (std::exchange(_isInit, true)) return;
    _parent = GetNode()->GetInParents<CargoWarpholeGroup>();
    _queueWidget->ItemSelected.Add(this, &OutWarpholeWidget::OnQueueSelected);
    _queueDetailWidget->ItemSelected.Add(this, &OutWarpholeWidget::OnQueueSelected);
    // Opening the detail page selects the same item in both queue widgets, so the choice made on
    // the main page carries over. With nothing selected, both get an empty id.
    _queueWidget->DetailButtonClicked.Add(this, [this] {
        ShowPage(true, false);
        const auto selected = _queueWidget->Selected().Item;
        const std::optional<std::string> id = selected ? std::optional(selected->Id) : std::nullopt;
        _queueWidget->SelectItemWidget(id);
        _queueDetailWidget->SelectItemWidget(id);
    });
    _completedWidget->SelectedListUpdated.Add(this, &OutWarpholeWidget::OnCompletedSelected);
    _actionButton->Clicked.Add(this, &OutWarpholeWidget::OnAction);
    SetAlpha(0, false);
}

void OutWarpholeWidget::Open(const Messages::ReceivedItems& items) {
    Init();
    ShowPage(false, true);
    GetNode()->SetActive(true);
    SetAlpha(1);
    if (auto inventory = InventorySystem::Instance()) {
        // The panel can be opened again without having been disabled in between, so its old
        // subscription is removed first; otherwise one bag change would be handled twice.
        inventory->PlayerInventoryUpdated.RemoveAll(this);
        inventory->PlayerInventoryUpdated.Add(this, &OutWarpholeWidget::OnInventoryUpdated);
    }
    _capacity = items.MaxSize;
    _receivingItems.clear();
    for (const auto& record : items.ReceivingItems) _receivingItems.emplace_back(record);
    // Refresh() treats the due entries as one run at the front, which holds only while the list is
    // sorted by arrival. The stable sort keeps the server's order for equal times.
    std::ranges::stable_sort(_receivingItems, {}, &ReceivingItem::ReceivingAt);
    _receivedItems.clear();
    for (const auto& record : items._ReceivedItems) _receivedItems.push_back(std::make_shared<ItemData>(record));
    Refresh();
}

void OutWarpholeWidget::Close(bool instant) {
    SetAlpha(0, !instant);
    if (instant) GetNode()->SetActive(false);
    // Zero means nothing is scheduled, so OnUpdate() stops refreshing a closed panel.
    _nextUpdateAt = 0;
}

// False means the step back was used up here, by leaving the detail page, and
// CargoWarpholeGroup::TryClose() then keeps the screen open. True lets it close.
bool OutWarpholeWidget::Back() {
    const auto& detail = *_queueDetailWidget;
    if (detail.GetNode()->IsActive() && detail.GetAlpha() >= 1) {
        ShowPage(false, false);
        return false;
    }
    return true;
}

void OutWarpholeWidget::ShowPage(bool detail, bool instant) {
    Fade(*_queueWidget, !detail, instant);
    Fade(*_completedWidget, !detail, instant);
    Fade(*_queueDetailWidget, detail, instant);
}

void OutWarpholeWidget::Refresh() {
    const double now = Now();
    // Finds the first entry still under way; everything before it is due. At time 100, arrivals at
    // 90, 100 and 130 give the third, as an arrival exactly at the current time counts as done.
    const auto arrived =
        std::ranges::find_if(_receivingItems, [now](const ReceivingItem& entry) { return entry.ReceivingAt > now; });
    for (auto entry = _receivingItems.begin(); entry != arrived; ++entry) {
        // A due entry without an item leaves the queue but adds nothing to the arrived list.
        if (!entry->Item) continue;
        entry->Item->Unstable = false;
        _receivedItems.push_back(entry->Item);
    }
    _receivingItems.erase(_receivingItems.begin(), arrived);

    int received = 0;
    for (const auto& item : _receivedItems) received += item->Size;
    _completedWidget->Set(_receivedItems, _capacity);
    // The queue widgets get the room that arrived items leave: with a capacity of 50 and arrived
    // sizes 12 and 8, that is 30.
    _queueWidget->Set(_receivingItems, _capacity - received);
    _queueDetailWidget->Set(_receivingItems, _capacity - received);
    const auto first = std::ranges::find_if(_receivingItems, [](const auto& entry) { return entry.Item != nullptr; });
    // Turns the remaining server time into a moment on the engine's clock: an arrival at 1030 with
    // server time 1000 and engine time 200 is scheduled for 230. Entries without an item are
    // passed over and schedule nothing.
    _nextUpdateAt =
        first == _receivingItems.end() ? 0 : static_cast<float>(Time::Now() + std::max(0.0, first->ReceivingAt - now));
    SelectedItemUpdated();
}

void OutWarpholeWidget::OnUpdate() {
    if (_nextUpdateAt > 0 && Time::Now() >= _nextUpdateAt) Refresh();
}

void OutWarpholeWidget::OnDisable() {
    if (InventorySystem::HasInstance()) InventorySystem::Instance()->PlayerInventoryUpdated.RemoveAll(this);
    // The panel can be disabled before its first Open(), so the queue widgets are reset only after
    // Init() has run.
    if (_isInit) {
        _queueWidget->ResetData();
        _queueDetailWidget->ResetData();
    }
    SetAlpha(0, false);
    AnimationWidget::OnDisable();
}

// Both queue widgets receive the id, so switching pages keeps the selection, and the arrived items
// are deselected because the action button serves one list at a time.
void OutWarpholeWidget::OnQueueSelected(const std::optional<std::string>& itemId) {
    _completedWidget->List().DeselectAllItems(false);
    _queueWidget->SelectItemWidget(itemId);
    _queueDetailWidget->SelectItemWidget(itemId);
    SelectedItemUpdated();
}

void OutWarpholeWidget::OnCompletedSelected() {
    _queueWidget->SelectItemWidget(std::nullopt);
    _queueDetailWidget->SelectItemWidget(std::nullopt);
    SelectedItemUpdated();
}

// A queued item takes precedence over arrived ones, in the same order as OnAction(), so the
// button's label matches what a click does. With neither selected, the button and details are
// hidden.
void OutWarpholeWidget::SelectedItemUpdated() {
    const ReceivingItem& queued = _queueWidget->Selected();
    ItemList& completed = _completedWidget->List();
    if (queued.Item) {
        _buttonContainer->GetNode()->SetActive(true);
        const double now = Now();
        const bool started = queued.WarpStartsAt < now;
        const auto* costs = Yaml::CostsYaml::Instance();
        // The price covers the transfer time still left. At time 100, an item that started at 80
        // and arrives at 160 is charged for 60; one starting at 120 counts from 120, but its
        // button stays disabled and shows no price. Without cost data the price is 0 and is not
        // shown.
        const std::int64_t cost =
            costs ? costs->Cargo.GetImmediateReceivingCost(queued.ReceivingAt - std::max(now, queued.WarpStartsAt)) : 0;
        _actionButton->SetText(started && cost > 0 ? CurrencyText::ToCurrencyButtonText(_("빠른 전송"), cost,
                                                                                        Shared::Economy::Currency::Gem)
                                                   : _("빠른 전송"));
        _actionButton->SetDisabled(!started);
        _itemInfoWidget->Show(queued.Item, {});
    } else if (completed.SelectedCount() >= 1) {
        _buttonContainer->GetNode()->SetActive(true);
        _actionButton->SetText(_("완료 아이템 가져가기"));
        _actionButton->SetDisabled(false);
        const ItemIconWidget* last = completed.LastSelectedItem();
        if (last && last->Item())
            _itemInfoWidget->Show(last->Item(), {});
        else
            _itemInfoWidget->Hide();
    } else {
        _buttonContainer->GetNode()->SetActive(false);
        _itemInfoWidget->Hide();
    }
}

void OutWarpholeWidget::OnAction() {
    if (!_parent) return;
    if (const auto& queued = _queueWidget->Selected(); queued.Item) return ReceiveImmediately(queued.Item->Id);
    std::vector<std::string> ids;
    for (const ItemData* item : _completedWidget->List().SelectedList()) ids.push_back(item->Id);
    if (!ids.empty()) InventorySystem::TakeOutItems(_parent->Id(), _parent->Tile(), ids);
}

void OutWarpholeWidget::ReceiveImmediately(const std::string& itemId) {
    InventorySystem::ReceiveCargoImmediately(
        Messages::ReceiveCargoImmediately{.EntityId = _parent->Id(), .Tile = _parent->Tile(), .ItemId = itemId},
        {this, [this, itemId](bool succeeded) {
             if (!succeeded) return;
             const auto entry = std::ranges::find_if(_receivingItems, [&](const ReceivingItem& candidate) {
                 return candidate.Item && candidate.Item->Id == itemId;
             });
             if (entry == _receivingItems.end()) return;
             const double now = Now();
             // The time saved is what was left of this transfer, and later entries move forward by
             // it. At time 100, an entry running from 80 to 130 saves 30, so a following one from
             // 130 to 170 becomes 100 to 140. An entry already due saves 0.
             const double shift = std::max(now, entry->ReceivingAt) - std::max(now, entry->WarpStartsAt);
             for (auto later = entry + 1; later != _receivingItems.end(); ++later) {
                 later->WarpStartsAt -= shift;
                 later->ReceivingAt -= shift;
             }
             // The item is copied out before erase() invalidates the entry. The new entry carries
             // no times of its own and goes to the front, where Refresh() looks for due entries,
             // so the move relies on its default arrival time not lying in the future.
             ReceivingItem arrived;
             arrived.Item = entry->Item;
             _receivingItems.erase(entry);
             _receivingItems.insert(_receivingItems.begin(), std::move(arrived));
             Refresh();
         }});
}

// Completes a take-out: items whose ids now appear in the bag leave the arrived list. Other bag
// changes remove nothing and cause no refresh, so they leave the lists untouched.
void OutWarpholeWidget::OnInventoryUpdated() {
    const auto& bag = InventorySystem::Instance()->PlayerItemList();
    const auto removed = std::erase_if(_receivedItems, [&](const std::shared_ptr<ItemData>& item) {
        return std::ranges::any_of(bag, [&](const auto& held) { return held->Id == item->Id; });
    });
    if (removed > 0) Refresh();
}

} // namespace Tarvish
