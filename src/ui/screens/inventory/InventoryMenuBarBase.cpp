/*
 * Turns presses on a row of buttons into events and keeps the state of sorting: the current
 * option, the direction of the next sort and a short lock between sorts. Both the sort button and
 * the option list end in SelectSortOption, which raises OnSort; the other buttons raise their
 * events directly. The enabled and selected looks are set from outside through the setters. The PC
 * form adds hover hints and keys that raise the same events as the buttons.
 */
#include "ui/screens/inventory/InventoryMenuBarBase.h"

#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "logic/input/InputSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/lists/StringSelector.h"
#include "ui/framework/popups/tooltips/ButtonInfoTooltip.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(InventoryMenuBarBase, _sortButton, _removeButton, _lockButton, _selectAllButton, _filterButton);
DEFINE_COMPONENT(InventoryMenuBar);
DEFINE_COMPONENT(InventoryMenuBar_PC);

namespace {

using SortOption = ItemUtil::SortOption;

constexpr double SortLockSeconds = 0.5;

// Registered during static initialisation, so that the names are there when OnAwake asks
// SortOptionName for them. A new sort option needs its entry here.
const bool named = L10N::T::NameEnumerators({{SortOption::Default, "자동 정렬"},
                                             {SortOption::Level, "레벨 정렬"},
                                             {SortOption::Weight, "크기 정렬"},
                                             {SortOption::Durability, "내구도 정렬"},
                                             {SortOption::Color, "색깔 정렬"}});

} // namespace

std::string InventoryMenuBarBase::SortOptionName(SortOption option) {
    return L10N::T::GetName(option);
}

void InventoryMenuBarBase::OnAwake() {
    // A press repeats the current option, which is what makes successive presses alternate the
    // direction. The second kind of click opens the option list, or closes it if one is still
    // remembered.
    _sortButton->Clicked.Add(this, [this] { SelectSortOption(_currentSortOption); });
    _sortButton->SubClicked.Add(this, [this] { ShowSortOptionList(_stringSelector == nullptr); });
    _removeButton->Clicked.Add(this, [this] { OnRemove.Raise(); });
    _lockButton->Clicked.Add(this, [this] { OnLock.Raise(); });
    _selectAllButton->Clicked.Add(this, [this] { OnSelectAll.Raise(); });
    _filterButton->Clicked.Add(this, [this] { OnFilter.Raise(); });
    // The two lists are filled side by side, so an index chosen among the names is also the index
    // of its option.
    for (const SortOption option : EnumValues<SortOption>()) {
        _sortOptionList.push_back(option);
        _sortOptionNames.push_back(SortOptionName(option));
    }
    _currentSortOption = SortOption::Default;
    _sortButton->SetText(SortOptionName(_currentSortOption));
}

void InventoryMenuBarBase::SelectSortOption(SortOption option) {
    // Another option starts ascending again, whatever direction the last one had reached.
    if (option != _currentSortOption) {
        _sortButton->SetText(SortOptionName(option));
        _descending = false;
    }
    _currentSortOption = option;
    const double now = Time::Now();
    // Presses that come too fast are dropped. After a sort at 10.0 the lock lasts until 10.5, so a
    // press at 10.3 raises nothing and leaves the direction alone.
    if (now < _sortLockTime) return;
    _sortLockTime = now + SortLockSeconds;
    // The direction flips after the event, so a listener that asks IsReversedSort during OnSort
    // still reads the one being used. Two spaced presses on a fresh option raise false, then true.
    OnSort.Raise(option, _descending);
    _descending = !_descending;
}

void InventoryMenuBarBase::ShowSortOptionList(bool show) {
    if (!show) {
        // The pointer is cleared before Hide, so the list's finishing callback finds nothing left
        // to clear.
        if (auto* shown = std::exchange(_stringSelector, nullptr)) shown->Hide();
        return;
    }
    auto* list = PopupGroup::Take<StringSelector>();
    if (!list) return;
    list->Set(_sortOptionNames,
              {this,
               [this](int index) {
                   // An index outside the list, such as -1, selects nothing.
                   if (index >= 0 && index < static_cast<int>(_sortOptionList.size()))
                       SelectSortOption(_sortOptionList[index]);
               }},
              false);
    list->MinWidth = static_cast<int>(_sortButton->Widget()->Width());
    list->AutoPosition = false;
    // The comparison keeps a list that finishes late from clearing the pointer to another one
    // opened since.
    list->AddOnFinished({this, [this, list] {
                             if (_stringSelector == list) _stringSelector = nullptr;
                         }});
    _stringSelector = list;
    list->Show();
    // The button's box is taken in the space of the list's parent, as the two widgets may sit
    // under different nodes. Automatic placement is switched off above so that this position
    // holds.
    UIUtility::SetPosition(list->Widget(), _sortButton->Widget()->BoxIn(list->GetNode()->Parent()).At({0, 1}), {0, 0});
}

void InventoryMenuBarBase::SetSelectAllButtonActive(bool active) {
    UIExtension::Show(_selectAllButton, active);
}

void InventoryMenuBarBase::SetSelectAllButtonSelected(bool selected) {
    _selectAllButton->SetSelected(selected);
}

void InventoryMenuBarBase::SetLockButtonSelection(bool selected) {
    _lockButton->SetSelected(selected);
}

void InventoryMenuBarBase::ItemFilterSelection(bool selected) {
    _filterButton->SetSelected(selected);
}

void InventoryMenuBarBase::ItemLockEnable(bool enable) {
    // Disabling the button also silences its key in the PC form, whose handler tests IsDisabled.
    _lockButton->SetDisabled(!enable);
}

void InventoryMenuBarBase::ItemRemoveEnable(bool enable) {
    _removeButton->SetDisabled(!enable);
}

void InventoryMenuBar_PC::OnAwake() {
    // The base class wires the buttons and must run first. The hints come before the input system
    // is fetched, so they work even without one.
    InventoryMenuBarBase::OnAwake();
    Hint(*_lockButton, InputCommand::InventoryMenuBarLock, L10N::T::_("잠금/잠금 해제"));
    Hint(*_removeButton, InputCommand::InventoryMenuBarRemove, L10N::T::_("버리기"));
    Hint(*_filterButton, InputCommand::InventoryMenuBarFilter, L10N::T::_("필터"));
    auto input = InputSystem::Instance();
    if (!input) return;
    input->On(InputCommand::InventoryMenuBarLock, this, [this] {
        // A key does not pass through the button, so the handler itself must check that the button
        // is enabled.
        if (HearsKeys() && !_lockButton->IsDisabled()) OnLock.Raise();
    });
    input->On(InputCommand::InventoryMenuBarRemove, this, [this] {
        if (HearsKeys() && !_removeButton->IsDisabled()) OnRemove.Raise();
    });
    input->On(InputCommand::InventoryMenuBarFilter, this, [this] {
        if (HearsKeys() && !_filterButton->IsDisabled()) OnFilter.Raise();
    });
}

bool InventoryMenuBar_PC::HearsKeys() const {
    // Without a front screen, or with this row inactive or under another screen, the keys are
    // ignored.
    const UIBase* front = UIBase::CurrentUI();
    return front && GetNode()->IsActive() && GetNode()->IsUnder(front->GetNode());
}

void InventoryMenuBar_PC::Hint(SelectableButton& button, InputCommand command, const std::string& text) {
    button.OnHovered.Add(this, [this, &button, command, text](bool hovered) {
        auto* hint = PopupGroup::Take<ButtonInfoTooltip>();
        if (!hint) return;
        if (!hovered) {
            // The row marks the tooltip as its own when showing it. On leaving a button it hides
            // the tooltip only if that mark is still there, so one put up by another owner stays.
            if (hint->CreateCode == this) hint->Hide();
            return;
        }
        hint->Set(command, text);
        hint->Direction = TooltipBase::TooltipDirection::Vertical;
        hint->CreateCode = this;
        hint->Show(button.Widget(), {0, 10});
    });
}

} // namespace Tarvish
