/*
 * Ties the shared bag screen to keyboard and pointer input when it awakes, and writes the text of
 * its tabs. Input handlers only pass the request to the base class, which owns the choice of tab.
 * UpdateTabList relies on FillTabs to prepare the tab nodes first, then puts a name and a size
 * into each one's label.
 */
#include "ui/screens/inventory/InventoryContainer_PC.h"

#include "core/colors/ColorExtensions.h"
#include "core/text/L10N.h"
#include "logic/input/InputSystem.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/screens/inventory/InventoryActionButtons.h"

namespace Tarvish {

DEFINE_COMPONENT(InventoryContainer_PC, _tabTextColor, _selectedTabTextColor, _prevTabShortcut, _nextTabShortcut);

namespace {

/// The width of the action list that a right click opens at the pointer.
constexpr int RightClickListWidth = 170;

} // namespace

void InventoryContainer_PC::OnAwake() {
    InventoryContainerBase::OnAwake();
    if (auto input = InputSystem::Instance()) {
        input->On(InputCommand::PrevTab, this, [this] {
            // The handler is bound on awake, not on enable, so it must itself ignore the key while
            // the screen is inactive.
            if (GetNode()->IsActive()) SelectTabBy(-1);
        });
        input->On(InputCommand::NextTab, this, [this] {
            if (GetNode()->IsActive()) SelectTabBy(1);
        });
    }
    _itemList->OnItemIconRightClick.Add(this, [this] { Buttons()->PopupUsableActionList(true, RightClickListWidth); });
    Refresh();
}

void InventoryContainer_PC::UpdateTabList() {
    const bool shown = FillTabs();
    const std::string color = ToHex(_tabTextColor);
    const std::string selectedColor = ToHex(_selectedTabTextColor);
    // A hidden row skips the loop; a _selectedTab of -1 matches no index, so no tab is
    // highlighted.
    for (int index = 0; shown && index < static_cast<int>(_tabNames.size()); ++index) {
        auto* label = _tabList->Nodes.Get<Selectable>(index)->GetNode()->GetInChildren<KeyValueLabel>();
        if (!label) continue;
        const bool selected = index == _selectedTab;
        const std::string key = selected ? L10N::T::Format("<em>{0}</em>", _tabNames[index])
                                         : L10N::T::Format("[{0}]{1}[-]", color, _tabNames[index]);
        // The bag's own size is the gauge's under the grid; the other tabs, warehouse sections too, show theirs.
        std::string value;
        // With 30 of 50 held, an unselected tab reads "30 / 50" in the tab colour. Without a size
        // the value stays empty, and Set still receives it.
        if (const auto size = index > 0 ? TabSize(index) : std::nullopt) {
            value = selected
                        ? L10N::T::Format("<em>{0:0}</em> [{2}]/ {1:0}[-]", size->first, size->second, selectedColor)
                        : L10N::T::Format("[{2}]{0:0} / {1:0}[-]", size->first, size->second, color);
        }
        label->Set(key, value);
    }
    if (shown) _tabList->ResetPosition();
    // One tab leaves nothing to step to, so both key hints hide.
    const bool several = shown && _tabNames.size() > 1;
    UIExtension::Show(_prevTabShortcut, several);
    UIExtension::Show(_nextTabShortcut, several);
}

} // namespace Tarvish
