/*
 * Follows the short lines that stack up on the HUD, from their entry below the first slot to their
 * fading and return to the pool. Lines are shown through the group and observed in its list, which
 * keeps the oldest at the front. An item's Index is the slot it belongs in, 0 for the newest, and
 * its Position is where it stands while sliding there. Further tests check a line's gauge and
 * back, the slots' places on an upright phone and the text of a gain.
 */
#include "ui/screens/hud/indicators/IndicatorList.h"
#include "app/platform/Platform.h"
#include "net/messages/progression/Statistics.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/indicators/IndicatorGroup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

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
        // Inactive nodes are included so that the list is found even when it isn't showing.
        list = group->GetNode()->GetInChildren<IndicatorList>(Inactive::Include);
    }
    Display display;
    IndicatorGroup* group = nullptr;
    IndicatorList* list = nullptr;
};

// The second line pushes the first to index 1 at once, but positions only move as frames pass:
// within the second the first slides from -1 to 1 and the other from -2 to 0.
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
        // Spaces the lines out; even the first is at most two seconds old when they are counted,
        // so only the pushing can have removed it.
        RunFor(0.3);
    }
    RunFor(0.5);
    EXPECT_LE(list->Items().size(), 5u) << "Four slots, and one fading beyond them";
    // Longer than a line's four seconds, so the newest must be gone as well.
    RunFor(5);
    EXPECT_TRUE(list->Items().empty());
}

TEST_F(Indicators, ALineAloneLivesItsTimeAndFadesOutAtItsEnd) {
    group->Show("icon_exp", "12");
    RunFor(1);
    ASSERT_EQ(list->Items().size(), 1u);
    // Refers to the widget and not to the list's item: the item is removed at the end of the
    // line's life, while the pooled widget can still be asked whether it is active.
    const IndicatorWidget& line = *list->Items().front().Wiget;
    EXPECT_EQ(list->Items().front().Position, 0);
    EXPECT_GT(line.GetAlpha(), 0.99f) << "in its slot and fully seen";
    // Brings the line to 3.8 seconds, inside its fade; the 0.4 that follow carry it past four.
    RunFor(2.8);
    ASSERT_EQ(list->Items().size(), 1u) << "still there shortly before its four seconds are up";
    EXPECT_LT(line.GetAlpha(), 0.6f) << "fading out";
    EXPECT_GT(line.GetAlpha(), 0.1f);
    RunFor(0.4);
    EXPECT_TRUE(list->Items().empty());
    EXPECT_FALSE(line.GetNode()->IsActive()) << "back in the pool";
}

TEST_F(Indicators, TheOldestLineFadesOverTheSlotBeyondTheLastAndGoesWhenPushedFurther) {
    for (int line = 0; line < 5; ++line) group->Show("icon_exp", std::to_string(line));
    RunFor(1.2);
    ASSERT_EQ(list->Items().size(), 5u);
    const IndicatorList::Item& oldest = list->Items().front();
    EXPECT_EQ(oldest.Index, 4);
    EXPECT_EQ(oldest.Position, 4) << "one slot beyond the four that show";
    EXPECT_LT(oldest.Wiget->GetAlpha(), 0.01f) << "and unseen there";
    EXPECT_GT(list->Items()[1].Wiget->GetAlpha(), 0.99f) << "the last visible slot fully seen";

    // Holds the widget by a reference of its own, because the next line pushes the oldest item out
    // of the list and `oldest` must not be used after that.
    const Ref<IndicatorWidget> pushed = oldest.Wiget;
    group->Show("icon_exp", "5");
    RunFor(0.1);
    EXPECT_EQ(list->Items().size(), 5u) << "gone once pushed past the slot beyond the last";
    EXPECT_FALSE(pushed->GetNode()->IsActive());
    // The former second line has moved up to index 4 and is now the oldest.
    EXPECT_EQ(list->Items().front().Index, 4);
}

/// A gain on a gauge of its total, and how much of the gauge the before and after parts fill.
struct GaugeCase {
    const char* Name;
    int Delta;
    int Current;
    int Max;
    // Current / Max, except that a Current of 0 counts as a full gauge.
    float After;
    /// Of the gauge's width; negative: the after part less the least pixels that a gain shows.
    float Before;
    bool Full;
};

class IndicatorGauges : public Indicators, public testing::WithParamInterface<GaugeCase> {};

// The before part ends at (Current - Delta) / Max, so a gain of 30 to 600 of 1000 shows between
// 0.57 and 0.6. It stops at 0 when the gain is larger than the current value, as with 80 at 50.
TEST_P(IndicatorGauges, TheGainShowsBetweenTheTwoFillsAndAtLeastTwoPixelsOfIt) {
    const GaugeCase gauge = GetParam();
    group->Show("icon_exp", "+", Colors::White, IndicatorWidget::Gauge(gauge.Delta, gauge.Current, gauge.Max));
    RunFrames(2);
    Node& line = *list->Items().back().Wiget->GetNode();
    const auto& before = *line.FindDescendant("Before")->Get<UISprite>();
    const auto& after = *line.FindDescendant("After")->Get<UISprite>();
    // Two pixels as a share of the gauge's width: on one 100 pixels wide it is 0.02, so the tiny
    // gain would run from 0.48 to 0.5.
    const float least = 2.0f / static_cast<float>(after.Width());
    EXPECT_TRUE(line.FindDescendant("Gauge")->IsActive());
    EXPECT_NEAR(after.GetFillAmount(), gauge.After, 1e-4f);
    EXPECT_NEAR(before.GetFillAmount(), gauge.Before >= 0 ? gauge.Before : gauge.After - least, 1e-4f);
    EXPECT_EQ(line.FindDescendant("Full")->IsActive(), gauge.Full);
}

INSTANTIATE_TEST_SUITE_P(Gauges, IndicatorGauges,
                         testing::Values(GaugeCase{"Plain", 30, 600, 1000, 0.6f, 0.57f, false},
                                         GaugeCase{"TinyGainShownAtTwoPixels", 1, 500, 1000, 0.5f, -1, false},
                                         GaugeCase{"FilledToTheTop", 10, 100, 100, 1, 0.9f, true},
                                         GaugeCase{"NothingCurrentCountsAsFull", 5, 0, 100, 1, 0.95f, true},
                                         GaugeCase{"GainBeyondTheStart", 80, 50, 100, 0.5f, 0, false}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(Indicators, ALineWithoutAGaugeHidesItAndItsBackFitsTheText) {
    group->Show("icon_exp", "+", Colors::White, IndicatorWidget::Gauge(1, 5, 10));
    group->Show("icon_exp", "123456789");
    RunFrames(2);
    // The newest line is at the back, here the one shown without a gauge.
    Node& line = *list->Items().back().Wiget->GetNode();
    EXPECT_FALSE(line.FindDescendant("Gauge")->IsActive());
    const int icon = line.FindDescendant("Icon")->Get<UIWidget>()->Width();
    const int text = static_cast<int>(line.FindDescendant("Text")->Get<UILabel>()->PrintedSize().x);
    // The back spans the icon, the printed text cut to whole units, and 35 units of room.
    EXPECT_EQ(line.FindDescendant("Back")->Get<UIWidget>()->Width(), icon + text + 35);
}

TEST(IndicatorSlots, OnAnUprightScreenEverySlotStandsSixtyUnitsHigher) {
    struct Phone {
        // Installed before the screens start and removed by the destructor, so that a failed
        // assertion, which returns early, doesn't leave the platform to later tests.
        Phone() { Platform::Install(std::make_unique<Platform_Android>()); }
        ~Phone() { Platform::Install(nullptr); }
    } phone;
    Display display(720, 1280);
    StartScreens({"hud/indicators/"});
    RunFrames(2);
    ASSERT_TRUE(UIManager::IsPortraitScreen());
    const auto& list =
        *Ref(UIManager::FindScript<IndicatorGroup>()->GetNode()->GetInChildren<IndicatorList>(Inactive::Include));
    // Before any line shows, the template line stands at the anchor.
    const Vector3 anchor = Ref(list.GetNode()->Find("Line"))->LocalPosition();
    EXPECT_EQ(list.ToPosition(0), anchor + Vector3(0, 60, 0));
    EXPECT_EQ(list.ToPosition(-1), list.ToPosition(0)) << "a line below the first slot is drawn at it";
    // A slot is 40 units high, so two of them add 80 to the 60 of the upright screen.
    EXPECT_EQ(list.ToPosition(2), anchor + Vector3(0, 60 + 80, 0)) << "two slots up";
}

// The markup follows the main number, so it styles only the bonus; without a bonus the text has
// none.
TEST(Gains, TheBonusIsGreyAndSmall) {
    EXPECT_EQ(IndicatorGroup::ExperienceText({.Exp = 12}), "12");
    EXPECT_EQ(IndicatorGroup::ExperienceText({.Exp = 12, .BonusExp = 3}), "12[9F9F9F][size=16](+3)");
}

} // namespace
} // namespace Tarvish
