/*
 * Checks the parts of the map that work without its screen: the conversion between world positions
 * and the map's turned axes, the reading and writing of coordinates in text, the fog that clears
 * over several frames, and the ruler's rounding. The text checks build on the conversion, since a
 * place named in a chat line has to read back as the tile it was made from. The fog keeps a queue
 * between calls, so its test steps it frame by frame and records its state after each.
 */
#include "logic/map/MapSystem.h"
#include "ui/screens/map/FogOfWarCover.h"
#include "ui/screens/map/MapPositionParser.h"
#include "ui/screens/map/WorldMapWidgets.h"

#include "world/terrain/Util.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

// The side of the island in world units, 102400, which is also the far corner used in the table
// below.
constexpr int Side512 = 512 * 200;

TEST(MapPositionParser, TurnsWorldPositionsIntoTheMapsOwnAxesAndBack) {
    // The map's axes are the world's turned by 45 degrees, scaled and shifted by a margin of 100.
    // With k = 724.077 / 102400, the map's x is 824.077 + (x - z) * k and its y is 100 + (x + z) *
    // k. For (12345, 6789) that gives 824.077 + 39.287 = 863.364 and 100 + 135.298 = 235.298.
    const struct {
        Vector2 World, Humane;
    } cases[] = {
        {{0, 0}, {824.077f, 100}},      {{51200, 51200}, {824.077f, 824.077f}}, {{102400, 0}, {1548.155f, 824.077f}},
        {{0, 102400}, {100, 824.077f}}, {{100, 100}, {824.077f, 101.414f}},     {{12345, 6789}, {863.364f, 235.298f}},
    };
    for (const auto& [world, humane] : cases) {
        const Vector2 turned = MapPositionParser::PositionToHumaneTile({world.x, 0, world.y}, Side512);
        EXPECT_NEAR(turned.x, humane.x, 0.002f) << world.x << "," << world.y;
        EXPECT_NEAR(turned.y, humane.y, 0.002f) << world.x << "," << world.y;
        const Vector3 back = MapPositionParser::HumaneTileToPosition(turned, Side512);
        EXPECT_NEAR(back.x, world.x, 0.05f);
        EXPECT_NEAR(back.z, world.y, 0.05f);
    }
    // Starts from the map's side with numbers of its own, so the way back is checked against fixed
    // values and not just against the way there.
    const Vector3 inverse = MapPositionParser::HumaneTileToPosition({500, 700}, Side512);
    EXPECT_NEAR(inverse.x, 19510.68f, 0.05f);
    EXPECT_NEAR(inverse.z, 65342.13f, 0.05f);
}

TEST(MapPositionParser, FindsTheFirstPairOfTwoIntegersInAText) {
    // A pair needs both its brackets and exactly two integers next to each other before the
    // closing one. A list of three is passed over for a later pair, a word or a second bracket in
    // front is skipped, and a number too large for an int makes no pair. The comma may be missing,
    // and signs are read.
    const struct {
        const char* Text;
        bool Found;
        int X, Y;
    } cases[] = {
        {"meet me at (824, 100) now", true, 824, 100},
        {"(824,100)", true, 824, 100},
        {"( 824  100 )", true, 824, 100},
        {"(1, 2, 3) then (4, 5)", true, 4, 5},
        {"(a, 12, 34)", true, 12, 34},
        {"((12, 34)", true, 12, 34},
        {"(12, 34", false, 0, 0},
        {"12, 34", false, 0, 0},
        {"(12) and ()", false, 0, 0},
        {"(99999999999, 5)", false, 0, 0},
        {"(-3, +7)", true, -3, 7},
    };
    for (const auto& [text, found, x, y] : cases) {
        // Starting from 1 shows that a failed search writes zeros to both outputs instead of
        // leaving them as they were.
        int gotX = 1, gotY = 1;
        EXPECT_EQ(MapPositionParser::TryGetPosition(text, gotX, gotY), found) << text;
        EXPECT_EQ(gotX, x) << text;
        EXPECT_EQ(gotY, y) << text;
    }
    EXPECT_EQ(MapPositionParser::ToString(-3, 7), "(-3, 7)");
}

TEST(PointsExtension, NamesAPlaceWithWholeTilesThatAChatLineCanPointAt) {
    for (const Point2 tile : {Point2{318, 144}, Point2{0, 0}, Point2{511, 7}}) {
        const Vector2 humane =
            MapPositionParser::PositionToHumaneTile(Terrain::Util::TilePositionToWorldPosition(tile));
        // The pair has to be readable from the text with either font size, whatever else the text
        // carries for it.
        for (const int fontSize : {-1, 20}) {
            const std::string text = PointsExtension::GetTileText("Cinder Reach", tile, fontSize);
            EXPECT_TRUE(text.starts_with("Cinder Reach ")) << text;
            // The parser reads integers only, so a decimal point would keep the chat line from
            // pointing at the place.
            EXPECT_EQ(text.find('.'), std::string::npos) << text;
            int x = 0, y = 0;
            ASSERT_TRUE(MapPositionParser::TryGetPosition(text, x, y)) << text;
            // Making a fractional coordinate whole moves it by less than one, whichever way it is
            // rounded.
            EXPECT_NEAR(x, humane.x, 1) << text;
            EXPECT_NEAR(y, humane.y, 1) << text;
        }
    }
}

TEST(FogOfWarCover, ClearsRevealedChunksAQueueAFrameAndThenTellsItIsDone) {
    FogOfWarCover cover;
    cover.UpdateLocalPlayer = false;
    int done = 0, cleared = 0;
    cover.Cleared = [&](Point2, Point2) { ++cleared; };
    cover.Initialize(64, [&] { ++done; });
    // Four chunks each way over 64 tiles make a chunk 16 tiles wide: (8, 8) is the middle of chunk
    // (0, 0), which is revealed, and (60, 60) lies in chunk (3, 3), which is not.
    BitArray2D chunks(4, 4);
    for (const Point2 chunk : {Point2(0, 0), Point2(1, 0), Point2(0, 1), Point2(1, 1)})
        chunks.Set(chunk.x, chunk.y, true);
    cover.SetDefoggedChunks(chunks);
    // Setting the chunks only queues the work; the cover changes once Process runs.
    EXPECT_EQ(cover.CoverAt(8, 8), 0);

    // A revealed block of two by two queues four centres, two midpoints each way and the block's centre: one queue a
    // frame, and the frame after the last tells that the cover is complete.
    const std::optional<Vector2> player = Vector2(60, 60);
    std::vector<bool> queued;
    std::vector<int> completed;
    // Both values are read after Process. The queues run empty in the fourth frame, completion is
    // told in the fifth, and the sixth shows that it is told just once.
    for (int frame = 0; frame < 6; ++frame) {
        cover.Process(player);
        queued.push_back(cover.HasDefoggingChunks());
        completed.push_back(done);
    }
    EXPECT_EQ(queued, (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_EQ(completed, (std::vector<int>{0, 0, 0, 0, 1, 1}));
    EXPECT_GE(cleared, 1);
    EXPECT_EQ(cover.CoverAt(8, 8), 255);
    // The player stands on this tile, yet its chunk was not revealed, so it keeps its cover.
    EXPECT_EQ(cover.CoverAt(60, 60), 0);
}

TEST(WorldMapScaleInfo, RoundsTheRulerToOneTwoFive) {
    // The distance goes up to the next 1, 2 or 5 times a power of ten: 3 becomes 5, 11 becomes 20
    // and 120 becomes 200. Zero stays zero, and 1200 shows that the ruler stops at 500.
    const std::pair<float, int> cases[] = {{0, 0}, {0.5f, 1}, {3, 5}, {11, 20}, {120, 200}, {1200, 500}};
    for (const auto& [metres, distance] : cases)
        EXPECT_EQ(WorldMapScaleInfo::RoundedDistance(metres), distance) << metres;
}

} // namespace
} // namespace Tarvish
