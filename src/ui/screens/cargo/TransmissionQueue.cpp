/*
 * Draws what a receiving warphole holds: the queue as a row of cells and as a page of rows, and
 * the arrived items as a grid. Set gives a view its entries, and the fill callbacks pass them to
 * cells or rows, which keep a copy in Data. Both queue views refresh their count-downs in OnUpdate
 * and at the end of Set. A click only raises ItemSelected; the highlight moves when
 * SelectItemWidget is called with the id.
 */
#include "ui/screens/cargo/TransmissionQueue.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/map/Cargo.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(TransmissionQueueItem, _itemIcon, _levelLabel, _indexLabel, _timeLabel);
DEFINE_COMPONENT(TransmissionQueueDetailItem, _indexLabel, _itemIcon, _nameLabel, _prototypeLabel, _timerLabel);
DEFINE_COMPONENT(TransmissionQueueWidget, _sizeLabel, _itemList, _queueListWidget, _detailButton, _moreButtonWidget);
DEFINE_COMPONENT(TransmissionQueueDetailWidget, _sizeLabel, _itemList);
DEFINE_COMPONENT(TransmissionCompletedWidget, _itemList, _sizeLabel);

using L10N::T::_;
using L10N::T::Format;

namespace {

constexpr const char* SizeFormat = "[FFD85B]{0} [B4B4B4]/ [CCCCCC]{1}";
/// The more button takes two cells of the row.
constexpr int MoreButtonCells = 2;

double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

// Matches by id, so an entry rebuilt from a newer message still counts as the same item. An empty
// entry or a missing id matches nothing, which keeps the row's padding from being selected.
bool Holds(const ReceivingItem& entry, const std::optional<std::string>& itemId) {
    return entry.Item && itemId && entry.Item->Id == *itemId;
}

} // namespace

ReceivingItem::ReceivingItem(const Messages::ReceivingItem& record)
    : WarpStartsAt(record.WarpStartsAt), ReceivingAt(record.ReceivingAt),
      Item(std::make_shared<ItemData>(record.Item)) {
    Item->Unstable = true;
}

std::string ReceivingItem::ItemId() const {
    return Item ? Item->Id : std::string();
}

// The fraction is cut off: 12.7 seconds left gives 12, and 0.4 gives 0, so the count reaches 0 up
// to a second before the arrival.
int SecondsLeft(const ReceivingItem& entry, double now) {
    return entry.ReceivingAt < now ? 0 : static_cast<int>(entry.ReceivingAt - now);
}

int SizeOf(const std::vector<ReceivingItem>& entries) {
    int size = 0;
    for (const auto& entry : entries)
        if (entry.Item) size += entry.Item->Size;
    return size;
}

// ---- A cell of the queue ----

void TransmissionQueueItem::Set(int index, const ReceivingItem& entry) {
    Data = entry;
    const bool has = entry.Item != nullptr;
    if (has) {
        _itemIcon->SetIcon(*entry.Item);
        _levelLabel->SetText(Format("{0:lv:}", entry.Item->Level));
        _timeLabel->SetText(std::string());
        // SecondsLeft is never negative, so -1 makes the next UpdateTimer write the label just
        // cleared. With the old count kept, a new item with the same seconds left would stay
        // blank.
        _prevTimerCount = -1;
    }
    _itemIcon->GetNode()->SetActive(has);
    _levelLabel->GetNode()->SetActive(has);
    _timeLabel->GetNode()->SetActive(has);
    _indexLabel->SetText(std::to_string(index + 1));
    SetDisabled(!has);
}

void TransmissionQueueItem::UpdateTimer(double now) {
    if (!Data.Item) return;
    const int seconds = SecondsLeft(Data, now);
    if (seconds == _prevTimerCount) return;
    _prevTimerCount = seconds;
    _timeLabel->SetText(seconds < 1 ? _("받는 중") : TimedeltaFormatter::Format(seconds, 2, "sec"));
}

// ---- A row of the queue's page ----

void TransmissionQueueDetailItem::Set(int index, const ReceivingItem& entry) {
    Data = entry;
    GetNode()->SetActive(entry.Item != nullptr);
    // A hidden row keeps its old labels and count; UpdateTimer leaves them alone too, as it stops
    // at an entry without an item.
    if (!entry.Item) return;
    _itemIcon->SetIcon(*entry.Item);
    _nameLabel->SetText(entry.Item->Name.empty() ? entry.Item->PrototypeName : entry.Item->Name);
    _prototypeLabel->SetText(Format("{0} {1:lv:}", entry.Item->PrototypeName, entry.Item->Level));
    _timerLabel->SetText(std::string());
    _prevTimerCount = -1;
    _indexLabel->SetText(std::to_string(index + 1));
}

void TransmissionQueueDetailItem::UpdateTimer(double now) {
    if (!Data.Item) return;
    const int seconds = SecondsLeft(Data, now);
    if (seconds == _prevTimerCount) return;
    _prevTimerCount = seconds;
    // Under one second the row's timer goes blank, where a cell of the queue shows a text instead.
    _timerLabel->SetText(seconds < 1 ? std::string() : TimedeltaFormatter::Format(seconds, 2, "sec"));
}

// ---- The row of cells ----

void TransmissionQueueWidget::Init() {
    // The flag is set before the work, so the OnChangeScreenSize call at the end already finds it
    // true and resizes the new list's nodes.
    if (std::exchange(_isInit, true)) return;
    _listView = _itemList->Initialize<ReceivingItem, TransmissionQueueItem>(
        [this](TransmissionQueueItem& cell, const ReceivingItem& entry) {
            cell.Set(_listView->CurrentIndex(), entry);
            cell.SetSelected(_selected.Item && entry.Item && _selected.Item->Id == entry.Item->Id);
            if (auto* widget = cell.GetNode()->Get<UIWidget>(); widget && widget->Width() != _cellSize) {
                widget->SetWidth(_cellSize);
                UIUtility::UpdateAnchors(cell.GetNode());
            }
        },
        [this](TransmissionQueueItem& cell) {
            cell.Clicked.Add(this, [this, &cell] {
                if (ItemSelected.SubscriberCount() == 0) return;
                // A click on the chosen cell raises none, so the listener can clear the selection.
                ItemSelected.Raise(cell.IsSelected() || !cell.Data.Item ? std::nullopt
                                                                        : std::optional(cell.Data.Item->Id));
            });
        });
    _detailButton->Clicked.Add(this, [this] { DetailButtonClicked.Raise(); });
    OnChangeScreenSize();
}

// The padding goes into the caller's own vector: with 8 columns and 3 items it comes back with 8
// entries, 5 of them without an item. Code that reads it later has to skip those, as SizeOf does.
void TransmissionQueueWidget::Set(std::vector<ReceivingItem>& list, int capacity) {
    Init();
    const auto kept = std::ranges::find_if(list, [this](const ReceivingItem& entry) {
        return Holds(entry, _selected.Item ? std::optional(_selected.Item->Id) : std::nullopt);
    });
    // Copied before the padding below, because emplace_back may move the vector's storage and
    // leave the iterator dangling. The entry comes from the new list, so its times are the new
    // ones; an item no longer queued clears the selection.
    _selected = kept != list.end() ? *kept : ReceivingItem();
    _sizeLabel->SetText(Format(SizeFormat, SizeOf(list), capacity));
    while (std::ssize(list) < _columnCount) list.emplace_back();
    _listView->SetList(list);
    _itemList->ResetPosition();
    for (TransmissionQueueItem* cell : _listView->List()) cell->UpdateTimer(Now());
}

void TransmissionQueueWidget::SelectItemWidget(const std::optional<std::string>& itemId) {
    Init();
    _selected = {};
    for (TransmissionQueueItem* cell : _listView->List()) {
        const bool chosen = Holds(cell->Data, itemId);
        cell->SetSelected(chosen);
        if (chosen) _selected = cell->Data;
    }
    // A queued item may have no cell at the moment, so the whole list is searched too; the fill
    // callback highlights it once a cell shows it.
    if (!_selected.Item && itemId) {
        for (const auto& entry : _listView->Items())
            if (Holds(entry, itemId)) _selected = entry;
    }
}

void TransmissionQueueWidget::ResetData() {
    // SelectItemWidget would run Init, so a row that was never filled is left alone here.
    if (!_isInit) return;
    _itemList->ResetPosition();
    SelectItemWidget(std::nullopt);
}

// Fits whole cells of about BaseCellSize to the width. A width of 1060 is 9.55 base cells, which
// gives 10 columns of 106; the more button takes 2 of them, 212 wide, and 8 are left for items.
// The lower bounds keep one column for items however narrow the widget is.
void TransmissionQueueWidget::OnChangeScreenSize() {
    const auto* widget = GetNode()->Get<UIWidget>();
    if (!widget) return;
    const float width = static_cast<float>(widget->Width());
    const int columns = std::max(1, static_cast<int>(std::round(width / BaseCellSize)));
    _cellSize = static_cast<int>(std::round(width / BaseCellSize / columns * BaseCellSize));
    _columnCount = std::max(1, columns - MoreButtonCells);
    _moreButtonWidget->SetWidth(_cellSize * MoreButtonCells);
    if (_isInit) _itemList->NodeResize({_cellSize, _queueListWidget->Height()});
}

void TransmissionQueueWidget::OnUpdate() {
    if (!_isInit) return;
    const double now = Now();
    for (TransmissionQueueItem* cell : _listView->List()) cell->UpdateTimer(now);
}

// ---- The queue's page ----

void TransmissionQueueDetailWidget::Init() {
    if (std::exchange(_isInit, true)) return;
    _listView = _itemList->Initialize<ReceivingItem, TransmissionQueueDetailItem>(
        [this](TransmissionQueueDetailItem& row, const ReceivingItem& entry) {
            row.Set(_listView->CurrentIndex(), entry);
            row.SetSelected(SelectedItem && entry.Item && SelectedItem->Id == entry.Item->Id);
        },
        [this](TransmissionQueueDetailItem& row) {
            row.Clicked.Add(this, [this, &row] {
                if (ItemSelected.SubscriberCount() == 0) return;
                ItemSelected.Raise(row.IsSelected() || !row.Data.Item ? std::nullopt
                                                                      : std::optional(row.Data.Item->Id));
            });
        });
}

void TransmissionQueueDetailWidget::Set(const std::vector<ReceivingItem>& list, int capacity) {
    Init();
    // The row may have padded this list with empty entries. The page shows only real ones, and the
    // search below relies on each having an item.
    std::vector<ReceivingItem> real;
    for (const auto& entry : list)
        if (entry.Item) real.push_back(entry);
    // Settled before SetList, since the fill callback reads SelectedItem to highlight the rows.
    if (SelectedItem &&
        std::ranges::none_of(real, [this](const auto& entry) { return entry.Item->Id == SelectedItem->Id; }))
        SelectedItem.reset();
    _sizeLabel->SetText(Format(SizeFormat, SizeOf(real), capacity));
    _listView->SetList(std::move(real));
    _itemList->ResetPosition();
    for (TransmissionQueueDetailItem* row : _listView->List()) row->UpdateTimer(Now());
}

void TransmissionQueueDetailWidget::SelectItemWidget(const std::optional<std::string>& itemId) {
    Init();
    SelectedItem.reset();
    // Searches the entries rather than the rows, as the chosen item may have no row at the moment;
    // an unknown id leaves nothing selected.
    for (const auto& entry : _listView->Items())
        if (Holds(entry, itemId)) SelectedItem = entry.Item;
    for (TransmissionQueueDetailItem* row : _listView->List()) row->SetSelected(Holds(row->Data, itemId));
}

void TransmissionQueueDetailWidget::ResetData() {
    if (!_isInit) return;
    _itemList->ResetPosition();
    SelectItemWidget(std::nullopt);
}

void TransmissionQueueDetailWidget::OnUpdate() {
    // Timers stand still while the page is inactive and catch up at the next update, because the
    // time left is worked out anew each time.
    if (!_isInit || !GetNode()->IsActive()) return;
    const double now = Now();
    for (TransmissionQueueDetailItem* row : _listView->List()) row->UpdateTimer(now);
}

// ---- What has arrived ----

void TransmissionCompletedWidget::Init() {
    if (std::exchange(_isInit, true)) return;
    _itemList->SetSelectableCount(-1);
    _itemList->FixedIconSize = true;
    _itemList->OnUpdateSelectItem.Add(this, [this] { SelectedListUpdated.Raise(); });
}

ItemList& TransmissionCompletedWidget::List() {
    Init();
    return *_itemList;
}

void TransmissionCompletedWidget::Set(const std::vector<std::shared_ptr<ItemData>>& items, int capacity) {
    Init();
    // Kept as a member because the list is given a pointer to the vector, and the caller's own may
    // not outlive this call. Each item must be non-null, since its size is read below.
    _items = items;
    int size = 0;
    for (const auto& item : items) size += item->Size;
    _sizeLabel->SetText(Format(SizeFormat, size, capacity));
    _itemList->SetItemList(&_items);
}

} // namespace Tarvish
