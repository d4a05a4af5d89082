/*
 * Checks how experience becomes a bar: first the range and ratio arithmetic, then the phone's and
 * the PC's gauges as they run on screen. Both fixtures install a platform, start the screens and
 * feed statistics through the frontend connection, as level and total experience. The tests then
 * let frames pass and compare the fill's width with that of its track. The platform has to be in
 * place before the screens start, as it decides which gauge they hold.
 */
#include "ui/screens/hud/exp/ExpGauge.h"
#include "app/platform/Platform.h"
#include "data/player/PlayerEntities.h"
#include "engine/scene/Scene.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/Connections.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/screens/hud/exp/ExpGaugeBase.h"
#include "ui/screens/hud/exp/ExpGauge_PC.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;

// Thresholds are totals, so level 2 runs from 100 to 300 and 150 experience fills (150 - 100) /
// (300 - 100) = 0.25 of it. Level 4 lies past the last threshold and reports 0 as its end, which
// stands for no end. Level 0 gives an empty range.
TEST(ExpRange, EachLevelSpansFromTheLastThresholdToItsOwnAndTheLastLevelHasNoEnd) {
    Yaml::PlayerStatistics::Initialize({.level_thresholds = {100, 300, 600}});
    using Range = std::pair<int, int>;
    EXPECT_EQ(StatisticsSystem::GetExpRange(1), Range(0, 100));
    EXPECT_EQ(StatisticsSystem::GetExpRange(2), Range(100, 300));
    EXPECT_EQ(StatisticsSystem::GetExpRange(4), Range(600, 0));
    EXPECT_EQ(StatisticsSystem::GetExpRange(0), Range(0, 0));
    EXPECT_EQ(ExpGaugeBase::Ratio(150, 100, 300), 0.25f);
    EXPECT_EQ(ExpGaugeBase::Ratio(700, 600, 600), 0) << "Equal bounds leave the bar empty";
    EXPECT_EQ(ExpGaugeBase::Ratio(40, 100, 300), 0) << "Experience below the level's start is no negative bar";
}

class ExpBar : public testing::Test {
protected:
    // The phone's bar, with its flash and its level label.
    void SetUp() override {
        Platform::Install(std::make_unique<Platform_Android>());
        Start();
    }
    // Takes the platform out again, so that later tests in the same process don't inherit it.
    void TearDown() override { Platform::Install(nullptr); }
    void Start() {
        StartScreens({"hud/player/"});
        Yaml::PlayerStatistics::Initialize({.level_thresholds = {100, 300, 600, 1000}});
        _gauge = Scene::Find<ExpGaugeBase>();
        // A failed assertion here leaves only Start, but GoogleTest skips the test body after a
        // fatal failure in SetUp, so the tests can use both pointers without checking them.
        ASSERT_NE(_gauge, nullptr);
        // The screens start with a session of their own; the gauge follows this one's from its next showing.
        _gauge->GetNode()->SetActive(false);
        StatisticsSystem::Instance();
        // 150 lies a quarter of the way through level 2, which runs from 100 to 300; the tests
        // count on this starting width.
        Report(2, 150);
        _gauge->GetNode()->SetActive(true);
        RunFrames(1);
        _upper = _gauge->GetNode()->FindDescendant("Upper")->Get<UISprite>();
        ASSERT_NE(_upper, nullptr);
    }
    // The experience is the total over all levels, not the part gained within the level.
    static void Report(int level, int exp) {
        Connections::Frontend().Handle(Messages::Statistics{.Level = level, .Exp = exp});
    }
    UISprite& Flash() const { return *_gauge->GetNode()->FindDescendant("Flash")->Get<UISprite>(); }
    // The track's width stands for a full bar. The tests multiply before they divide, as in Full()
    // * 3 / 4, so that whole pixels are rounded down only once.
    int Full() const { return _gauge->GetNode()->FindDescendant("Track")->Get<UISprite>()->Width(); }
    Display display;
    ExpGaugeBase* _gauge = nullptr;
    UISprite* _upper = nullptr;
};

TEST_F(ExpBar, ShowsAtOnceFirstThenGrowsAtItsSpeedAndDropsAtOnceOnALevelUp) {
    ASSERT_NE(dynamic_cast<ExpGauge*>(_gauge), nullptr);
    EXPECT_EQ(_upper->Width(), Full() / 4) << "A showing jumps to the value";

    // (250 - 100) / 200 makes three quarters. Three frames are few enough to catch the bar still
    // on its way there.
    Report(2, 250);
    RunFrames(3);
    EXPECT_LT(_upper->Width(), Full() * 3 / 4) << "A gain grows the bar";
    ASSERT_TRUE(Flash().GetNode()->IsActive()) << "with a flash";
    EXPECT_GT(Flash().GetAlpha(), 0);
    EXPECT_GT(Flash().Width(), _upper->Width()) << "that runs ahead of it";
    RunFor(5);
    EXPECT_EQ(_upper->Width(), Full() * 3 / 4) << "and lands exactly on it";
    EXPECT_FALSE(Flash().GetNode()->IsActive()) << "The flash fades once the bar stops";

    Report(2, 290);
    RunFrames(2);
    ASSERT_TRUE(Flash().GetNode()->IsActive());
    // The bar was heading for 95% of level 2, and 375 is (375 - 300) / 300 = 25% of level 3. The
    // target is thus lower than what the bar shows, and it must drop there without shrinking
    // gradually.
    Report(3, 375);
    RunFrames(2);
    EXPECT_LE(_upper->Width(), Full() / 4 + 1) << "A new level starts the bar over at once";
    EXPECT_FALSE(Flash().GetNode()->IsActive()) << "and puts out the flash";
}

/// The PC's bar, whose percentage settles on a plate that fades in once the bar stops.
class ExpBar_PC : public ExpBar {
protected:
    // Doesn't call ExpBar::SetUp, which would install the phone's platform and start the screens
    // with the other gauge.
    void SetUp() override {
        Platform::Install(std::make_unique<Platform_Desktop>());
        Start();
    }
    void TearDown() override { Platform::Install(nullptr); }
    std::string Percent() const { return _gauge->GetNode()->FindDescendant("Label")->Get<UILabel>()->GetText(); }
    float PlateAlpha() const { return _gauge->GetNode()->FindDescendant("Plate")->Get<UISprite>()->GetAlpha(); }
};

TEST_F(ExpBar_PC, ThePercentageFollowsTheBarAndItsPlateFadesInOnceTheBarStops) {
    ASSERT_NE(dynamic_cast<ExpGauge_PC*>(_gauge), nullptr);
    EXPECT_EQ(_upper->Width(), Full() / 4) << "A showing jumps to the value";
    EXPECT_THAT(Percent(), testing::HasSubstr("25.0"));
    // Kept from before the gain, as the plate's full alpha is whatever the layout gives it; the
    // end of the fade is compared with this value.
    const float shown = PlateAlpha();
    EXPECT_GT(shown, 0.5f) << "and its plate is shown at once";

    Report(2, 250);
    RunFrames(2);
    EXPECT_LT(PlateAlpha(), 0.1f) << "A gain hides the plate while the bar grows";
    EXPECT_LT(_upper->Width(), Full() * 3 / 4);
    EXPECT_THAT(Percent(), testing::Not(testing::HasSubstr("75.0"))) << "The percentage runs with the bar";
    RunFor(5);
    EXPECT_EQ(_upper->Width(), Full() * 3 / 4);
    EXPECT_THAT(Percent(), testing::HasSubstr("75.0"));
    EXPECT_FLOAT_EQ(PlateAlpha(), shown) << "and the plate fades in again once the bar stops";

    Report(3, 375);
    RunFrames(2);
    EXPECT_EQ(_upper->Width(), Full() / 4) << "A new level starts the bar over at once";
    EXPECT_THAT(Percent(), testing::HasSubstr("25.0"));
}

} // namespace
} // namespace Tarvish
