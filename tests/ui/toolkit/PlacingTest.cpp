/*
 * Moves widgets by the screen-fitting helper, by a panel's bounds and by tweens, and compares
 * positions and sizes with values worked out from a 1280 by 720 screen whose centre is the origin.
 */
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/tweens/TweenRotation.h"
#include "ui/toolkit/tweens/TweenSize.h"
#include "ui/toolkit/tweens/TweenTick.h"
#include "ui/toolkit/tweens/TweenWidgetScale.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

TEST(Placing, WidgetsAreBroughtOntoTheScreenAndIntoAPanel) {
    MakeInterface(R"(<Node><Node name="Tip" size="100"/>
        <Node name="Frame" size="200" clip="0"><Node name="Stray" size="40" position="150 0"/></Node></Node>)");
    TesselTools::FitOnScreen(*EventCamera::MainCamera(), &Named("Tip"), {1270, 300});
    // The pointer is at 630 from the centre, where a tip 100 wide would reach 680. It is pulled
    // back to 590 so that its right edge meets the screen's at 640.
    EXPECT_EQ(Named("Tip").LocalPosition(), Vector3(590, -60, 0));

    auto& frame = Named<UIPanel>("Frame");
    EXPECT_TRUE(frame.ConstrainTargetToBounds(Named("Stray"), false));
    RunFor(2);
    // Half the frame less half the widget, 100 - 20. Without the instant flag the widget glides
    // there, hence the wait.
    EXPECT_NEAR(Named("Stray").LocalPosition().x, 80, 0.5);
    Named("Stray").SetLocalPosition({0, -300, 0});
    EXPECT_TRUE(frame.ConstrainTargetToBounds(Named("Stray"), true));
    // The call before moved it at once, so nothing is left to correct.
    EXPECT_FALSE(frame.ConstrainTargetToBounds(Named("Stray"), true));
}

TEST(Placing, ThePlainTweensPassHalfwayAndArrive) {
    MakeInterface(R"(<Node><Node name="Sized" size="20"/><Node name="Scaled" size="20"/>
        <Node name="Start" size="20"/><Node name="End" size="60" position="80 0"/>
        <Node name="Carried" size="10"><TweenTransform from="Start" to="End" enabled="false"/></Node></Node>)");
    float ticked = 0;
    TweenSize::Begin(&Named("Sized"), 1, {60, 60});
    TweenWidgetScale::Begin(&Named<UIWidget>("Scaled"), 1, {60, 60});
    TweenRotation::Begin(&Named("Start"), 1, {0, 0, 80});
    TweenTick::Begin(&Named("End"), 1, {&Sandbox::Current(), [&](float factor, bool) { ticked = factor; }});
    Named<Tween>("Carried").PlayForward();
    // The tweens start in the same frame and last a second, so one loop can measure them together:
    // at 0.5 a width has gone from 20 to 40 and Carried has covered 40 of its 80. The tolerances
    // allow for frames that miss the exact moment.
    for (const float factor : {0.5f, 1.f}) {
        RunFor(0.5);
        for (const char* name : {"Sized", "Scaled", "Carried"})
            EXPECT_NEAR(Named<UIWidget>(name).Width(), 20 + 40 * factor, 1) << name;
        EXPECT_NEAR(Named("Carried").LocalPosition().x, 80 * factor, 2);
        EXPECT_NEAR(ToEuler(Named("Start").LocalRotation()).z, 80 * factor, 2);
        EXPECT_NEAR(ticked, factor, 0.02);
    }
}

} // namespace
} // namespace Tarvish::Testing
