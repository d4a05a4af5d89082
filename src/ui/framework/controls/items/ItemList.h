// The scrollable grid of item icons that item screens embed. A screen hands it a list with a filter, an order and an
// icon initialiser; the grid keeps which items are chosen, by id, across new lists.
#pragma once

#include "core/maths/Point2.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "ui/framework/controls/scrolling/QGridScrollView.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tarvish {

class ItemData;
class ItemIconWidget;

class ItemList : public QGridScrollView {
    COMPONENT(ItemList, QGridScrollView)

public:
    using Items = std::vector<std::shared_ptr<ItemData>>;
    using Predicate = std::function<bool(const ItemData&)>;
    /// Negative when the first comes first.
    using Comparer = std::function<int(const ItemData&, const ItemData&)>;
    using Initializer = std::function<void(ItemIconWidget&)>;

    /// The default side of a cell, in interface units.
    static constexpr int DefaultIconSize = 111;

    Event<> OnUpdateSelectItem;
    Event<> OnChangeItemList;
    Event<const ItemData&> OnLongPress;
    Event<> OnItemIconRightClick;

    /// One group of the grid: its items, which of them show, their order and how their icons start.
    struct SetStruct {
        const Items* List = nullptr;
        Initializer OnInit;
        Predicate Predicate;
        Comparer Comparer;
    };
    /// The occupied cells of the rows, shared by every grid's packing and emptied by each.
    using PositionMap = std::vector<std::vector<bool>>;

    /// Shows the items that pass the filter, in the order (unsorted without one); the chosen ones that remain stay
    /// chosen. A null list empties the grid.
    void SetItemList(const Items* items, Predicate predicate = {}, Initializer onInit = {}, Comparer comparer = {});
    /// Shows the groups one after the other. A chosen item that is gone, or whose icon is disabled, is let go.
    void SetItemList(std::span<const SetStruct> sets);

    using AmountGetter = std::function<float(const ItemData&)>;
    using CountGetter = std::function<int()>;

    /// −1 for no limit, 0 when nothing may be chosen; the getter's when one is set.
    int SelectableCount() const { return _selectableCountGetter ? _selectableCountGetter() : _selectableCount; }
    /// A fixed limit, in place of a getter.
    void SetSelectableCount(int count);
    /// How much of the limit each item uses (1 without a getter) and the limit (the fixed one without a getter). With
    /// a hard cap the item that crosses the limit is let go too; without, it may be the last one chosen.
    void SetSelectableAmount(AmountGetter amount, CountGetter limit, bool hardCap);
    bool IsMultiSelectMode() const { return _selectableCount != 1; }
    /// Whether a click may choose a worn item; choosing all or by kind takes them either way.
    bool EquipmentsSelectable = false;
    /// Every item takes one cell; otherwise each takes its footprint, packed first fit in reading order.
    bool FixedIconSize = false;
    /// The top-left cell of each shown item, in the order shown; empty with fixed icons.
    const std::vector<Point2>& Cells() const { return _cells; }

    int Count() const { return static_cast<int>(_shown.size()); }
    /// The icons whose mode is Enabled.
    int UsableCount() const;
    void ForEachIcon(const std::function<void(ItemIconWidget&)>& action) const;
    /// The first icon not chosen, enabled and not locked; null when none is.
    ItemIconWidget* GetFirstSelectableEnabledItemOrNull() const;
    /// The top-left point of a cell in the content; a cell off the grid gives the grid's corner.
    Vector2 ItemIndextoPosition(Point2 cell) const;
    const Items& Shown() const { return _shown; }
    /// In the order of choosing.
    std::vector<const ItemData*> SelectedList() const;
    int SelectedCount() const { return static_cast<int>(_selected.size()); }
    bool IsSelected(const std::string& itemId) const;
    /// Its place among the choices, oldest first; -1 when it is not chosen.
    int SelectedIndexOf(const std::string& itemId) const;
    bool IsAllItemsSelected() const { return SelectedCount() == Count() && Count() > 0; }

    /// The icon of the item last clicked, or null when it is gone or was never clicked.
    ItemIconWidget* LastClickedItem() const;
    /// The icon of the item last chosen that is still chosen and shown.
    ItemIconWidget* LastSelectedItem() const;
    ItemIconWidget* FindIcon(const std::string& itemId) const;

    /// Chooses the item (in a single-choice grid in place of the others), and perhaps scrolls to it.
    void SelectItem(const std::string& itemId, bool raiseEvent, bool scroll);
    void DeselectItem(const std::string& itemId, bool raiseEvent);
    void DeselectAllItems(bool raiseEvent);
    /// As a click on the icon: chooses it, or lets it go when it is chosen and `deselect`.
    void SelectItemIcon(ItemIconWidget* icon, bool raiseEvent, bool scroll, bool deselect);
    /// Every enabled icon, as far as the limit allows.
    void SelectAllItems();
    /// Chooses every item of that prototype, or lets them all go when they are all chosen.
    void ToggleSimillarItems(const ItemData& item);
    void SelectSimillarItems(const std::string& prototypeId);
    void DeselectSimilarItems(const std::string& prototypeId);
    /// What a long press does on a grid of several choices: toggles the item's kind.
    void DefaultLongPress(const ItemData& item);
    /// Marks the icons as the choice stands, and perhaps scrolls to the last one chosen.
    void UpdateSelectedItems(bool scroll);

    /// Finds the first place in reading order where a footprint fits, and takes it in the rows of taken cells.
    static Point2 Pack(std::vector<std::vector<bool>>& rows, int columns, Point2 footprint) {
        int firstOpen = 0;
        return Pack(rows, columns, footprint, firstOpen);
    }
    /// The same, looking from `firstOpen` on: every row above it is full. It moves down past the rows that fill, so
    /// that packing a whole grid does not scan its full rows again for each item.
    static Point2 Pack(std::vector<std::vector<bool>>& rows, int columns, Point2 footprint, int& firstOpen);

private:
    void OnAwake() override;
    /// A grid put away forgets its choice, and what it showed is no longer new.
    void OnDisable() override;
    /// Notes the frame: a refill in the frame that shows the grid places its icons at once.
    void OnEnable() override;
    /// Lets the icons run their due durability looks.
    void OnUpdate() override;
    void OnLateUpdate() override;
    /// Draws the icons that wait for it and lie in sight, or a view's length from it: a refill of hundreds of items
    /// draws only those the player can see.
    void DrawIconsInSight();
    float OnUpdateLayout(bool instant) override;
    float GetNodeOffset(int index) override;

    /// A click chooses the item, or lets it go when it is chosen and `deselect`.
    void OnIconClicked(int index, bool deselect);
    // What the icons tell.
    void OnItemClick(ItemIconWidget* icon);
    void OnItemRightClick(ItemIconWidget* icon);
    void OnItemLongTouch(ItemIconWidget* icon);
    void OnItemTouch(ItemIconWidget* icon, bool pressed);
    void OnItemDrag(ItemIconWidget* icon, Vector2 delta);
    void OnItemDragOver(ItemIconWidget* icon);
    int IndexOf(const ItemIconWidget* icon) const;
    /// A drag that starts sideways, or after a long press, on a grid of several choices paints the choice.
    void OnIconDragStart(int index);
    void OnIconDragEnd();
    bool CanSelect(const ItemData& item, const ItemIconWidget* icon) const;
    bool AtLimit() const;
    float AmountOf(const std::string& itemId) const;
    /// Lets go of what lies over the limit: the newest choices, or with `fromLast` false the oldest.
    void CutSelectedItemsExceededLimit(bool fromLast);
    void Select(const std::string& itemId, bool selected);
    void RefreshSelectors();
    /// Lets every icon in use tell this grid what the pointer does.
    void ListenToIcons();
    /// Moves the icons in the pool so that each item shown keeps the icon that showed it, which then need not draw
    /// it again.
    void KeepIconsOnTheirItems();
    /// The enabled icons of a kind that are not chosen, as far as the limit allows.
    void AddSimilar(const std::string& prototypeId);
    int IndexOf(const std::string& itemId) const;

    int _selectableCount = 1;
    AmountGetter _itemAmountGetter;
    CountGetter _selectableCountGetter;
    bool _hardCap = false;
    static PositionMap _positionMap;
    Items _shown;
    std::vector<std::string> _selected;
    std::string _lastClicked;
    Initializer _onInit;
    bool _longPressedInTouch = false;
    bool _selectionDrag = false;
    /// The choice before a selection drag, which a drag that the window's lost focus ends brings back.
    std::vector<std::string> _selectedBeforeDrag;
    /// A drag from an icon has begun since it was pressed.
    bool _iconDragging = false;
    /// The item that a painting drag is over.
    std::string _dragOver;
    std::vector<Point2> _cells;
    /// The first so many icons of the pool tell this grid what the pointer does.
    int _listenedIcons = 0;
    /// A cell and the gap after it.
    float _pitch = 0;
    /// Some icons wait out of sight to be drawn.
    bool _iconsWaiting = false;
    /// The layout of a refill, whose icons glide to their new cells.
    bool _glideLayout = false;
    /// The frame in which the grid last showed.
    int _enabledFrame = -1;
};

} // namespace Tarvish
