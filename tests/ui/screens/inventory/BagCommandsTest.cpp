/*
 * Drives the opened bag through its menu bar, item grid and container, and reads the outcome from
 * the grid's selection, the raised sort events and the lock button. The fixture fills the bag with
 * three plain items and lets frames pass before each test starts. Some tests call the screen's
 * methods directly, while others raise the grid's events as a press would. Time passes only where
 * a test steps frames, so the gaps between presses are chosen by hand. The server mode is static
 * state shared beyond one test, so the test that changes it puts it back.
 */
#include "app/GameManager.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "support/client/BagScreen.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "ui/screens/inventory/InventoryMenuBarBase.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using SortOption = ItemUtil::SortOption;

// Splits the time into five equal frames, so 0.6 seconds runs as five steps of 0.12 and the screen
// updates several times on the way.
void Settle(double seconds = 0.1) {
    for (int frame = 0; frame < 5; ++frame) Frame::Step(seconds / 5);
}

/// The bag screen over a bag of plain items, without a session.
class BagCommands : public testing::Test {
protected:
    void SetUp() override {
        // "a" and "b" share a prototype and "c" has its own, which lets a test tell a choice by
        // prototype from a choice of everything.
        OpenBagOf({{"a", "same"}, {"b", "same"}, {"c", "other"}});
        Settle();
    }
    static InventoryContainerBase& Container() { return *UIManager::Inventory()->Container(); }
    static ItemList& Grid() { return *Container().GetItemList(); }
};

TEST_F(BagCommands, SortPressesAlternateTheDirectionAndADoubleTapCountsOnce) {
    InventoryMenuBarBase& menu = *Container().MenuBar();
    std::vector<std::pair<SortOption, bool>> sorts;
    menu.OnSort.Add(&Sandbox::Current(),
                    [&](SortOption option, bool descending) { sorts.emplace_back(option, descending); });
    menu.SelectSortOption(SortOption::Default);
    Settle(0.6);
    menu.SelectSortOption(SortOption::Default);
    menu.SelectSortOption(SortOption::Default); // within half a second: neither sorts nor turns
    Settle(0.6);
    // Ascending again proves that the ignored tap left the direction alone: had it turned unseen,
    // this press would come out descending.
    menu.SelectSortOption(SortOption::Default);
    Settle(0.6);
    menu.SelectSortOption(SortOption::Level); // another option starts ascending
    const std::vector<std::pair<SortOption, bool>> expected{{SortOption::Default, false},
                                                            {SortOption::Default, true},
                                                            {SortOption::Default, false},
                                                            {SortOption::Level, false}};
    EXPECT_EQ(sorts, expected);
}

TEST_F(BagCommands, ChoosingFollowsTheModeAndBackLeavesMultiSelectionFirst) {
    ASSERT_EQ(Grid().Count(), 3);
    Grid().SelectItem("a", true, false);
    Grid().SelectItem("b", true, false);
    EXPECT_EQ(Grid().SelectedCount(), 1) << "a single choice replaces the last";

    // A long press starts the multi-selection; another toggles the whole prototype.
    Grid().OnLongPress.Raise(*InventorySystem::Instance()->FindItem("a"));
    EXPECT_TRUE(Container().IsMultiselect());
    // "b" was chosen before the press, so a count of 1 means that the old choice is not kept
    // beside the new one.
    EXPECT_EQ(Grid().SelectedCount(), 1);
    Grid().OnLongPress.Raise(*InventorySystem::Instance()->FindItem("a"));
    EXPECT_TRUE(Grid().IsSelected("a") && Grid().IsSelected("b") && !Grid().IsSelected("c"));

    // Two of three are chosen here, so the first call completes the choice; the second finds
    // everything chosen and clears it.
    Container().OnSelectAllItem();
    EXPECT_TRUE(Container().IsEveryItemSelected());
    Container().OnSelectAllItem();
    EXPECT_EQ(Grid().SelectedCount(), 0);

    // The first Close returns false because it only ends the multi-selection; the bag needs a
    // second one to shut.
    EXPECT_FALSE(UIManager::Inventory()->Close());
    EXPECT_TRUE(UIManager::Inventory()->IsOpened());
    EXPECT_FALSE(Container().IsMultiselect());
    EXPECT_TRUE(UIManager::Inventory()->Close());
}

TEST_F(BagCommands, ClothingListsAccessoriesAndAllListsEverything) {
    const auto& ids = Container().CategoryIds();
    ASSERT_EQ(ids.size(), 11u);
    // The container takes a position in the list, not an id, hence the distance from the start.
    // Position 0 lists every item.
    Container().OnCategorySelect(static_cast<int>(std::ranges::find(ids, "clothing") - ids.begin()));
    EXPECT_EQ(Grid().Count(), 0) << "the plain items have no category";
    Container().OnCategorySelect(0);
    EXPECT_EQ(Grid().Count(), 3);
}

// A local server, the player's own or a host's, keeps no locks and leaves the request unanswered.
TEST_F(BagCommands, ItemsLockOnlyOnAnOnlineServer) {
    const auto lockable = [] {
        Grid().SelectItem("a", true, false);
        Settle();
        // The button is read while "a" is still chosen; the choice is then cleared so that the
        // next call starts afresh.
        const bool enabled = !Container().MenuBar()->GetNode()->Find("Lock")->Get<SelectableButton>()->IsDisabled();
        Grid().DeselectAllItems(true);
        return enabled;
    };
    EXPECT_TRUE(lockable());
    for (const ClusterMode local : {ClusterMode::Offline, ClusterMode::Editable}) {
        GameManager::ClusterMode = local;
        EXPECT_FALSE(lockable()) << EnumName(local);
    }
    GameManager::ClusterMode = ClusterMode::Online;
}

} // namespace
} // namespace Tarvish::Testing
