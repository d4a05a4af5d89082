// The mission popup's lines: a mission without a time limit has no timer line, and what follows moves up by its place;
// a popup that offers nothing to do shows no button and answers no confirm key.
#include "ui/screens/missions/MissionInfoPopup.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "net/messages/clan/Missions.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

MissionInfoPopup::Data Mission(std::optional<int> timeLimit) {
    Messages::Mission mission{.Id = "herbs", .Subject = "Herbs", .Description = "Gather them."};
    mission.TimeLimit = timeLimit;
    return MissionInfoPopup::Data(mission);
}

float TopOf(Node& popup, const char* line) {
    const Node& node = *popup.Find(line);
    return node.LocalPosition().y + node.Get<UIWidget>()->Height() / 2.0f;
}

TEST(MissionInfoPopup, WithoutATimeLimitTheLinesBelowMoveUpByTheTimersGapAndHeight) {
    Yaml::Util::Loader::Load();
    Node& node = *MakeInterface(R"(<Node extends="Popup/MissionInfoPopup"/>)");
    auto& popup = *node.Get<MissionInfoPopup>();
    popup.Show(Mission(3600), true, false);
    Frame::Step(0.05);
    ASSERT_TRUE(node.Find("Block/Timer")->IsActive());
    const float timer = static_cast<float>(node.Find("Block/Timer")->Get<UIWidget>()->Height());
    const float withTimer = TopOf(node, "Block/Reward");

    popup.Show(Mission(std::nullopt), false, false);
    Frame::Step(0.05);
    EXPECT_FALSE(node.Find("Block/Timer")->IsActive());
    EXPECT_FLOAT_EQ(TopOf(node, "Block/Reward") - withTimer, 22 + timer);
    EXPECT_FALSE(node.Find("Block/Confirm")->IsActive()) << "nothing to accept";
}

} // namespace
} // namespace Tarvish::Testing
