// The row of bag commands over the grid: sort (with its option list and direction), drop, lock, choose all and
// filter. It knows nothing of inventories and only raises its events.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "logic/input/InputCommand.h"
#include "logic/items/ItemUtil.h"

#include <string>
#include <vector>

namespace Tarvish {

class SelectableButton;
class StringSelector;

class InventoryMenuBarBase : public Component {
    COMPONENT(InventoryMenuBarBase, Component)

public:
    using SortOption = ItemUtil::SortOption;

    Event<SortOption, bool> OnSort;
    Event<> OnRemove;
    Event<> OnLock;
    Event<> OnSelectAll;
    Event<> OnFilter;

    SortOption CurrentSortOption() const { return _currentSortOption; }
    /// The direction that the next sort uses.
    bool IsReversedSort() const { return _descending; }

    void SetSelectAllButtonActive(bool active);
    void SetSelectAllButtonSelected(bool selected);
    void SetLockButtonSelection(bool selected);
    void ItemFilterSelection(bool selected);
    void ItemLockEnable(bool enable);
    void ItemRemoveEnable(bool enable);

    /// Sorts by that option: the first press ascending, the next on the same option descending.
    void SelectSortOption(SortOption option);
    void ShowSortOptionList(bool show);

    static std::string SortOptionName(SortOption option);

protected:
    void OnAwake() override;

    Link<SelectableButton> _sortButton;
    Link<SelectableButton> _removeButton;
    Link<SelectableButton> _lockButton;
    Link<SelectableButton> _selectAllButton;
    Link<SelectableButton> _filterButton;

private:
    StringSelector* _stringSelector = nullptr;
    std::vector<SortOption> _sortOptionList;
    std::vector<std::string> _sortOptionNames;
    SortOption _currentSortOption = SortOption::Default;
    bool _descending = false;
    double _sortLockTime = 0;
};

/// The touch form, as it is.
class InventoryMenuBar : public InventoryMenuBarBase {
    COMPONENT(InventoryMenuBar, InventoryMenuBarBase)
};

/// The PC form: hints over the buttons, and keys for lock, drop and filter.
class InventoryMenuBar_PC : public InventoryMenuBarBase {
    COMPONENT(InventoryMenuBar_PC, InventoryMenuBarBase)

private:
    void OnAwake() override;
    void Hint(SelectableButton& button, InputCommand command, const std::string& text);
    /// Whether the bag's keys are meant for this row: its screen is the one in front.
    bool HearsKeys() const;
};

} // namespace Tarvish
