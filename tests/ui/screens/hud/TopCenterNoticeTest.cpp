/*
 * Checks the countdown banner of the player HUD: it shows for a start that lies ahead, runs down,
 * goes when the time is up, and in portrait takes a place among the rows and returns it. Starts
 * are given on the predicted server clock, and the tests step the frames themselves. Expected
 * texts come from the banner's own GetCountdownText, so what is pinned down is the time shown and
 * not its wording.
 */
#include "app/platform/Platform.h"
#include "devtools/console/Commands.h"
#include "devtools/console/DeveloperConsole.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "net/Connections.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "ui/screens/hud/player/PlayerHudGroupBase.h"
#include "ui/screens/hud/player/TopCenterNoticeHud.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

class CountdownBanner : public testing::Test {
protected:
    void SetUp() override {
        StartScreens({"hud/player/"});
        Banner = Scene::Find<TopCenterNoticeHud>();
        ASSERT_NE(Banner, nullptr);
    }

    // A banner without a label gives an empty string, so a comparison fails instead of following a
    // null pointer.
    std::string Shown() const {
        auto* label = Banner->GetNode()->GetInChildren<UILabel>();
        return label ? label->GetText() : std::string();
    }

    TopCenterNoticeHud* Banner = nullptr;
};

TEST_F(CountdownBanner, CountsDownToTheBrawlAndGoesAtItsStart) {
    EXPECT_FALSE(Banner->IsShown()) << "hidden until the island's game starts";
    const double now = Connections::Frontend().GetPredictedServerTime();
    Banner->Show(now + 2.5);
    Frame::Step(0.05);
    ASSERT_TRUE(Banner->IsShown());
    // After the step about 2.45 seconds are left, yet the text has to be the one for 2.5: it
    // changes in coarser steps than frames.
    EXPECT_EQ(Shown(), TopCenterNoticeHud::GetCountdownText(2.5));
    const std::string first = Shown();
    // Another 1.2 seconds, more than one whole second, so the text must have changed at least
    // once.
    for (int frame = 0; frame < 12; ++frame) Frame::Step(0.1);
    EXPECT_NE(Shown(), first) << "the seconds run down";
    // About 1.25 seconds remain and up to 3 are allowed. The bound ends the loop even if the
    // banner never goes.
    for (int frame = 0; frame < 30 && Banner->IsShown(); ++frame) Frame::Step(0.1);
    EXPECT_FALSE(Banner->IsShown());

    // No frame is stepped here, so Show itself must leave the banner hidden.
    Banner->Show(now - 1);
    EXPECT_FALSE(Banner->IsShown()) << "a start already past shows nothing";
}

TEST_F(CountdownBanner, TheConsoleShowsItAFewMinutesAhead) {
    // The commands come from a component, which gets two frames on its node before one of them is
    // run.
    Node::Create("Commands")->Add<Development::Commands>();
    Frame::Step(0.05);
    Frame::Step(0.05);
    ASSERT_TRUE(Development::DeveloperConsole::Instance().Execute("pvp_notice"));
    Frame::Step(0.05);
    ASSERT_TRUE(Banner->IsShown());
    // 321 seconds are 5 minutes and 21 seconds; the one frame since the command must not change
    // the text.
    EXPECT_EQ(Shown(), TopCenterNoticeHud::GetCountdownText(321));
}

/// The phone's interface, held upright.
class CountdownBannerInPortrait : public testing::Test {
protected:
    // The platform has to be in place before the screens start, so the test starts them itself,
    // once the display is upright too.
    void SetUp() override { Platform::Install(std::make_unique<Platform_Android>()); }
    void TearDown() override { Platform::Install(nullptr); }
};

TEST_F(CountdownBannerInPortrait, TakesItsPlaceInTheColumnUnderTheGaugesAndGivesItBack) {
    Display display(720, 1280);
    StartScreens({"hud/player/"});
    auto* banner = Scene::Find<TopCenterNoticeHud>();
    ASSERT_NE(banner, nullptr);
    auto* group = banner->GetNode()->Parent()->Get<PlayerHudGroupBase>();
    ASSERT_NE(group, nullptr);
    group->Open();
    Node& hud = *banner->GetNode()->Parent()->FindDescendant("Hud");
    // All boxes are taken in the Hud node's space, where y grows upwards: one box is under another
    // when its Max.y is at most the other's Min.y.
    const auto box = [&](const char* name) { return hud.FindDescendant(name)->Get<UIWidget>()->BoxIn(&hud); };
    display.Skip(0.2);
    const float effectsTop = box("Effects").Max.y;

    // A minute is far longer than the 0.2 seconds skipped, so the banner cannot run out before it
    // is measured.
    banner->Show(Connections::Frontend().GetPredictedServerTime() + 60);
    display.Skip(0.2);
    ASSERT_TRUE(banner->IsShown());
    EXPECT_LE(box("Notice").Max.y, box("Gauges").Min.y) << "under the gauges";
    EXPECT_LE(box("Effects").Max.y, box("Notice").Min.y) << "and the rows below it move down";

    banner->Hide();
    display.Skip(0.2);
    EXPECT_EQ(box("Effects").Max.y, effectsTop);
}

} // namespace
} // namespace Tarvish::Testing
