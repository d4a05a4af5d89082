/*
 * Checks how estates colour the map's picture. Each test builds the map view, shows an island of a
 * single biome with all of it revealed, and then hands estate grids to the estate system, which
 * the map has to follow without being shown again. Colours are compared with each other and never
 * with fixed values: a tile of an estate against open ground, or one estate against another. The
 * first test looks at the screen as well as the painted picture, the second at the painted picture
 * alone.
 */
#include "engine/render/PaintedTexture.h"
#include "logic/estates/EstateSystem.h"
#include "net/Connections.h"
#include "net/messages/estates/Estate.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/map/MapContext.h"
#include "ui/toolkit/NodeSpace.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace Testing;

TEST(MapContext, TintsTheTilesOfAnEstateThatComesOnceTheMapIsOnTheScreen) {
    Display display;
    Node* view = MakeInterface(R"(<Node extends="ui/map/map_view"/>)");
    MapContext& map = *MapContext::Instance();
    constexpr int Side = 64;
    // One bit stands for a chunk of 16 tiles, so 64 tiles need 4 each way. All are set, so that no
    // unrevealed chunk can hide a tint.
    BitArray2D revealed(Side / 16, Side / 16);
    revealed.SetAll(true);
    // The string holds one byte for each tile, 64 * 64 of them, all the same. Any difference in
    // colour later on must then come from an estate.
    map.ShowIsland("island", Side, std::string(Side * Side, 0), revealed);
    map.Attach(true, view->Parent());
    // Goes from a tile to the map's own position, then through the container's node to the screen,
    // and cuts the result to whole pixels.
    const auto onScreen = [&](Vector2 tile) {
        return glm::ivec2(NodeSpace::ToScreen(*map.Container(), map.TileToMapPosition(true, tile)));
    };
    // The middle of the estate's first cell, and a tile far from it.
    const Vector2 inside = onScreen({5.5f, 5.5f}), outside = onScreen({40.5f, 40.5f});
    const Image before = display.Shoot();
    // Without equal pixels at the start, a difference after the estate arrives would prove
    // nothing.
    ASSERT_EQ(before.Pixel(inside.x, inside.y), before.Pixel(outside.x, outside.y)) << "one biome everywhere";

    Messages::EstateGrids grids;
    // A cell covers 4 x 4 tiles, so cell (1, 1) holds tiles 4 to 7 each way, and 5.5 lies within
    // it. The cell names its estate by id, and the licence with the same id says whose it is.
    grids.Cells[Point2(1, 1)] = "mine";
    grids.EstateLicenses = {
        {.EstateId = "mine", .Type = Shared::Estate::OwnerType::Player, .OwnerId = "me", .Size = 1}};
    // The grids arrive after the map is shown and attached, and nothing asks the map to refresh,
    // so it has to repaint by itself.
    EstateSystem::Instance()->ReceiveEstateGrids(grids);
    const Image after = display.Shoot();
    EXPECT_NE(after.Pixel(inside.x, inside.y), before.Pixel(inside.x, inside.y));
    EXPECT_EQ(after.Pixel(outside.x, outside.y), before.Pixel(outside.x, outside.y));
    // What is drawn is what this side paints: the picture keeps no pixels of its own.
    const Image painted = map.MapTexture()->Painted();
    // The painted picture has one pixel for each tile, so tile coordinates serve as pixel
    // coordinates here.
    EXPECT_NE(painted.Pixel(5, 5), painted.Pixel(40, 40));
    EXPECT_TRUE(map.MapTexture()->Pixels().IsEmpty());
}

TEST(MapContext, ATribesBaseIsTintedAsAnEnemysOnceItsProtectionHasPassedAndNotAtAllWithoutOne) {
    MakeInterface(R"(<Node extends="ui/map/map_view"/>)");
    MapContext& map = *MapContext::Instance();
    constexpr int Side = 64;
    BitArray2D revealed(Side / 16, Side / 16);
    revealed.SetAll(true);
    map.ShowIsland("island", Side, std::string(Side * Side, 0), revealed);

    using Shared::Estate::OwnerType;
    // Protection is measured against the server's predicted time. The ends chosen below lie well
    // behind and well ahead of it, so the time the test takes cannot turn one case into the other.
    const double now = Connections::Frontend().GetPredictedServerTime();
    Messages::EstateGrids grids;
    // Each estate one cell of 4 x 4 tiles, along the diagonal: cell n holds the tile (4n + 1, 4n + 1).
    const auto base = [&](std::string id, int cell, std::optional<double> protectedUntil) {
        // The id has to be copied into the cell before the next statement moves it into the
        // licence.
        grids.Cells[Point2(cell, cell)] = id;
        grids.EstateLicenses.push_back({.EstateId = std::move(id),
                                        .Type = OwnerType::ClanWarphole,
                                        .OwnerId = "other-tribe",
                                        .Size = 1,
                                        .ProtectedUntil = protectedUntil});
    };
    base("lapsed", 1, now - 60);
    base("guarded", 2, now + 3600);
    base("unguarded", 3, std::nullopt);
    // A plain estate of the same tribe gives the colour that the bases are compared with.
    grids.Cells[Point2(4, 4)] = "estate";
    grids.EstateLicenses.push_back(
        {.EstateId = "estate", .Type = OwnerType::ClanEstate, .OwnerId = "other-tribe", .Size = 1});
    EstateSystem::Instance()->ReceiveEstateGrids(grids);

    const Image painted = map.MapTexture()->Painted();
    const auto at = [&](int cell) { return painted.Pixel(4 * cell + 1, 4 * cell + 1); };
    // Tile (40, 40) is in cell 10, which belongs to no estate, so it shows the bare ground.
    const auto open = painted.Pixel(40, 40);
    EXPECT_NE(at(1), open) << "a base whose protection has passed";
    EXPECT_NE(at(1), at(4)) << "tinted as an enemy's, not as a tribe's";
    EXPECT_EQ(at(2), at(4)) << "a protected base is tinted as the tribe's estate";
    EXPECT_EQ(at(3), open) << "a base without protection";
}

} // namespace
} // namespace Tarvish
