/*
 * Checks the text commands and choices behind the cheat panels: which panel an island template
 * goes to, how categories sort, what a command says, and which items a macro discards. Most tests
 * pass plain values to a function and compare its whole answer, so a change in the order or
 * spacing of a command's parts fails here. The last test differs in that it loads the game's
 * tables first and runs over a bag of items.
 */
#include "data/islands/RegionTemplates.h"
#include "data/util/Loader.h"
#include "logic/building/Blueprint.h"
#include "logic/inventory/Inventory.h"
#include "logic/items/ItemData.h"
#include "ui/screens/devtools/cheats/CheatItemCategoryNameComparer.h"
#include "ui/screens/devtools/cheats/CommandButtonGroup.h"
#include "ui/screens/devtools/make/AnimalCheatWidget.h"
#include "ui/screens/devtools/make/BuildCheatWidget.h"
#include "ui/screens/devtools/make/CreateItemWidget.h"
#include "ui/screens/devtools/make/MarketCheatWidget.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Shared::Region::Role;
using testing::ElementsAre;
using testing::Pair;

TEST(Cheats, IslandTemplatesGoToThePanelOfTheirNameOrRole) {
    // Where the role is the same, the id decides: with Rural, an empty id gives Misc, "s02_rush"
    // Seasonal and "ra01" Raid. Where the id is the same, the role decides: "home" goes to
    // Tutorial as a Safehouse and to Misc as a Sandbox.
    const std::tuple<const char*, Role, const char*> cases[] = {{"", Role::Rural, "#Misc#"},
                                                                {"s02_rush", Role::Rural, "#Seasonal#"},
                                                                {"ra01", Role::Rural, "#Raid#"},
                                                                {"ua12", Role::Urban, "#Apopenia#"},
                                                                {"pe10gr_1", Role::Personal, "#Persoanl#"},
                                                                {"ab12", Role::Risky, "#Risky#"},
                                                                {"home", Role::Safehouse, "#Tutorial#"},
                                                                {"home", Role::Sandbox, "#Misc#"}};
    for (const auto& [id, role, panel] : cases) {
        Yaml::RegionTemplate region;
        region.Id = id;
        region.Role = role;
        EXPECT_EQ(CommandButtonGroup::RegionToPanelName(region), panel) << id;
    }
}

TEST(Cheats, CategoriesSortByTheirPlaceInTheListAndTheUnlistedLast) {
    // A name listed twice takes its last place: "stone" stands at 0 and 2 and "wood" at 1, yet
    // wood sorts first. Were the first place to count, stone would lead.
    const CheatItemCategoryNameComparer comparer(std::vector<std::string>{"stone", "wood", "stone"});
    std::vector<std::pair<std::string, std::string>> pairs{{"a", "wood"}, {"b", "herb"}, {"c", "stone"}};
    comparer.Sort(pairs);
    EXPECT_THAT(pairs, ElementsAre(Pair("a", "wood"), Pair("c", "stone"), Pair("b", "herb")));
    EXPECT_EQ(comparer.Weight("herb"), CheatItemCategoryNameComparer::Unlisted);
}

TEST(Cheats, AUnitOfABlueprintIsOneCommandWithItsOptions) {
    Building::Blueprint blueprint;
    blueprint.EntityType = 6001;
    // The parts come out in the command's order, not that of the arguments: "immortal" leads
    // although its flag is next to last here, and Half is written as 2.
    EXPECT_EQ(BuildCheatWidget::CreateArtifact(blueprint, {"wall:wall_stone", "roof:default"}, {3, 2}, 2, 1,
                                               Shared::Etc::Rotation::Half, {10, 12}, true, "60"),
              "immortal prop 6001 wall:wall_stone roof:default rotation:2 position:10,12 size:3,2 level:60 stories:2 "
              "floor:1");
    // Missing stories and floor, an empty level and a false flag leave their parts out altogether.
    // Rotation, position and size are written even when they are zero or the smallest.
    EXPECT_EQ(BuildCheatWidget::CreateArtifact(blueprint, {}, {1, 1}, std::nullopt, std::nullopt,
                                               Shared::Etc::Rotation::None, {0, 0}, false, ""),
              "prop 6001 rotation:0 position:0,0 size:1,1");
}

TEST(Cheats, AnimalsAndItemsAreMadeByTheServersWords) {
    // With 0 as the second argument one animal is asked for and the third argument is written out.
    // With 3 the command turns to the herd form, whose single number begins with the animal's type
    // and where 60 is no longer a part of its own.
    EXPECT_EQ(AnimalCheatWidget::SpawnCommand(2003, 0, 60), "spawn animal 2003 60");
    EXPECT_EQ(AnimalCheatWidget::SpawnCommand(2003, 3, 60), "spawn animal herd 200305");
    EXPECT_EQ(CreateItemWidget::Command("log", 12), "it log 12");
}

TEST(Cheats, TheServersProductListKeepsNamesWholeOrIsDroppedWhole) {
    using Products = std::vector<MarketCheatWidget::Product>;
    // Each line is cut at its first two blanks, so the name may hold blanks itself: "0 p-door
    // Plank Door" gives "p-door" and "Plank Door". The leading number is not part of the result.
    EXPECT_EQ(MarketCheatWidget::ParseProducts("0 p-door Plank Door\n1 p-torch Wall torch"),
              (Products{{"p-door", "Plank Door"}, {"p-torch", "Wall torch"}}));
    EXPECT_EQ(MarketCheatWidget::ParseProducts("0 p-door Plank Door\n1 p-torch"), std::nullopt)
        << "a line without a name spoils the whole answer";
}

TEST(Cheats, TheMacroThatEmptiesTheBagKeepsGearLockedAndUnknownItems) {
    // The items below are known by their prototypes, so the tables have to be loaded before the
    // macro can tell gear from material, or see that "no_such_item" has no entry.
    Yaml::Util::Loader::Load();
    // The last value says whether the item is thrown away. The two stones differ just in their
    // safe level: Locked keeps an item, while Protected does not.
    const std::tuple<const char*, const char*, int, SafeLevel, bool> cases[] = {
        {"log-1", "log", 1, SafeLevel::None, true},
        {"berry-1", "berry", 1, SafeLevel::None, true},
        {"axe-1", "axe_stone", 1, SafeLevel::None, false},
        {"hat-1", "hat_straw", 1, SafeLevel::None, false},
        {"clothes-1", "clothes_farmer", 1, SafeLevel::None, false},
        {"stone-locked", "stone", 1, SafeLevel::Locked, false},
        {"stone-safe", "stone", 1, SafeLevel::Protected, true},
        {"ticket-5", "skill_reset_ticket", 5, SafeLevel::None, false},
        {"unknown-1", "no_such_item", 1, SafeLevel::None, false},
    };
    Inventory bag;
    std::vector<std::string> discarded;
    for (const auto& [id, prototype, level, safe, thrown] : cases) {
        auto item = std::make_shared<ItemData>(Messages::Item{.Id = id, .Prototype = prototype, .Level = level});
        item->SafeLevel = safe;
        bag.Items.push_back(item);
        // The expected ids are gathered in bag order, and the vectors are compared element by
        // element, so the macro must list its items in that order too.
        if (thrown) discarded.push_back(id);
    }
    EXPECT_EQ(CommandButtonGroup::DiscardedByMacro(bag), discarded);
}

} // namespace
} // namespace Tarvish::Testing
