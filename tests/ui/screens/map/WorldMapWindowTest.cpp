// The world map in windows of other shapes than the screen's: on the PC a window taller than wide keeps the screen to a
// band across its middle, and the map's sea must fill the window all the same, so that the island's picture, which is
// larger than the band, stands on it rather than over the island's world.
#include "engine/scene/Frame.h"
#include "engine/window/Screen.h"
#include "support/client/IslandSession.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

Box2 ScreenBox(const Node& node) {
    const Box2 local = node.Get<UIRect>()->LocalBox();
    const Vector2 a = NodeSpace::ToScreen(node, local.Min), b = NodeSpace::ToScreen(node, local.Max);
    return {glm::min(a, b), glm::max(a, b)};
}

using WorldMapWindow = IslandSession;

TEST_F(WorldMapWindow, ItsSeaFillsAWindowOfAnyShape) {
    LandPastTheCurtain();
    auto* worldMap = UIManager::FindScript<WorldMapGroup>();
    ASSERT_NE(worldMap, nullptr);
    worldMap->Open();
    Pass(1);
    const Node& sea = *worldMap->GetNode()->Find("Surface");
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{900, 1000}, std::pair{1900, 560}}) {
        Screen::SetResolution(width, height);
        Pass(0.3);
        const Box2 box = ScreenBox(sea);
        EXPECT_LE(box.Min.x, 0.5f) << width << "x" << height;
        EXPECT_LE(box.Min.y, 0.5f) << width << "x" << height;
        EXPECT_GE(box.Max.x, width - 0.5f) << width << "x" << height;
        EXPECT_GE(box.Max.y, height - 0.5f) << width << "x" << height;
    }
    worldMap->Close();
    Pass(0.5);
}

} // namespace
} // namespace Tarvish::Testing
