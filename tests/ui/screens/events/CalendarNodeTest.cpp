// A day's cell of an attendance calendar: the dots that run round a reward that waits keep to the cell's frame,
// also when the calendar lays its days out again after they were filled, as it does when the screen turns.
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/effects/highlights/GlitteringDots.h"
#include "ui/screens/events/CalendarNodeWidget.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using Logic::Events::CalenderReward;
using Logic::Events::RewardState;

/// Corners of a frame of that size, 2 inwards, clockwise from the bottom left.
std::vector<Vector3> Inset(float width, float height) {
    const float x = width / 2 - 2, y = height / 2 - 2;
    return {{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}};
}

TEST(CalendarNode, TheDotsOfAWaitingRewardFollowTheirFrameAsTheCellIsResized) {
    Node& cell = *Templates::Instantiate("ui/screens/events/calendar_node");
    Testing::RunFrames(1);
    CalenderReward reward;
    reward.State = RewardState::Ready;
    cell.Get<CalendarNodeWidget>()->Set(reward, true);
    Testing::RunFrames(2);
    const auto& dots = cell.FindDescendant("Dots")->Get<GlitteringDots>()->Points;
    // The frame stands 4 inside the cell of 112 by 132.
    EXPECT_EQ(dots, Inset(104, 124));

    cell.Get<UIWidget>()->SetDimensions(200, 90);
    Testing::RunFrames(2);
    EXPECT_EQ(dots, Inset(192, 82)) << "laid out anew after it was filled";
}

} // namespace
} // namespace Tarvish
