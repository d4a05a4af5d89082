// The minimap's position label stands below the player's arrow, clear of it whichever way the player faces.
#include "actors/player/PlayerBehavior.h"
#include "app/platform/Platform.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "support/client/IslandSession.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/MapContext.h"
#include "ui/screens/map/MapPlayerIndicator.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UIRoot.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace Tarvish::Testing {
namespace {

void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

Box2 BoxOf(const Node& node) {
    const UIRoot* root = UIManager::GetUIRoot();
    return node.Get<UIRect>()->BoxIn(root ? root->GetNode() : nullptr);
}

bool Overlap(const Box2& a, const Box2& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

/// On the PC's interface (true) or the phone's.
class MinimapPosition : public IslandSession, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (!GetParam()) Platform::Install(std::make_unique<Platform_Android>());
        IslandSession::SetUp();
        Land();
        for (int tries = 0; tries < 30 && UIManager::IsLoadingCurtain(); ++tries) Pass(0.5);
    }
    void TearDown() override {
        IslandSession::TearDown();
        Platform::Install(nullptr);
    }
};

TEST_P(MinimapPosition, TheLabelKeepsClearOfThePlayersArrowWhicheverWayThePlayerFaces) {
    Pass(1);
    const MapPlayerIndicator* mine = nullptr;
    for (MapPlayerIndicator* indicator : Scene::FindAll<MapPlayerIndicator>())
        if (indicator->Player() == &Me() && indicator->GetNode()->IsActive()) mine = indicator;
    ASSERT_NE(mine, nullptr) << "the player's arrow on the minimap";
    const Node* arrow = mine->GetNode()->Find("Sprite");
    const Node* label = MapContext::Instance()->GetNode()->Find("Container/Position/Text/Minimap");
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(label, nullptr);
    for (float yaw = 0; yaw < 360; yaw += 15) {
        Me().GetNode()->SetRotation(glm::angleAxis(glm::radians(yaw), Vector3(0, 1, 0)));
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

INSTANTIATE_TEST_SUITE_P(, MinimapPosition, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "PC" : "Phone"; });

} // namespace
} // namespace Tarvish::Testing
