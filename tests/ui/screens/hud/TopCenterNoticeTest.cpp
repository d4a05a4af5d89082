#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "net/Connections.h"
#include "support/client/GameScreens.h"
#include "ui/screens/hud/player/TopCenterNoticeHud.h"
#include "ui/toolkit/text/UILabel.h"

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
    EXPECT_EQ(Shown(), TopCenterNoticeHud::GetCountdownText(2.5));
    const std::string first = Shown();
    for (int frame = 0; frame < 12; ++frame) Frame::Step(0.1);
    EXPECT_NE(Shown(), first) << "the seconds run down";
    for (int frame = 0; frame < 30 && Banner->IsShown(); ++frame) Frame::Step(0.1);
    EXPECT_FALSE(Banner->IsShown());

    Banner->Show(now - 1);
    EXPECT_FALSE(Banner->IsShown()) << "a start already past shows nothing";
}

} // namespace
} // namespace Tarvish::Testing
