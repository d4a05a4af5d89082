/*
 * Drives two item icons with simulated pointer and key input and with direct setter calls, then
 * checks which events they raise and which of their child nodes are on. The fixture builds the
 * interface anew for each test and sends three events of both icons into one shared log, so the
 * order of entries counts as well as their text. The first two tests compare that log; the other
 * three refill icon A and look at its nodes instead.
 */
#include "engine/input/KeyCode.h"
#include "logic/items/ItemData.h"
#include "net/messages/items/Items.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/effects/items/ItemModifiedCountViewer.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarvish {
namespace {

using namespace Testing;

/// Two icons side by side, each telling what the pointer did to it.
class ItemIconEvents : public testing::Test, public Owner {
protected:
    void SetUp() override {
        MakeInterface(R"(<Node name="Row" size="400 120">
                           <Node name="A" extends="ui/screens/inventory/item_icon" position="-80 0 0"/>
                           <Node name="B" extends="ui/screens/inventory/item_icon" position="80 0 0"/>
                         </Node>)");
        for (const char* name : {"A", "B"}) {
            auto& icon = Named<ItemIconWidget>(name);
            // The item's Id repeats the icon's name, and the handlers log the Id, so "click A"
            // names the icon only while it holds this item.
            icon.SetGridItem(std::make_shared<ItemData>(Messages::Item{.Id = name, .Prototype = "log", .Level = 1}));
            icon.OnItemClick.Add(this, [this](ItemIconWidget* at) { _told.push_back("click " + at->Item()->Id); });
            icon.OnItemLongTouch.Add(this, [this](ItemIconWidget* at) { _told.push_back("long " + at->Item()->Id); });
            icon.OnItemDragOver.Add(this, [this](ItemIconWidget* at) { _told.push_back("over " + at->Item()->Id); });
        }
        RunFrames(2);
    }

    std::vector<std::string> _told;
};

TEST_F(ItemIconEvents, AControlClickIsALongTouchAndNoClick) {
    Click(Named("A"));
    SetKey(KeyCode::LeftControl, true);
    Click(Named("B"));
    SetKey(KeyCode::LeftControl, false);
    // The whole log is compared, so a "click B" beside "long B" would fail too.
    EXPECT_EQ(_told, (std::vector<std::string>{"click A", "long B"}));
}

TEST_F(ItemIconEvents, ADragFromOneIconOntoAnotherTellsTheOtherOnly) {
    const Vector2 from = ScreenCenterOf(Named("A"));
    // The second argument is an offset from the start, hence the subtraction: from plus the
    // difference lands on B's centre.
    Drag(from, ScreenCenterOf(Named("B")) - from);
    Release();
    RunFrames(1);
    EXPECT_EQ(_told, (std::vector<std::string>{"over B"}));
}

TEST_F(ItemIconEvents, AModifiedItemShowsAPipForEachModificationAndARewardNone) {
    auto& icon = Named<ItemIconWidget>("A");
    const auto& pips = *Named("A").Find("Modified")->Get<ItemModifiedCountViewer>();
    EXPECT_EQ(pips.Count(), 0) << "a log as it grew";
    icon.SetGridItem(
        std::make_shared<ItemData>(Messages::Item{.Id = "axe", .Prototype = "log", .Level = 1, .ModifiedCount = 3}));
    EXPECT_EQ(pips.Count(), 3);
    // Follows the axe on purpose: its three pips must be cleared, not merely never shown.
    icon.Set(Money(5, Shared::Economy::Currency::Coin));
    EXPECT_EQ(pips.Count(), 0) << "coins were never modified";
}

TEST_F(ItemIconEvents, TheMarkOfAChoiceFollowsTheModeAndTheKindOfList) {
    using Mode = ItemIconWidget::IconMode;
    using Multi = ItemIconWidget::MultiIconMode;
    struct Case {
        const char* What;
        Mode IconMode;
        bool Selected;
        int Order; ///< Its place among several chosen; 0 in a list of one choice.
        Multi MultiMode;
        std::string Shown;
    };
    // Order 0 gives no number even under Multi::Index, so both dimmed cases expect the check;
    // order 2 under the same mode expects "2".
    const Case cases[] = {
        {"chosen alone", Mode::Enabled, true, 0, Multi::Check, "frame"},
        {"not chosen", Mode::Enabled, false, 0, Multi::Check, ""},
        {"chosen while dimmed, in a list of one choice", Mode::Disabled, true, 0, Multi::Index, "check"},
        {"marked although not chosen", Mode::DisabledWithSelectionMark, false, 0, Multi::Index, "check"},
        {"second of several, checked", Mode::Enabled, true, 2, Multi::Check, "check"},
        {"second of several, numbered", Mode::Enabled, true, 2, Multi::Index, "2"},
    };
    auto& icon = Named<ItemIconWidget>("A");
    Node& node = Named("A");
    // The names bind by position, so they must keep the order of Case's fields.
    for (const auto& [what, mode, selected, order, multi, expected] : cases) {
        // One icon serves all the cases, so each also proves that the marks of the case before are
        // gone.
        icon.SetMultiMode(multi);
        icon.SetMode(mode);
        icon.SetSelect(selected, order);
        // Marks are appended, so two at once would read "framecheck" and match no case.
        std::string shown;
        if (node.Find("Selector")->IsActiveSelf()) shown += "frame";
        if (node.Find("Multi")->IsActiveSelf() && node.Find("Multi/Check")->IsActiveSelf()) shown += "check";
        if (node.Find("Multi")->IsActiveSelf() && node.Find("Multi/Index")->IsActiveSelf())
            shown += node.Find("Multi/Index/Number")->Get<UILabel>()->GetText();
        EXPECT_EQ(shown, expected) << what;
        EXPECT_EQ(node.Find("Chosen")->IsActiveSelf(), !expected.empty()) << what << ": the background";
    }
}

TEST_F(ItemIconEvents, AWornOutLockedItemStacksItsMarksUpFromTheCorner) {
    auto worn = std::make_shared<ItemData>(
        Messages::Item{.Id = "axe", .Prototype = "log", .Level = 1, .Durability = Gauge::Constant(10, 0, 1)});
    worn->SafeLevel = SafeLevel::Locked;
    Named<ItemIconWidget>("A").SetGridItem(worn);
    RunFrames(1);
    const auto corner = [](std::string_view name) {
        return UIUtility::GetPosition(*Named("A").Find(name)->Get<UIWidget>(), {0, 0});
    };
    // With the icon's corner at (0, 0), the warning is expected at (5, 5) and the lock at (5, 30):
    // 20 for the warning and 5 between.
    const Vector2 start = UIUtility::GetLocalPosition(Named<ItemIconWidget>("A"), {0, 0}) + Vector2(5, 5);
    // Stops the test here if either mark is off, before their positions are compared.
    ASSERT_TRUE(Named("A").Find("Durability")->IsActiveSelf() && Named("A").Find("Lock")->IsActiveSelf());
    EXPECT_EQ(corner("Durability"), start);
    EXPECT_EQ(corner("Lock"), start + Vector2(0, 20 + 5)) << "above the warning, 5 apart";

    Named<ItemIconWidget>("A").SetGridItem(
        std::make_shared<ItemData>(Messages::Item{.Id = "log", .Prototype = "log", .Level = 1}));
    EXPECT_FALSE(Named("A").Find("Durability")->IsActiveSelf()) << "nothing to wear out, nothing to warn of";
}

} // namespace
} // namespace Tarvish
