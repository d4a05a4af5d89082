/*
 * Fills a grid with icons for the items that pass a filter, and keeps the choice among them as a
 * list of item ids in the order chosen. Ids hold the choice because a new list can change both the
 * index and the icon of an item. SetItemList matches icons to items, lays them out and draws those
 * near the view, leaving the rest to OnLateUpdate. Clicks and drags change _selected, cut it to
 * the limit and refresh the icons before the event goes out. An item's index in _shown is also its
 * icon's index in Nodes.
 */
#include "ui/framework/controls/items/ItemList.h"

#include "engine/base/Time.h"
#include "logic/items/ItemData.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/skin/UISound.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/Pointer.h"
#include "ui/toolkit/scrolling/UIScrollView.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace Tarvish {

namespace {

/// How far beyond the view, in views, the icons are drawn ahead of a scroll.
constexpr float SightMargin = 1;

} // namespace

DEFINE_COMPONENT(ItemList, EquipmentsSelectable, FixedIconSize);

void ItemList::OnAwake() {
    QGridScrollView::OnAwake();
}

void ItemList::OnEnable() {
    QGridScrollView::OnEnable();
    // SetItemList compares this with the current frame, so a grid filled in the frame it was
    // enabled does not glide.
    _enabledFrame = Time::FrameCount();
}

void ItemList::OnDisable() {
    QGridScrollView::OnDisable();
    // Hiding the grid counts as having seen its items. The flag is on the item itself, not on the
    // icon, so it outlasts this list.
    for (const auto& item : _shown) item->IsNew = false;
    _selected.clear();
    _lastClicked.clear();
    RefreshSelectors();
}

// Scratch space shared by the grids. OnUpdateLayout empties it before packing, so nothing in it
// may be relied on from one layout to the next.
ItemList::PositionMap ItemList::_positionMap;

void ItemList::SetItemList(const Items* items, Predicate predicate, Initializer onInit, Comparer comparer) {
    const SetStruct set{
        .List = items, .OnInit = std::move(onInit), .Predicate = std::move(predicate), .Comparer = std::move(comparer)};
    SetItemList(std::span(&set, 1));
}

void ItemList::SetItemList(std::span<const SetStruct> sets) {
    _shown.clear();
    // Running totals, one for each set: sets of 3, 0 and 2 items give 3, 3 and 5. The walk over
    // the icons below then passes by the empty set and gives index 3 to the third.
    std::vector<std::size_t> groupEnds;
    for (const SetStruct& set : sets) {
        const auto begin = static_cast<std::ptrdiff_t>(_shown.size());
        if (set.List) {
            for (const auto& item : *set.List) {
                if (item && (!set.Predicate || set.Predicate(*item))) _shown.push_back(item);
            }
        }
        // The sort starts at this set's first item, so sets stay in the order given and are sorted
        // within themselves. Items that compare equal keep their order from the source list.
        if (set.Comparer) {
            std::stable_sort(_shown.begin() + begin, _shown.end(),
                             [&](const auto& a, const auto& b) { return set.Comparer(*a, *b) < 0; });
        }
        groupEnds.push_back(_shown.size());
    }
    // The order of these three matters. The pool is sized before its icons are listened to, and
    // the matching reads which item an icon still holds, so it must come before HoldGridItem
    // replaces that.
    Nodes.Set(Count());
    ListenToIcons();
    KeepIconsOnTheirItems();
    std::size_t group = 0;
    for (int index = 0; index < Count(); ++index) {
        while (group < groupEnds.size() && static_cast<std::size_t>(index) >= groupEnds[group]) ++group;
        auto* icon = Nodes.Get<ItemIconWidget>(index);
        icon->HoldGridItem(_shown[index]);
        icon->SetMode(ItemIconWidget::IconMode::Enabled);
        // Runs after the mode is reset, so the set's own initializer has the last word on it. The
        // choice is pruned below by the mode it leaves.
        if (group < sets.size() && sets[group].OnInit) sets[group].OnInit(*icon);
    }
    // What is no longer shown, or can no longer be chosen, leaves the choice.
    const std::size_t before = _selected.size();
    std::erase_if(_selected, [this](const std::string& id) {
        const ItemIconWidget* icon = FindIcon(id);
        return !icon || icon->Mode() != ItemIconWidget::IconMode::Enabled;
    });
    // A grid in sight is laid out at once, and its icons glide from their old cells to their new ones; one out of
    // sight, or just shown, is laid out in place.
    _glideLayout = Time::FrameCount() != _enabledFrame;
    Reposition();
    _glideLayout = false;
    // The new order may have moved the item last chosen out of sight.
    UpdateSelectedItems(true);
    // DrawIconsInSight returns at once while this is false, so it must be set before the call.
    _iconsWaiting = true;
    DrawIconsInSight();
    OnChangeItemList.Raise();
    if (_selected.size() < before) OnUpdateSelectItem.Raise();
}

void ItemList::ListenToIcons() {
    // Once for each icon: the pool keeps its icons for the grid's life.
    for (; _listenedIcons < Count(); ++_listenedIcons) {
        auto& icon = *Nodes.Get<ItemIconWidget>(_listenedIcons);
        icon.OnItemClick.Add(this, &ItemList::OnItemClick);
        icon.OnItemRightClick.Add(this, &ItemList::OnItemRightClick);
        icon.OnItemLongTouch.Add(this, &ItemList::OnItemLongTouch);
        icon.OnItemTouch.Add(this, &ItemList::OnItemTouch);
        icon.OnItemDrag.Add(this, &ItemList::OnItemDrag);
        icon.OnItemDragOver.Add(this, &ItemList::OnItemDragOver);
    }
}

// Reorders the pool so that an item which stays in the list keeps the icon that shows it already.
// With icons showing A, B, C and a new list C, A, D, the places get the icons 2, 0 and 1: C and A
// keep theirs, and D takes over the one that showed B.
void ItemList::KeepIconsOnTheirItems() {
    // Only the icons listened to take part, so that the first so many of the pool stay listened to.
    const int pool = _listenedIcons;
    std::unordered_map<const ItemData*, int> showing;
    showing.reserve(pool);
    for (int index = 0; index < pool; ++index) {
        if (const auto& item = Nodes.Get<ItemIconWidget>(index)->Item()) showing.emplace(item.get(), index);
    }
    // The icon that each place gets: the one that shows its item already, else one that shows nothing shown now,
    // its own first.
    std::vector<int> icons(Count(), -1);
    std::vector<bool> taken(pool, false);
    for (int index = 0; index < Count(); ++index) {
        // The taken check covers an item listed twice: the first place gets the icon that shows
        // it, the second is given a free one below.
        const auto found = showing.find(_shown[index].get());
        if (found == showing.end() || taken[found->second]) continue;
        icons[index] = found->second;
        taken[found->second] = true;
    }
    // This search cannot run off the end: ListenToIcons has made the pool at least Count() long,
    // so a place without an icon leaves some icon untaken. Icons are not given back, so the search
    // can go on from where it stopped.
    int free = 0;
    for (int index = 0; index < Count(); ++index) {
        if (icons[index] >= 0) continue;
        if (!taken[index]) {
            icons[index] = index;
        } else {
            while (taken[free]) ++free;
            icons[index] = free;
        }
        taken[icons[index]] = true;
    }
    // Put each where it belongs, following where the swaps move them.
    std::vector<int> at(pool);
    // The vector at gives the icon standing at a place, where gives the place of an icon, and a
    // swap must update both. For the icons 2, 0, 1 the first swap sends icon 0 to place 2, and the
    // next step has to look for it there.
    std::vector<int> where(pool);
    for (int index = 0; index < pool; ++index) at[index] = where[index] = index;
    bool moved = false;
    for (int index = 0; index < Count(); ++index) {
        const int from = where[icons[index]];
        if (from == index) continue;
        Nodes.Swap(index, from);
        std::swap(at[index], at[from]);
        where[at[index]] = index;
        where[at[from]] = from;
        moved = true;
    }
    // A swap can trade an icon inside Count() for one beyond it, so the count is set again.
    if (moved) Nodes.Set(Count());
}

int ItemList::IndexOf(const ItemIconWidget* icon) const {
    return icon && icon->Item() ? IndexOf(icon->Item()->Id) : -1;
}

void ItemList::OnItemClick(ItemIconWidget* icon) {
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    SelectItemIcon(icon, true, true, true);
}

void ItemList::OnItemRightClick(ItemIconWidget* icon) {
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    // Passing false for deselect keeps an item that is already chosen. The choice is settled
    // before the event, so its handlers find this item as the last clicked.
    SelectItemIcon(icon, true, true, false);
    OnItemIconRightClick.Raise();
}

void ItemList::OnItemLongTouch(ItemIconWidget* icon) {
    const int index = IndexOf(icon);
    if (index < 0) return;
    // Lets a drag later in the same touch paint the choice whichever way it moves; the end of the
    // touch clears it.
    _longPressedInTouch = true;
    OnLongPress.Raise(*_shown.at(index));
}

void ItemList::OnItemTouch(ItemIconWidget* /*icon*/, bool pressed) {
    // This has to come before OnIconDragEnd, which clears _selectionDrag. A cancelled release
    // brings back the choice as it stood when the drag began.
    if (!pressed && _selectionDrag && Pointer::IsReleaseCancelled()) {
        _selected = _selectedBeforeDrag;
        UpdateSelectedItems(false);
        OnUpdateSelectItem.Raise();
    }
    if (pressed || _iconDragging || _longPressedInTouch) OnIconDragEnd();
}

void ItemList::OnItemDrag(ItemIconWidget* icon, Vector2 /*delta*/) {
    // The first movement of a touch decides between painting and scrolling; later ones change
    // nothing.
    if (std::exchange(_iconDragging, true)) return;
    OnIconDragStart(IndexOf(icon));
}

void ItemList::OnItemDragOver(ItemIconWidget* icon) {
    // Further events over the same item are ignored, or they would switch it on and off. Going to
    // another item and back does switch it again.
    if (!_selectionDrag || !icon->Item() || icon->Item()->Id == _dragOver) return;
    const int index = IndexOf(icon);
    if (index < 0) return;
    _dragOver = icon->Item()->Id;
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    // Dragging over a chosen item lets it go.
    OnIconClicked(index, true);
}

int ItemList::UsableCount() const {
    int usable = 0;
    ForEachIcon([&](ItemIconWidget& icon) { usable += icon.Mode() == ItemIconWidget::IconMode::Enabled; });
    return usable;
}

void ItemList::ForEachIcon(const std::function<void(ItemIconWidget&)>& action) const {
    // Stops at the shorter of the two, so that the index is valid in both Nodes and _shown.
    for (int index = 0; index < Nodes.Count() && index < Count(); ++index) action(*Nodes.Get<ItemIconWidget>(index));
}

ItemIconWidget* ItemList::GetFirstSelectableEnabledItemOrNull() const {
    for (int index = 0; index < Nodes.Count() && index < Count(); ++index) {
        auto* icon = Nodes.Get<ItemIconWidget>(index);
        const auto& item = _shown[index];
        if (!IsSelected(item->Id) && icon->Mode() == ItemIconWidget::IconMode::Enabled && !item->Locked()) return icon;
    }
    return nullptr;
}

Vector2 ItemList::ItemIndextoPosition(Point2 cell) const {
    const float breadth = const_cast<ItemList*>(this)->ViewBreadth();
    const Vector2 topLeft = const_cast<ItemList*>(this)->GetBasePosition() - Vector2(breadth / 2, 0);
    if (cell.x < 0 || cell.y < 0) return topLeft;
    // Rows run downwards, so y falls: with a pitch of 50, cell (2, 1) lies 100 right of the corner
    // and 50 below it.
    return topLeft + Vector2(static_cast<float>(cell.x) * _pitch, -static_cast<float>(cell.y) * _pitch);
}

int ItemList::SelectedIndexOf(const std::string& itemId) const {
    const auto found = std::ranges::find(_selected, itemId);
    return found == _selected.end() ? -1 : static_cast<int>(found - _selected.begin());
}

// An amount getter set earlier stays in force, and the count then limits the sum of amounts
// instead of the number of items. The choice may shrink here without an event.
void ItemList::SetSelectableCount(int count) {
    _selectableCount = count;
    _selectableCountGetter = nullptr;
    CutSelectedItemsExceededLimit(true);
    RefreshSelectors();
}

void ItemList::SetSelectableAmount(AmountGetter amount, CountGetter limit, bool hardCap) {
    _itemAmountGetter = std::move(amount);
    _selectableCountGetter = std::move(limit);
    _hardCap = hardCap;
    CutSelectedItemsExceededLimit(true);
    RefreshSelectors();
}

// An item counts as 1 when there is no getter, or when it is not in the list shown.
float ItemList::AmountOf(const std::string& itemId) const {
    const int index = IndexOf(itemId);
    return _itemAmountGetter && index >= 0 ? _itemAmountGetter(*_shown[index]) : 1.0f;
}

// Shortens the choice to the limit; a negative limit means none. With fromLast the newest choices
// go and the oldest stay, otherwise the reverse. Callers refresh the icons afterwards.
void ItemList::CutSelectedItemsExceededLimit(bool fromLast) {
    const int limit = SelectableCount();
    if (limit < 0) return;
    // Nothing may be chosen: the walk below would keep an item whose amount alone passes the limit.
    if (limit == 0) {
        _selected.clear();
        return;
    }
    if (!_itemAmountGetter) {
        if (SelectedCount() <= limit) return;
        if (fromLast)
            _selected.resize(limit);
        else
            _selected.erase(_selected.begin(), _selected.end() - limit);
        return;
    }
    // Walk from the end that stays, summing, to the item where the sum reaches the limit.
    const int count = SelectedCount();
    float sum = 0;
    for (int step = 0; step < count; ++step) {
        const int index = fromLast ? step : count - 1 - step;
        sum += AmountOf(_selected[index]);
        if (sum < static_cast<float>(limit)) continue;
        // Take amounts 3, 4, 5 and a limit of 6, cutting from the last. The sum goes 3, then 7, so
        // the walk stops at the second item: a hard cap drops it and leaves 3, a soft one keeps it
        // and leaves 7. An item that meets the limit exactly stays in both cases.
        const bool keepThis = sum == static_cast<float>(limit) || !_hardCap;
        if (fromLast)
            _selected.erase(_selected.begin() + index + (keepThis ? 1 : 0), _selected.end());
        else
            _selected.erase(_selected.begin(), _selected.begin() + index + (keepThis ? 0 : 1));
        return;
    }
}

std::vector<const ItemData*> ItemList::SelectedList() const {
    std::vector<const ItemData*> list;
    // Ids that are not in the list shown are passed over, so the result can be shorter than the
    // choice. The pointers are raw, and the next SetItemList may let go of their items.
    for (const std::string& id : _selected) {
        const int index = IndexOf(id);
        if (index >= 0) list.push_back(_shown[index].get());
    }
    return list;
}

bool ItemList::IsSelected(const std::string& itemId) const {
    return std::ranges::find(_selected, itemId) != _selected.end();
}

ItemIconWidget* ItemList::FindIcon(const std::string& itemId) const {
    const int index = IndexOf(itemId);
    return index >= 0 && index < Nodes.Count() ? Nodes.Get<ItemIconWidget>(index) : nullptr;
}

ItemIconWidget* ItemList::LastClickedItem() const {
    return _lastClicked.empty() ? nullptr : FindIcon(_lastClicked);
}

ItemIconWidget* ItemList::LastSelectedItem() const {
    return _selected.empty() ? nullptr : FindIcon(_selected.back());
}

void ItemList::SelectItem(const std::string& itemId, bool raiseEvent, bool scroll) {
    const int index = IndexOf(itemId);
    if (index < 0) return;
    // With a limit of 1 the former choice gives way. With a higher limit already reached, the new
    // item is not added, though it still becomes the last clicked and the event is still raised. A
    // click differs: it drops the oldest choice instead.
    if (SelectableCount() == 1) _selected.clear();
    if (!IsSelected(itemId) && !AtLimit()) _selected.push_back(itemId);
    _lastClicked = itemId;
    RefreshSelectors();
    if (scroll) MoveToVisibleArea(index);
    if (raiseEvent) OnUpdateSelectItem.Raise();
}

void ItemList::DeselectItem(const std::string& itemId, bool raiseEvent) {
    if (!IsSelected(itemId)) return;
    Select(itemId, false);
    RefreshSelectors();
    if (raiseEvent) OnUpdateSelectItem.Raise();
}

void ItemList::DeselectAllItems(bool raiseEvent) {
    _selected.clear();
    _lastClicked.clear();
    RefreshSelectors();
    if (raiseEvent) OnUpdateSelectItem.Raise();
}

void ItemList::SelectAllItems() {
    if (SelectableCount() == 0) return;
    // An empty prototype id makes AddSimilar match items of whatever prototype.
    AddSimilar({});
}

void ItemList::ToggleSimillarItems(const ItemData& item) {
    bool any = false;
    bool all = true;
    for (const auto& shown : _shown) {
        if (shown->PrototypeId != item.PrototypeId) continue;
        const bool selected = IsSelected(shown->Id);
        any |= selected;
        all &= selected;
    }
    // When no shown item matches, all is still true, so any is needed as well. A group chosen in
    // part is completed first: with 2 of 3 chosen this call adds the third, and the next one lets
    // the three go.
    if (any && all) return DeselectSimilarItems(item.PrototypeId);
    SelectSimillarItems(item.PrototypeId);
}

void ItemList::AddSimilar(const std::string& prototypeId) {
    for (int index = 0; index < Count(); ++index) {
        const ItemData& shown = *_shown[index];
        const ItemIconWidget* icon = FindIcon(shown.Id);
        if ((prototypeId.empty() || shown.PrototypeId == prototypeId) && !IsSelected(shown.Id) &&
            (!icon || icon->Mode() == ItemIconWidget::IconMode::Enabled))
            _selected.push_back(shown.Id);
    }
    // Cutting from the last spares the earlier choices. With a limit of 5, three chosen and four
    // added, the first two added in grid order remain.
    CutSelectedItemsExceededLimit(true);
    UpdateSelectedItems(false);
    OnUpdateSelectItem.Raise();
}

void ItemList::SelectSimillarItems(const std::string& prototypeId) {
    if (SelectableCount() == 0) return;
    AddSimilar(prototypeId);
}

void ItemList::DeselectSimilarItems(const std::string& prototypeId) {
    std::erase_if(_selected, [&](const std::string& id) {
        const int index = IndexOf(id);
        return index >= 0 && _shown[index]->PrototypeId == prototypeId;
    });
    UpdateSelectedItems(false);
    OnUpdateSelectItem.Raise();
}

void ItemList::DefaultLongPress(const ItemData& item) {
    if (IsMultiSelectMode()) ToggleSimillarItems(item);
}

void ItemList::UpdateSelectedItems(bool scroll) {
    RefreshSelectors();
    if (scroll && !_selected.empty()) {
        if (const int index = IndexOf(_selected.back()); index >= 0) MoveToVisibleArea(index);
    }
}

// The common path of clicks, right clicks and painting drags. An item that cannot be chosen still
// becomes the last clicked, and the event is raised for it if asked for.
void ItemList::SelectItemIcon(ItemIconWidget* icon, bool raiseEvent, bool scroll, bool deselect) {
    if (!icon || !icon->Item()) return;
    const int index = IndexOf(icon->Item()->Id);
    if (index < 0) return;
    const ItemData& item = *_shown[index];
    _lastClicked = item.Id;
    if (CanSelect(item, icon)) {
        if (!IsSelected(item.Id)) {
            _selected.push_back(item.Id);
            // The oldest choices give way to the newest.
            CutSelectedItemsExceededLimit(false);
        } else if (deselect) {
            Select(item.Id, false);
            _lastClicked.clear();
            // UpdateSelectedItems scrolls to the newest choice left, which in multiple selection
            // would carry the grid away from the item just let go.
            scroll &= !IsMultiSelectMode();
        }
        UpdateSelectedItems(scroll);
    }
    if (raiseEvent) OnUpdateSelectItem.Raise();
}

void ItemList::OnIconClicked(int index, bool deselect) {
    if (index < 0 || index >= Count()) return;
    SelectItemIcon(FindIcon(_shown[index]->Id), true, false, deselect);
}

void ItemList::OnIconDragStart(int index) {
    const Pointer* pointer = EventCamera::CurrentTouch();
    const bool sideways = pointer && std::abs(pointer->TotalDelta.x) > std::abs(pointer->TotalDelta.y);
    // In multiple selection a first movement of (30, 10) paints and one of (10, 30) scrolls,
    // unless a long press came before it.
    _selectionDrag = IsMultiSelectMode() && _selectableCount != 0 && (_longPressedInTouch || sideways);
    if (!_selectionDrag || index < 0 || index >= Count()) return;
    // From here the touch paints the choice, and no longer scrolls the grid.
    if (auto* view = GetNode()->GetInChildren<UIScrollView>()) view->Press(false);
    // The item the drag starts on counts as painted already, so events over it do not undo it. The
    // copy is taken before the first change, for a cancelled release to restore.
    _dragOver = _shown[index]->Id;
    _selectedBeforeDrag = _selected;
    if (!IsSelected(_dragOver)) {
        UISound::PlayClick(UISound::ClickType::ButtonDefault);
        OnIconClicked(index, false);
    }
}

void ItemList::OnIconDragEnd() {
    _iconDragging = false;
    _selectionDrag = false;
    _longPressedInTouch = false;
    _dragOver.clear();
}

bool ItemList::CanSelect(const ItemData& item, const ItemIconWidget* icon) const {
    if (SelectableCount() == 0) return false;
    if (!EquipmentsSelectable && item.IsEquipments) return false;
    // Without an icon to ask, the item's own conditions decide.
    return !icon || icon->IsSelectable();
}

bool ItemList::AtLimit() const {
    const int limit = SelectableCount();
    if (limit < 0) return false;
    if (!_itemAmountGetter) return SelectedCount() >= limit;
    // Asks whether the limit is reached, not whether one more item would pass it: at a limit of 6,
    // amounts adding up to 5 still leave room.
    float sum = 0;
    for (const std::string& id : _selected) sum += AmountOf(id);
    return sum >= static_cast<float>(limit);
}

void ItemList::Select(const std::string& itemId, bool selected) {
    if (selected && !IsSelected(itemId)) _selected.push_back(itemId);
    if (!selected) std::erase(_selected, itemId);
}

void ItemList::RefreshSelectors() {
    const bool multiple = IsMultiSelectMode();
    for (int index = 0; index < Nodes.Count() && index < Count(); ++index) {
        const auto chosen = std::ranges::find(_selected, _shown[index]->Id);
        const bool selected = chosen != _selected.end();
        // Counted from 1 by place in _selected, with 0 for no number. Letting go of the first of
        // three turns 2 and 3 into 1 and 2, which is why the whole grid is refreshed.
        const int order = selected && multiple ? static_cast<int>(chosen - _selected.begin()) + 1 : 0;
        Nodes.Get<ItemIconWidget>(index)->SetSelect(selected, order);
    }
}

// Finds the first place for a footprint, top row first and left to right, marks its cells taken
// and returns its top left cell. In 3 columns, two footprints of 2 by 1 go to (0, 0) and (0, 1),
// and a 1 by 1 after them fills the hole at (2, 0).
Point2 ItemList::Pack(std::vector<std::vector<bool>>& rows, int columns, Point2 footprint, int& firstOpen) {
    const auto empty = [&](int y) {
        return y >= static_cast<int>(rows.size()) || std::ranges::none_of(rows[y], [](bool taken) { return taken; });
    };
    const auto fits = [&](int x, int y) {
        for (int row = y; row < y + footprint.y; ++row) {
            // At column 0 an empty row accepts a footprint of whatever width. The search therefore
            // ends at the latest on the row just below the last one, where nothing is taken yet.
            if (x == 0 && empty(row)) continue;
            if (x + footprint.x > columns) return false;
            if (row >= static_cast<int>(rows.size())) continue;
            for (int column = x; column < x + footprint.x; ++column)
                if (rows[row][column]) return false;
        }
        return true;
    };
    Point2 place{0, static_cast<int>(rows.size())};
    // A full row has no place to start in, nor room under the start of a taller footprint.
    for (int y = std::max(firstOpen, 0); y <= static_cast<int>(rows.size()); ++y) {
        // The start of the row, then just after each run of taken cells.
        bool found = false;
        for (int x = 0; x < columns && !found; ++x) {
            const bool candidate = x == 0 || (y < static_cast<int>(rows.size()) && rows[y][x - 1] && !rows[y][x]);
            if (candidate && fits(x, y)) {
                place = {x, y};
                found = true;
            }
        }
        if (found) break;
    }
    if (static_cast<int>(rows.size()) < place.y + footprint.y)
        rows.resize(place.y + footprint.y, std::vector<bool>(columns));
    for (int row = place.y; row < place.y + footprint.y; ++row)
        for (int column = place.x; column < std::min(columns, place.x + footprint.x); ++column)
            rows[row][column] = true;
    // Cells are not freed during a layout, so a full row stays full and later calls can begin
    // below it. A row with a hole holds firstOpen back, which lets a later small footprint fill
    // it.
    const auto full = [](const std::vector<bool>& row) {
        return std::ranges::all_of(row, [](bool taken) { return taken; });
    };
    while (firstOpen < static_cast<int>(rows.size()) && full(rows[firstOpen])) ++firstOpen;
    return place;
}

float ItemList::OnUpdateLayout(bool instant) {
    // An empty _cells tells GetNodeOffset and DrawIconsInSight that the base class did the layout,
    // so it is cleared before the early returns.
    _cells.clear();
    if (FixedIconSize || Dir() != Direction::Vertical) return QGridScrollView::OnUpdateLayout(instant);
    const float base = BaseNodeSize().x;
    if (base <= 0) return QGridScrollView::OnUpdateLayout(instant);
    const float gap = static_cast<float>(Margin());
    const float breadth = ViewBreadth();
    // Rounds to the nearest number of columns, then stretches or shrinks the pitch to fill the
    // breadth. With a base of 100 and a gap of 10, a breadth of 400 gives 410 / 110, about 3.7, so
    // 4 columns at a pitch of 102.5.
    const int columns = std::max(1, static_cast<int>(std::lround((breadth + gap) / (base + gap))));
    _pitch = (breadth + gap) / static_cast<float>(columns);
    const Vector2 topLeft = GetBasePosition() - Vector2(breadth / 2, 0);
    PositionMap& rows = _positionMap;
    for (auto& row : rows) row.clear();
    rows.clear();
    int firstOpen = 0;
    int bottom = 0;
    for (int index = 0; index < Nodes.Count() && index < Count(); ++index) {
        auto* icon = Nodes.Get<ItemIconWidget>(index);
        const ItemData& item = *_shown[index];
        // An item wider than the grid takes a full row's width, and a size below 1 counts as 1.
        const Point2 footprint{std::clamp(item.Width, 1, columns), std::max(item.Height, 1)};
        const Point2 cell = Pack(rows, columns, footprint, firstOpen);
        _cells.push_back(cell);
        bottom = std::max(bottom, cell.y + footprint.y);
        // A wide footprint also covers the gaps inside it: two cells at a pitch of 110 and a gap
        // of 10 make 210.
        const Vector2 size{footprint.x * _pitch - gap, footprint.y * _pitch - gap};
        icon->SetWidgetSize(static_cast<int>(size.x), static_cast<int>(size.y), 1);
        const Vector2 corner = topLeft + Vector2(cell.x * _pitch, -cell.y * _pitch);
        // Moves from the top left corner to the pivot: an offset of (0, 1) stays on the corner,
        // while (0.5, 0.5) goes half a width right and half a height down.
        const Vector2 position = corner + size * (icon->PivotOffset() - Vector2(0, 1));
        icon->Pos = cell;
        // _glideLayout overrides instant, for the layout that SetItemList asks for. An icon whose
        // node is not active is put in place at once.
        icon->SetPosition(position.x, position.y, 0, (instant && !_glideLayout) || !icon->GetNode()->IsActive());
    }
    // No gap follows the last row: three rows at a pitch of 110 and a gap of 10 are 320 long.
    return bottom > 0 ? bottom * _pitch - gap : 0;
}

float ItemList::GetNodeOffset(int index) {
    if (index < 0 || index >= static_cast<int>(_cells.size())) return QGridScrollView::GetNodeOffset(index);
    return static_cast<float>(_cells[index].y) * _pitch;
}

void ItemList::OnUpdate() {
    for (int index = 0; index < Nodes.Count() && index < Count(); ++index)
        Nodes.Get<ItemIconWidget>(index)->UpdateTick();
}

void ItemList::OnLateUpdate() {
    // After the updates that scroll, before the panels draw.
    DrawIconsInSight();
}

void ItemList::DrawIconsInSight() {
    if (!_iconsWaiting) return;
    const int count = std::min(Nodes.Count(), Count());
    // A packed grid knows where each icon lies; any other draws them all.
    const bool packed = static_cast<int>(_cells.size()) == count && _pitch > 0;
    const float length = packed ? ViewLength() : 0;
    // With a view 600 long scrolled to 1000, icons between 400 and 2200 are drawn.
    const float from = CurrentOffset() - length * SightMargin;
    const float to = CurrentOffset() + length * (1 + SightMargin);
    // Set again below when an icon is left out, so the pass repeats on later frames until none is
    // waiting.
    _iconsWaiting = false;
    for (int index = 0; index < count; ++index) {
        auto* icon = Nodes.Get<ItemIconWidget>(index);
        if (!icon->IsDrawPending()) continue;
        // A length of 0, from an unpacked grid or a view without length, draws whatever is
        // pending.
        if (length > 0) {
            const float top = static_cast<float>(_cells[index].y) * _pitch;
            const float bottom = top + static_cast<float>(std::max(_shown[index]->Height, 1)) * _pitch;
            if (bottom < from || top > to) {
                _iconsWaiting = true;
                continue;
            }
        }
        icon->DrawHeldItem();
    }
}

int ItemList::IndexOf(const std::string& itemId) const {
    // A linear search in which the first match wins. The -1 for an item not shown must be checked
    // before indexing _shown.
    const auto found = std::ranges::find_if(_shown, [&](const auto& item) { return item->Id == itemId; });
    return found == _shown.end() ? -1 : static_cast<int>(found - _shown.begin());
}

} // namespace Tarvish
