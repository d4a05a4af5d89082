/*
 * Checks the repair screen as the player meets it: which items it opens for, how kits and the
 * instant repair exclude one another, what the result rows say, and when the instant entry joins
 * an interaction menu. The helpers make items with known numbers, and the fixture's Open puts them
 * into the shared inventory before it opens the screen on the first of them. The tests then act
 * through the screen's own widgets and read its labels and buttons back. Frames have to run after
 * opening and closing before the result is read.
 */
#include "ui/screens/repair/RepairGroup.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "logic/interaction/InteractionMenuList.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/repair/RepairKitsWidget.h"
#include "ui/screens/repair/WarpGemRepairWidget.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using testing::ElementsAre;
using Interaction = Shared::System::Interaction;

/// A stone axe worn to 15 of 100 that tool kits mend for 55.
std::shared_ptr<ItemData> Axe(float max = 100, bool repairable = true) {
    Messages::Item record{.Id = "axe", .Prototype = "axe_stone", .Level = 10};
    // The start value is capped by the maximum: Axe(0.1f) begins at 0.1 of 0.1 rather than at 15,
    // which makes it the item worn below the limit.
    record.Durability = Gauge::Constant(max, 0, std::min(max, 15.0f));
    // Without a requirement the item cannot be repaired at all, which is the first case of the
    // opening test.
    if (repairable) record.RepairRequirement = Messages::RepairRequirement{"tool_repair_kit", 55};
    return std::make_shared<ItemData>(record);
}

std::shared_ptr<ItemData> Kit(std::string id, float ability) {
    Messages::Item record{.Id = std::move(id), .Prototype = "tool_repair_kit", .Level = 1};
    // The tag is the name that the axe's requirement asks for; it makes this item count as a kit
    // for the axe.
    record.Tags = {{.Id = "tool_repair_kit", .Level = 1}};
    // The ability is what a chosen kit adds towards the need, so 30 and 40 together give 70.
    record.Performance = {{.Id = "repair", .Nums = {{"ability", ability}}}};
    return std::make_shared<ItemData>(record);
}

class RepairScreen : public testing::Test {
protected:
    void SetUp() override {
        Yaml::Util::Loader::Load();
        StartScreens({"repair/", "inventory/item_icon", "popups/", "messagebox/"});
        RunFrames(2);
        screen = UIManager::FindScript<RepairGroup>();
        ASSERT_NE(screen, nullptr);
    }

    // Fills the inventory with the target and the kits, replacing what was there, so that nothing
    // from an earlier call is offered. The kits are taken by value, and putting the target in
    // front leaves the caller's list alone.
    void Open(const std::shared_ptr<ItemData>& target, std::vector<std::shared_ptr<ItemData>> kits = {}) {
        kits.insert(kits.begin(), target);
        InventorySystem::Instance()->PlayerInventory().Items = std::move(kits);
        screen->Open(*target);
        RunFrames(3);
    }

    // Reads one cell of the result table by its row and column names, which are node names in the
    // screen's tree.
    std::string Row(std::string_view row, std::string_view column) const {
        return screen->GetNode()
            ->Find(Concat("Content/Side/Result/Rows/", row, "/", column))
            ->Get<UILabel>()
            ->GetText();
    }

    bool ApplyEnabled() const {
        return !screen->GetNode()->Find("Content/Side/Apply")->Get<SelectableButton>()->IsDisabled();
    }

    // Made with the fixture and so before SetUp loads the screens.
    Display display;
    RepairGroup* screen = nullptr;
};

TEST_F(RepairScreen, OpensOnlyOnARepairableItemAboveTheLimit) {
    struct Case {
        const char* what;
        std::shared_ptr<ItemData> item;
        bool opens, told;
    };
    const Case cases[] = {
        {"no repair requirement", Axe(100, false), false, false},
        {"repairable", Axe(), true, false},
        {"worn below the limit", Axe(0.1f), false, true},
    };
    // The case that raises a message box stands last. Between cases the screen is closed but the
    // box is not, so one raised earlier would still be up in the next case.
    for (const auto& [what, item, opens, told] : cases) {
        SCOPED_TRACE(what);
        Open(item);
        EXPECT_EQ(screen->IsOpened(), opens);
        EXPECT_EQ(UIManager::GetMessageBox()->IsShow(), told);
        screen->Close();
        RunFrames(2);
    }
}

TEST_F(RepairScreen, KitsAndTheInstantRepairTakeEachOthersPlace) {
    Open(Axe(), {Kit("kit-1", 30), Kit("kit-2", 40)});
    ItemList& kits = screen->Kits().List();
    // One kit gives 30 of the 55 needed, so the button stays off; the second brings 70 and
    // switches it on.
    kits.SelectItem("kit-1", true, false);
    EXPECT_FALSE(screen->CanRepair()) << "30 does not cover 55";
    EXPECT_FALSE(ApplyEnabled());
    kits.SelectItem("kit-2", true, false);
    EXPECT_EQ(screen->Kits().CurrentValue(), 70);
    EXPECT_TRUE(ApplyEnabled());

    // The sum falls to 0 and the button stays on all the same, because the instant repair does not
    // need kits.
    screen->WarpGem().SetChecked(true);
    EXPECT_TRUE(screen->Kits().SelectedItems().empty()) << "the instant repair takes no kits";
    EXPECT_EQ(screen->Kits().CurrentValue(), 0);
    EXPECT_TRUE(ApplyEnabled());

    // Back to a single kit of 30, which is short of 55 again, so the button goes off with the
    // tick.
    kits.SelectItem("kit-1", true, false);
    EXPECT_FALSE(screen->WarpGem().IsChecked()) << "a kit chosen unticks the instant repair";
    EXPECT_FALSE(ApplyEnabled());
}

TEST_F(RepairScreen, TheRowsShowTheDurabilityNowTheChangeAndAfterTheRepair) {
    // A repaired item keeps four fifths of its maximum: 80 of the axe's 100.
    Open(Axe());
    // The second row is the difference of the other two: 15 to 80 is +65, and 100 to 80 is -20.
    // The extra parentheses keep the macro from splitting the list at its comma.
    EXPECT_THAT((std::vector{Row("Current", "Now"), Row("Current", "Max")}), ElementsAre("15", "/ 100"));
    EXPECT_THAT((std::vector{Row("Delta", "Now"), Row("Delta", "Max")}), ElementsAre("+65", "-20"));
    EXPECT_THAT((std::vector{Row("New", "Now"), Row("New", "Max")}), ElementsAre("80", "/ 80"));
}

TEST_F(RepairScreen, OnlyARingThatOffersARepairGetsTheInstantOne) {
    Node* thing = Node::Create("thing", screen->GetNode());
    const InteractionObject target(thing);
    InteractionMenuList menus;
    menus.Add(InteractionMenuData(Interaction::Rest));
    // With nothing but Rest in the menu no entry is added, and IndexOf answers below zero for one
    // that is absent.
    RepairGroup::OnPostTouched(menus, target);
    EXPECT_LT(menus.IndexOf(Interaction::RepairArtifactImmediately), 0);

    menus.Add(InteractionMenuData(Interaction::RepairArtifact));
    RepairGroup::OnPostTouched(menus, target);
    RepairGroup::OnPostTouched(menus, target);
    const int index = menus.IndexOf(Interaction::RepairArtifactImmediately);
    ASSERT_GE(index, 0);
    // Rest, the ordinary repair and one instant repair; a second instant entry would make four.
    EXPECT_EQ(menus.Count(), 3) << "a second touch replaces the entry";
    EXPECT_EQ(menus[index].Name(), L10N::T::_("즉시 수리"));
}

} // namespace
} // namespace Tarvish::Testing
