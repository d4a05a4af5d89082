/*
 * Checks what the repair screen does about its kits: which surplus ones it gives back, which
 * recipe it points to when there are none, and where the market button then stands. The first two
 * tests call static functions with plain numbers and names and need no screen. The last one loads
 * the data and the screens and measures the real layout.
 */
#include "data/util/Loader.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/repair/RepairGroup.h"
#include "ui/screens/repair/RepairKitsWidget.h"

#include <gmock/gmock.h>

#include <set>

namespace Tarvish::Testing {

using testing::ElementsAre;
using testing::IsEmpty;

// The answer holds places in the given list, weakest kit first, not the kits' values. With three
// kits of 30 against 30 the sum goes from 90 to 60 to 30; letting the third go would leave 0, so
// it stays and the answer is 0 and 1.
TEST(RepairKitsWidget, LetsGoOfTheWeakestKitsThatTheOthersCanSpare) {
    // 10 + 20 + 50 = 80 against 55: the 10 goes (70 still covers), the 20 stays (50 would not).
    EXPECT_THAT(RepairKitsWidget::SurplusKits({20, 50, 10}, 55), ElementsAre(2));
    // One kit stronger than the need is never let go.
    EXPECT_THAT(RepairKitsWidget::SurplusKits({90}, 55), IsEmpty());
    // Kits that only just cover it all stay.
    EXPECT_THAT(RepairKitsWidget::SurplusKits({30, 25}, 55), IsEmpty());
    // Equal kits go in the order they were chosen.
    EXPECT_THAT(RepairKitsWidget::SurplusKits({30, 30, 30}, 30), ElementsAre(0, 1));
}

TEST(RepairKitsWidget, WithoutKitsLeadsToTheBestKitRecipeThatCanBeMadeOrToTheBasicOnesSkill) {
    // The third recipe exists but is not learned in either case below, so the best kit has to be
    // picked from what can be made, not from what exists.
    const std::set<std::string> table{"tool_repair_kit_01", "tool_repair_kit_02", "tool_repair_kit_03"};
    const auto exists = [&](const std::string& id) { return table.contains(id); };
    // Asks with a given set of learned recipes. The inner function holds its own copy of the set.
    const auto found = [&](std::set<std::string> learned) {
        return RepairKitsWidget::FindKitRecipe("tool_repair_kit", exists,
                                               [learned](const std::string& id) { return learned.contains(id); });
    };
    // Both learned recipes would do, and the higher numbered one wins.
    const auto best = found({"tool_repair_kit_01", "tool_repair_kit_02"});
    ASSERT_TRUE(best);
    EXPECT_EQ(best->Id, "tool_repair_kit_02");
    EXPECT_TRUE(best->Craftable);
    // With nothing learned there is still an answer, marked as not craftable, so the screen can
    // lead to the skill instead.
    const auto skill = found({});
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->Id, "tool_repair_kit_01") << "none learned: the basic recipe, by its skill";
    EXPECT_FALSE(skill->Craftable);
    // A kit that no recipe makes offers no way to a recipe at all.
    EXPECT_FALSE(RepairKitsWidget::FindKitRecipe("artifact_repair_kit", exists, exists));
}

TEST(RepairKitsWidget, WithoutKitsOrAKitRecipeTheMarketButtonStandsInTheMiddle) {
    Display display;
    Yaml::Util::Loader::Load();
    StartScreens({"repair/", "popups/", "messagebox/"});
    RunFrames(2);
    auto* screen = UIManager::FindScript<RepairGroup>();
    ASSERT_NE(screen, nullptr);
    // The need is 55 and the axe is put into the inventory alone, so there is no kit to choose and
    // the part for missing kits has to appear.
    Messages::Item axe{.Id = "axe", .Prototype = "axe_stone", .Level = 1};
    axe.Durability = Gauge::Constant(100, 0, 15);
    axe.RepairRequirement = Messages::RepairRequirement{"tool_repair_kit", 55};
    auto item = std::make_shared<ItemData>(axe);
    InventorySystem::Instance()->PlayerInventory().Items = {item};
    screen->Open(*item);
    RunFrames(3);
    ASSERT_TRUE(screen->IsOpened());
    Node& missing = *screen->GetNode()->Find("Content/Kits/Missing");
    ASSERT_TRUE(missing.IsActive());
    EXPECT_FALSE(missing.Find("Recipe")->IsActive()) << "no recipe makes the tool kit";
    // With the recipe button away the market button must not stay at its side place; its centre
    // may differ from the panel's by no more than 1 across.
    EXPECT_NEAR(ScreenCenterOf(*missing.Find("Market")).x, ScreenCenterOf(missing).x, 1);
}

} // namespace Tarvish::Testing
