#include "ui/screens/hud/indicators/IndicatorList.h"
#include "net/messages/progression/Statistics.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/indicators/IndicatorGroup.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;

class Indicators : public testing::Test {
protected:
    void SetUp() override {
        StartScreens({"hud/indicators/"});
        RunFrames(2);
        group = UIManager::FindScript<IndicatorGroup>();
        ASSERT_NE(group, nullptr);
        list = group->GetNode()->GetInChildren<IndicatorList>(Inactive::Include);
    }
    Display display;
    IndicatorGroup* group = nullptr;
    IndicatorList* list = nullptr;
};

TEST_F(Indicators, LinesOfOneFrameQueueBelowTheFirstSlotAndSlideIn) {
    group->Show("icon_exp", "12");
    group->Show("icon_exp", "5");
    ASSERT_EQ(list->Items().size(), 2u);
    EXPECT_EQ(list->Items()[0].Index, 1);
    EXPECT_EQ(list->Items()[0].Position, -1);
    EXPECT_EQ(list->Items()[1].Position, -2);
    RunFor(1);
    EXPECT_EQ(list->Items()[0].Position, 1);
    EXPECT_EQ(list->Items()[1].Position, 0);
}

TEST_F(Indicators, ALinePushedBeyondTheLastSlotGoesAndEveryLineEndsWithItsLife) {
    for (int line = 0; line < 6; ++line) {
        group->Show("icon_exp", std::to_string(line));
        RunFor(0.3);
    }
    RunFor(0.5);
    EXPECT_LE(list->Items().size(), 5u) << "Four slots, and one fading beyond them";
    RunFor(5);
    EXPECT_TRUE(list->Items().empty());
}

TEST(Gains, TheBonusIsGreyAndSmall) {
    EXPECT_EQ(IndicatorGroup::ExperienceText({.Exp = 12}), "12");
    EXPECT_EQ(IndicatorGroup::ExperienceText({.Exp = 12, .BonusExp = 3}), "12[9F9F9F][size=16](+3)");
}

} // namespace
} // namespace Tarvish
