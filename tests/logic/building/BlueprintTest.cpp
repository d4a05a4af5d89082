/*
 * Checks how a Blueprint combines its YAML record with the artifact prototype handed to
 * SetPrototypeInfo. The tests build both inputs in memory through two small helpers, attach the
 * prototype, then read back tiles, default looks or placement rules. Slot scaling is tested on
 * BlueprintSlot alone, and the description test needs no prototype but depends on the global
 * cluster mode.
 */
#include "logic/building/Blueprint.h"

#include "app/GameManager.h"
#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/Blueprints.h"
#include "net/messages/structures/ArtifactDisplay.h"

#include <gmock/gmock.h>

namespace Tarvish::Building {
namespace {

using Shared::Etc::Rotation;
using testing::ElementsAre;
using testing::HasSubstr;

Yaml::ArtifactPrototype Prototype(std::vector<int> size, std::vector<std::vector<int>> effectTiles = {}) {
    Yaml::ArtifactPrototype prototype;
    prototype.size = std::move(size);
    prototype.effect_tiles = std::move(effectTiles);
    return prototype;
}

// Each pair in looks is a look tag and its model key; a repeated tag would overwrite the earlier
// model. The default tag is stored unchecked, so a test can name a look that does not exist.
Yaml::BlueprintSlot LookSlot(std::string id, std::string defaultTag,
                             std::vector<std::pair<std::string, std::string>> looks) {
    Yaml::BlueprintSlot slot;
    slot.slot_id = std::move(id);
    slot.default_look_tag = std::move(defaultTag);
    for (auto& [tag, model] : looks) slot.looks[tag].model_key = model;
    return slot;
}

TEST(Blueprint, TurnsItsEffectTilesWithTheStructure) {
    Yaml::Blueprint record;
    Blueprint blueprint("sprinkler", record);
    // The footprint is 3 by 2, so a quarter turn maps (x, y) to (1 - y, x): (2, 1) becomes (0, 2).
    // Unequal sides matter here, since a square would hide a mix-up of width and height.
    blueprint.SetPrototypeInfo(1, Prototype({3, 2}, {{0, 0}, {2, 1}}));
    const struct {
        Rotation Turn;
        std::vector<Point2> Tiles;
    } cases[] = {
        {Rotation::None, {{0, 0}, {2, 1}}},
        {Rotation::Quarter, {{1, 0}, {0, 2}}},
        {Rotation::Half, {{2, 1}, {0, 0}}},
        {Rotation::ThreeQuarter, {{0, 2}, {1, 0}}},
    };
    // Tile order is compared too: results must keep the order of the prototype's list, not be
    // sorted after turning.
    for (const auto& [turn, tiles] : cases) EXPECT_EQ(blueprint.GetEffectTiles(turn), tiles) << int(turn);
    EXPECT_THROW(blueprint.GetEffectTiles(Rotation::Invalid), std::out_of_range);

    Blueprint plain("chair", record);
    plain.SetPrototypeInfo(2, Prototype({1, 1}));
    // A prototype without effect tiles yields nullopt rather than an empty list, even for a valid
    // turn.
    EXPECT_EQ(plain.GetEffectTiles(Rotation::Half), std::nullopt);
}

TEST(Blueprint, ScalesSlotsByTheSiteSizeOnlyWithAFactor) {
    Yaml::BlueprintSlot sized, flat;
    sized.size_factor = Yaml::Formula("x * y");
    sized.count = 2;
    flat.count = 2;
    // The formula gives 3 * 2 = 6, and the slot's count of 2 is not multiplied in. Without a
    // formula the modifier is 1, whatever the site size.
    EXPECT_EQ(BlueprintSlot(sized).GetSlotCountModifier({3, 2}), 6);
    EXPECT_EQ(BlueprintSlot(flat).GetSlotCountModifier({3, 2}), 1);
}

TEST(Blueprint, DefaultDisplayTakesEachSlotsDefaultLookOrItsFirst) {
    Yaml::Blueprint record;
    record.default_look = "hut_common";
    // The three slots cover a default tag that exists, one that matches no look and so falls back
    // to "leaf", and a slot with no looks, which adds no part.
    record.slots = {LookSlot("wall", "stone", {{"wood", "wall_wood"}, {"stone", "wall_stone"}}),
                    LookSlot("roof", "missing", {{"leaf", "roof_leaf"}, {"plank", "roof_plank"}}),
                    Yaml::BlueprintSlot{}};
    Blueprint house("house", record);
    auto prototype = Prototype({2, 2});
    prototype.components = {"Modular"};
    house.SetPrototypeInfo(1, prototype);

    const Messages::ArtifactDisplay display = house.GetDefaultDisplay();
    std::vector<std::pair<std::string, std::string>> parts(display.Parts.begin(), display.Parts.end());
    // The record's own default look comes first under "common", followed by the slots in record
    // order.
    EXPECT_THAT(parts, ElementsAre(std::pair<std::string, std::string>{"common", "hut_common"},
                                   std::pair<std::string, std::string>{"wall", "wall_stone"},
                                   std::pair<std::string, std::string>{"roof", "roof_leaf"}));
    // ASSERT stops the test here on a wrong size, because the next line dereferences begin().
    ASSERT_EQ(display.AddOns.size(), 1u);
    EXPECT_EQ(display.AddOns.begin()->second.second, "door");
    EXPECT_TRUE(house.IsLookChangeable());

    Blueprint bench("bench", Yaml::Blueprint{});
    bench.SetPrototypeInfo(2, Prototype({1, 1}));
    EXPECT_TRUE(bench.GetDefaultDisplay().AddOns.empty());
}

TEST(Blueprint, KeepsThePlacementRulesOfItsStructure) {
    auto prototype = Prototype({2, 3});
    prototype.biomes = {};
    prototype.client_only_components = {"Shelter"};
    prototype.components = {"Modular"};
    prototype.unoccupiable_tiles = {{1, 2}};
    Blueprint blueprint("house", Yaml::Blueprint{});
    blueprint.SetPrototypeInfo(6001, prototype);
    EXPECT_EQ(blueprint.Size, Point2(2, 3));
    // An empty biome list becomes an absent value, not an empty set.
    EXPECT_FALSE(blueprint.BuildableBiomes.has_value());
    // Shared and client-only components end up in one list.
    EXPECT_THAT(blueprint.Components, ElementsAre("Modular", "Shelter"));
    EXPECT_TRUE(blueprint.IsModular);
    EXPECT_EQ(blueprint.UnoccupiableTiles, (std::vector<Point2>{{1, 2}}));
}

TEST(Blueprint, TheCampfirePromisesCookingOnlyWhereAnOnlineServerCooks) {
    Yaml::Blueprint record;
    Blueprint campfire("campfire", record), chair("chair", record);
    // Both blueprints share one text, so only their keys can account for different results.
    campfire.Description = chair.Description = "몸을 녹이고 음식을 익힐 수 있습니다.";
    // The mode is static state shared with other tests, so it is saved here and put back at the
    // end. EXPECT checks let the body run on to that restore; a failed ASSERT would return before
    // it.
    const ClusterMode before = GameManager::ClusterMode;
    GameManager::ClusterMode = ClusterMode::Online;
    EXPECT_EQ(campfire.ShownDescription(), campfire.Description);
    for (const ClusterMode local : {ClusterMode::Offline, ClusterMode::Editable}) {
        GameManager::ClusterMode = local;
        EXPECT_THAT(campfire.ShownDescription(), HasSubstr("온라인 서버에서만")) << EnumName(local);
        EXPECT_EQ(chair.ShownDescription(), chair.Description);
    }
    GameManager::ClusterMode = before;
}

} // namespace
} // namespace Tarvish::Building
