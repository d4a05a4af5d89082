// The minimap's position label stands below the player's arrow, clear of it whichever way the player faces.
#include "actors/player/PlayerBehavior.h"
#include "app/platform/Platform.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "support/client/IslandSession.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/MapContext.h"
#include "ui/screens/map/MapPlayerIndicator.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UIRoot.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include <optional>
#include <string_view>
#include <utility>

namespace Tarvish::Testing {
namespace {

// Advances the game in steps of 0.05 and not in one leap, so work done once a frame gets several
// frames to settle. Pass(0.1) makes two steps.
void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

// Measures the box in the space of the interface's root, so boxes of nodes under different parents
// can be compared. The node must have a UIRect.
Box2 BoxOf(const Node& node) {
    const UIRoot* root = UIManager::GetUIRoot();
    return node.Get<UIRect>()->BoxIn(root ? root->GetNode() : nullptr);
}

// The comparisons are strict: boxes that only share an edge do not overlap.
bool Overlap(const Box2& a, const Box2& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

/// On the PC's interface (true) or the phone's.
class MinimapPosition : public IslandSession, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // The platform has to be in place before the session starts, since the session brings up
        // the interface that goes with it.
        if (!GetParam()) Platform::Install(std::make_unique<Platform_Android>());
        IslandSession::SetUp();
        LandPastTheCurtain();
    }
    void TearDown() override {
        // The session ends while its platform is still installed. Only then is the platform taken
        // out, so the phone's does not carry over into the next test.
        IslandSession::TearDown();
        Platform::Install(nullptr);
    }

    /// Opens the world map at its closest zoom, and gives it with the coordinates under the player.
    std::pair<MapContext&, const Node*> OpenWorldMapZoomedIn() {
        Pass(1);
        auto* worldMap = UIManager::FindScript<WorldMapGroup>();
        // The fatal assertions of GoogleTest need a function that returns nothing, so this helper
        // records a failure and goes on. The label it gives may therefore be null, and callers
        // must assert it before use.
        EXPECT_NE(worldMap, nullptr);
        if (worldMap) worldMap->Open();
        Pass(1);
        MapContext& map = *MapContext::Instance();
        EXPECT_TRUE(map.IsWorldMapMode());
        map.Scale(map.ZoomMaxRatio());
        // The label and the arrow follow a new zoom in the frames after it, so they are not to be
        // measured before these have passed.
        Pass(0.1);
        const Node* label = map.GetNode()->Find("Container/Position/Text/WorldMap");
        EXPECT_NE(label, nullptr);
        return {map, label};
    }

    /// The middle of the player's arrow on the world map, where it shows.
    std::optional<Vector2> Arrow() {
        // Several indicators can exist, for other players or hidden, so the first active one that
        // belongs to this player is taken. The position is in the root's space, as BoxOf gives it;
        // there is none when no such arrow shows.
        for (MapPlayerIndicator* indicator : Scene::FindAll<MapPlayerIndicator>())
            if (indicator->Player() == &Me() && indicator->GetNode()->IsActive())
                return BoxOf(*indicator->GetNode()).Center();
        return std::nullopt;
    }
};

TEST_P(MinimapPosition, TheLabelKeepsClearOfThePlayersArrowWhicheverWayThePlayerFaces) {
    Pass(1);
    const MapPlayerIndicator* mine = nullptr;
    for (MapPlayerIndicator* indicator : Scene::FindAll<MapPlayerIndicator>())
        if (indicator->Player() == &Me() && indicator->GetNode()->IsActive()) mine = indicator;
    ASSERT_NE(mine, nullptr) << "the player's arrow on the minimap";
    // The arrow's sprite is measured by itself, without whatever else hangs below the indicator's
    // node.
    const Node* arrow = mine->GetNode()->Find("Sprite");
    const Node* label = MapContext::Instance()->GetNode()->Find("Container/Position/Text/Minimap");
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(label, nullptr);
    // Turns the player about the vertical axis through 24 headings, 0 to 345 degrees. The arrow's
    // box can change with each, so one heading would not prove the label clear of the others.
    for (float yaw = 0; yaw < 360; yaw += 15) {
        Me().GetNode()->SetRotation(glm::angleAxis(glm::radians(yaw), Vector3(0, 1, 0)));
        // Gives the indicator two frames to take over the new heading.
        Pass(0.1);
        ASSERT_TRUE(label->IsActive());
        const Box2 drawn = BoxOf(*arrow), under = BoxOf(*label);
        EXPECT_FALSE(Overlap(drawn, under))
            << "facing " << yaw << ": the arrow " << drawn.Min.x << "," << drawn.Min.y << " to " << drawn.Max.x << ","
            << drawn.Max.y << ", the label " << under.Min.x << "," << under.Min.y << " to " << under.Max.x << ","
            << under.Max.y;
    }
    Look(GetParam() ? "minimap_position_PC" : "minimap_position_Phone");
}

TEST_P(MinimapPosition, OnTheWorldMapTheCoordinatesUnderThePlayerKeepClearOfTheScaleAndTheLegend) {
    const auto [map, label] = OpenWorldMapZoomedIn();
    ASSERT_NE(label, nullptr);
    // Looks the arrow up anew on each call, because it moves with every pan. If it is missing, the
    // failure is recorded and a zero position lets the test run on.
    const auto arrow = [&] {
        const std::optional<Vector2> shown = Arrow();
        EXPECT_TRUE(shown.has_value()) << "the player's arrow on the world map";
        return shown.value_or(Vector2());
    };
    // How the arrow moves on the screen as the map is panned, to pan it onto what it must keep clear of.
    const Vector2 start = map.Offset(), from = arrow();
    constexpr float Probe = 100;
    // Both probes start from the same offset, so each measures one axis alone. Dividing by Probe
    // gives the arrow's movement for one unit of offset: a shift of (50, 0) after 100 units makes
    // alongX (0.5, 0).
    map.Focus(start + Vector2(Probe, 0));
    Pass(0.1);
    const Vector2 alongX = (arrow() - from) / Probe;
    map.Focus(start + Vector2(0, Probe));
    Pass(0.1);
    const Vector2 alongY = (arrow() - from) / Probe;
    // The two movements are the columns of the matrix, which turns a change of offset into a
    // movement on the screen.
    const glm::mat2 panned(alongX, alongY);
    // A zero determinant would mean that panning leaves the arrow in place or moves it along a
    // single line, and the matrix could not be inverted below.
    ASSERT_NE(glm::determinant(panned), 0.f);
    Node& screen = *UIManager::FindScript<WorldMapGroup>()->GetNode();
    for (const char* kept : {"Scale/Ruler", "Scale/Text", "Legend"}) {
        const Node* widget = screen.Find(kept);
        ASSERT_NE(widget, nullptr) << kept;
        const Box2 box = BoxOf(*widget);
        // The inverse turns the wanted movement on the screen into a pan. If one unit of offset
        // moves the arrow by 0.5, a widget 60 to its right needs a pan of 120. Each target is
        // reckoned from start and from, so no error builds up from widget to widget.
        map.Focus(start + glm::inverse(panned) * (box.Center() - from));
        Pass(0.1);
        // Shows that the arrow really reached the widget. Otherwise the coordinates would be clear
        // of it without having had to give way.
        EXPECT_LT(glm::distance(arrow(), box.Center()), 24.f) << "the arrow panned onto " << kept;
        const Box2 shown = BoxOf(*label);
        EXPECT_FALSE(Overlap(shown, box))
            << "the coordinates " << shown.Min.x << "," << shown.Min.y << " to " << shown.Max.x << "," << shown.Max.y
            << " over " << kept << " " << box.Min.x << "," << box.Min.y << " to " << box.Max.x << "," << box.Max.y;
        // Giving way must not send the coordinates far off: twice their own height plus the
        // widget's height is the most they may be away from the arrow.
        EXPECT_LT(glm::distance(shown.Center(), arrow()), 2 * shown.Size().y + box.Size().y)
            << "the coordinates kept beside the arrow on " << kept;
        // Comparing two plain character pointers would compare addresses, so one side is made a
        // string_view to compare the text.
        if (std::string_view(kept) == "Scale/Ruler") Look(GetParam() ? "world_map_scale_PC" : "world_map_scale_Phone");
    }
}

/// The phone held upright, where the world map is narrow.
class UprightWorldMap : public MinimapPosition {
protected:
    void SetUp() override {
        // The size has to be set before the base class starts the session with it.
        ScreenSize = {720, 1280};
        MinimapPosition::SetUp();
    }
};

TEST_P(UprightWorldMap, TheCoordinatesUnderThePlayerStayWholeOnTheScreenWhereverTheMapIsPanned) {
    const auto [map, label] = OpenWorldMapZoomedIn();
    ASSERT_NE(label, nullptr);
    const Box2 screen = BoxOf(*UIManager::GetUIRoot()->GetNode());
    const Vector2 start = map.Offset();
    int nearEdges = 0;
    // Pans in each of the four directions by 0 to 1500 in steps of 150, always counted from the
    // opening offset. That takes the arrow from its starting place past the edges of the screen.
    for (const Vector2& pan : {Vector2(-1, 0), Vector2(1, 0), Vector2(0, -1), Vector2(0, 1)}) {
        for (float by = 0; by <= 1500; by += 150) {
            map.Focus(start + pan * by);
            Pass(0.1);
            ASSERT_TRUE(label->IsActive());
            const auto mine = Arrow();
            ASSERT_TRUE(mine.has_value()) << "the player's arrow";
            const Box2 shown = BoxOf(*label);
            // Panned out of sight, the arrow takes its coordinates along.
            if (!screen.Contains(*mine)) {
                // Coordinates still held at the edge after the arrow has left would point at
                // nothing, so they must stay within one width of it even out of sight.
                EXPECT_LT(glm::distance(shown.Center(), *mine), shown.Size().x)
                    << "the coordinates left behind on the screen, away from their arrow";
                continue;
            }
            // One unit of slack on each side allows for rounding in the layout.
            EXPECT_TRUE(shown.Min.x >= screen.Min.x - 1 && shown.Max.x <= screen.Max.x + 1 &&
                        shown.Min.y >= screen.Min.y - 1 && shown.Max.y <= screen.Max.y + 1)
                << "panned " << pan.x * by << "," << pan.y * by << ": the coordinates " << shown.Min.x << ","
                << shown.Min.y << " to " << shown.Max.x << "," << shown.Max.y << " on a screen to " << screen.Max.x
                << "," << screen.Max.y;
            // Nearer an edge than half the coordinates' width, they would run off it under the arrow.
            const float half = shown.Size().x / 2;
            if (mine->x < screen.Min.x + half || mine->x > screen.Max.x - half)
                if (nearEdges++ == 0) Look("world_map_coordinates_by_the_edge");
        }
    }
    // Without a position near an edge, the checks above would hold for coordinates that never had
    // to be moved.
    EXPECT_GT(nearEdges, 0) << "the map panned until the player stood by an edge";
}

TEST_P(MinimapPosition, APanThatTheLostFocusLetsGoOfLeavesTheMapWhereItWas) {
    const auto [map, label] = OpenWorldMapZoomedIn();
    const Vector2 start = map.Offset();
    const Node& surface = *Ref(UIManager::FindScript<WorldMapGroup>()->GetNode()->Find("Surface"));
    Drag(ScreenCenterOf(surface), {120, 60});
    // The map has to have moved first, or the comparison at the end would hold without any pan to
    // undo.
    ASSERT_NE(map.Offset(), start) << "the drag to pan the map";
    LoseFocusAndComeBack();
    Pass(0.1);
    // The offset must be exactly the earlier one, not merely near it, so the comparison has no
    // tolerance.
    EXPECT_EQ(map.Offset(), start);
}

// Runs with the phone's platform alone. The tests declared for MinimapPosition belong to that
// suite and are not repeated here, although this fixture derives from it.
INSTANTIATE_TEST_SUITE_P(, UprightWorldMap, testing::Values(false),
                         [](const testing::TestParamInfo<bool>&) { return std::string("Phone"); });

// Runs each test of the suite twice, for false and for true, and names the runs after the
// interface they use.
INSTANTIATE_TEST_SUITE_P(, MinimapPosition, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "PC" : "Phone"; });

} // namespace
} // namespace Tarvish::Testing
