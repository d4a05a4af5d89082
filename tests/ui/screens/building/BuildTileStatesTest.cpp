// What the build grid says of a tile of a shipped island, rule by rule: the island's kind, its estates, the ground,
// the water's depth and what the structure spreads over.
#include "app/GameManager.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/Region.h"
#include "net/messages/estates/Estate.h"
#include "support/client/IslandSession.h"
#include "ui/screens/building/BuildLocator.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using State = BuildLocator::BuildGridState;
using Role = Shared::Region::Role;
namespace Util = Terrain::Util;

/// A tile that the grid may judge at all: it has a tile object and its ground is neither a wall nor barred.
bool IsJudged(Point2 tile) {
    const TerrainBase& terrain = *TerrainBase::Instance();
    const TileObject* object = terrain.GetTileObject(tile);
    const uint8_t raw = terrain.TilePositionToRawBiome(tile);
    // The raw value holds flags beside the biome, so the wall and barred checks take it as it is.
    // The tile object has to be empty too, which keeps the later refusals down to the rule under
    // test.
    return object && object->IsEmpty() && !Util::IsCollidableMasked(raw) && !Util::IsNotPlantableMasked(raw);
}

bool IsWater(Point2 tile) {
    // The flags are stripped first, because the water check wants the plain biome.
    return Util::IsWater(Util::GetUnmaskedBiome(TerrainBase::Instance()->TilePositionToRawBiome(tile)));
}

// Swaps the region to give the island another kind, and puts the usual one back after each test.
class BuildTileStates : public IslandSession {
protected:
    void SetUp() override {
        IslandSession::SetUp();
        Land();
        // Taken after landing, so that it is the region of the island landed on.
        _usualRegion = GameManager::Region;
    }
    void TearDown() override {
        // Restored before the session is torn down, so that it ends with the region it landed
        // with.
        GameManager::Region = _usualRegion;
        IslandSession::TearDown();
    }

    /// The state of the tile while a structure of those arguments is placed with its origin there.
    static State Judge(BuildLocator::Arguments arguments, Point2 tile, Point2 origin) {
        BuildLocator& locator = *BuildLocator::Instance();
        // A single tile, so the structure covers the judged tile only when its origin is there.
        arguments.Size = {1, 1};
        // Reaches from 8 tiles before the tile to 7 after it, so neither the tile nor an origin
        // one step west is cut off. The arguments are a copy, and the table of cases stays as it
        // is.
        arguments.Area = TileRect{tile - Point2(8, 8), {16, 16}};
        locator.SetArtifactBuildingMode(std::move(arguments));
        locator.WorldTilePos = origin;
        const State state = locator.GetTileBuildState(tile);
        // The state is read before the reset, and the reset keeps one case's limits from reaching
        // the next.
        locator.ResetBuildingMode();
        return state;
    }

    std::shared_ptr<const Region> _usualRegion;
};

TEST_F(BuildTileStates, EachRuleRefusesOrAllowsATileInItsTurn) {
    // Found by their properties rather than by fixed coordinates, so the test does not hang on the
    // island's exact map.
    const Point2 land = FindTile([](Point2 tile) { return IsJudged(tile) && !IsWater(tile); });
    const Point2 water = FindTile([](Point2 tile) { return IsJudged(tile) && IsWater(tile); });
    const float depth = TerrainBase::Instance()->GetTileMinDepth(water);
    const auto biome = Util::GetUnmaskedBiome(TerrainBase::Instance()->TilePositionToRawBiome(water));
    // Has to differ from the tile's own biome, whichever that is, for the unlisted case to mean
    // anything.
    const auto otherBiome =
        biome == Shared::Region::Biome::Lake ? Shared::Region::Biome::River : Shared::Region::Biome::Lake;
    // The effect falls one tile east of the origin. Those cases put the origin one tile west of
    // the water, so the effect lands on the judged tile while the structure stands beside it.
    const auto effectOneEast = [](Shared::Etc::Rotation) { return std::optional(std::vector{Point2(1, 0)}); };

    // Water is refused unless depth limits or a listed biome admit it. The limits are half a unit
    // either side of the measured depth: at 2, a range of 1.5 to 2.5. The effect tile is Effected
    // on a plain island but Invalid on a tutorial one, so the island's kind is judged before the
    // effect. Role::Invalid serves where the kind should play no part.
    const struct {
        const char* What;
        Role IslandRole;
        BuildLocator::Arguments Arguments;
        Point2 Tile;
        Point2 Origin;
        State Expected;
    } cases[] = {
        {"open land", Role::Invalid, {.Exterior = true}, land, land, State::Vaild},
        {"inside only, on open land", Role::Invalid, {.Interior = true}, land, land, State::Invalid},
        {"water, without limits", Role::Invalid, {.Exterior = true}, water, water, State::Invalid},
        {"water within the depths",
         Role::Invalid,
         {.Exterior = true, .MinDepth = depth - 0.5f, .MaxDepth = depth + 0.5f},
         water,
         water,
         State::Vaild},
        {"water too shallow",
         Role::Invalid,
         {.Exterior = true, .MinDepth = depth + 0.5f},
         water,
         water,
         State::Invalid},
        {"water too deep", Role::Invalid, {.Exterior = true, .MaxDepth = depth - 0.5f}, water, water, State::Invalid},
        {"water of a listed biome",
         Role::Invalid,
         {.BuildableBiomes = std::vector{biome}, .Exterior = true},
         water,
         water,
         State::Vaild},
        {"water of an unlisted biome",
         Role::Invalid,
         {.BuildableBiomes = std::vector{otherBiome}, .Exterior = true},
         water,
         water,
         State::Invalid},
        {"water under an effect tile",
         Role::Invalid,
         {.Exterior = true, .GetEffectTilesFunc = effectOneEast},
         water,
         water - Point2(1, 0),
         State::Effected},
        {"a tutorial island", Role::Tutorial, {.Exterior = true}, land, land, State::Invalid},
        {"an effect tile on a tutorial island",
         Role::Tutorial,
         {.Exterior = true, .GetEffectTilesFunc = effectOneEast},
         water,
         water - Point2(1, 0),
         State::Invalid},
        {"a personal island outside any estate", Role::Personal, {.Exterior = true}, land, land, State::Invalid},
        {"a dump on a personal island outside any estate",
         Role::Personal,
         {.Exterior = true, .Dump = true},
         land,
         land,
         State::Vaild},
    };
    for (const auto& c : cases) {
        GameManager::Region = std::make_shared<Region>(c.IslandRole);
        EXPECT_EQ(Judge(c.Arguments, c.Tile, c.Origin), c.Expected) << c.What;
    }

    // The land becomes an estate: the player's own, then the island's.
    const auto ownedBy = [&](Shared::Estate::OwnerType type, std::string owner) {
        Messages::EstateGrids grids;
        // Estates are kept by coarse cells, so the tile is divided down to its cell: with a grid
        // size of 16, tile 37 would fall into cell 2. The name "plot" ties the cell to the licence
        // below.
        grids.Cells[Point2(land.x / EstateSystem::EstateGridSize, land.y / EstateSystem::EstateGridSize)] = "plot";
        grids.EstateLicenses = {{.EstateId = "plot", .Type = type, .OwnerId = std::move(owner), .Size = 1}};
        EstateSystem::Instance()->ReceiveEstateGrids(grids);
        // Makes sure the estate really covers the tile before a state is judged on it.
        ASSERT_TRUE(EstateSystem::GetEstateInfo(land));
    };
    ownedBy(Shared::Estate::OwnerType::Player, GameManager::PlayerId);
    // The loop above ends on a personal island, so the role has to be set again.
    GameManager::Region = std::make_shared<Region>(Role::Invalid);
    EXPECT_EQ(Judge({.Exterior = true}, land, land), State::Estate) << "the player's own estate";
    GameManager::Region = std::make_shared<Region>(Role::Personal);
    EXPECT_EQ(Judge({.Exterior = true}, land, land), State::Estate) << "the player's own estate on a personal island";
    // Sends the same cell and estate id again, now with another owner, so the two estates are
    // judged on the same tile.
    ownedBy(Shared::Estate::OwnerType::System, "");
    EXPECT_EQ(Judge({.Exterior = true}, land, land), State::Invalid) << "the island's own estate";
    GameManager::Region = std::make_shared<Region>(Role::Invalid);
    // An estate of another owner bars building on a personal island only; here the same tile
    // counts as open land.
    EXPECT_EQ(Judge({.Exterior = true}, land, land), State::Vaild) << "an estate not the player's";
}

} // namespace
} // namespace Tarvish::Testing
