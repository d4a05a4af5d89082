/*
 * Feeds attendance records to the event system and checks what the event screen makes of them:
 * whether it opens by itself, which calendar it picks, its badge, its tabs and its restore button.
 * The fixture loads the tables, starts the screens and sends the day's records, and frames are
 * stepped between a change and the reading of its result. The last test hands calendars straight
 * to the weekly widget instead, so that it can choose their length and how many days are taken.
 */
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/economy/CurrencyText.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/events/Calendar.h"
#include "logic/events/EventSystem.h"
#include "net/Connections.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/shop/Attendance.h"
#include "support/client/GameScreens.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/events/CalendarGrids.h"
#include "ui/screens/events/CalendarNodeWidget.h"
#include "ui/screens/events/EventGroup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Shared::Attendance::CategoryType;

class EventScreen : public testing::Test {
protected:
    void SetUp() override {
        Yaml::Util::Loader::Load();
        // The session's systems are made afresh as the game starts, before the island's screens hook into them.
        Frame::Step(0.1);
        StartScreens({"events/"});
        // The check is reset on the class, with no screen made yet, so its state outlasts a test;
        // left alone, an opening in one test could keep the screen shut in the next.
        EventGroup::ResetRewardCheck();
    }

    // Can be called before any record has arrived: FindScript makes the screen if need be, while
    // FindMade gives null for one not yet made.
    static EventGroup& Screen() { return *UIManager::FindScript<EventGroup>(); }
    // Reward numbers count from zero and -1 means that none waits. The returner's first day waits
    // on each call, so the badge reads 1 after Announce(-1) and 2 after Announce(2).
    static void Announce(int monthlyToday) {
        Messages::TodayAttendanceRewards record;
        record.Rewards[CategoryType::Monthly] = {.RewardNumber = monthlyToday, .RestorableDays = -1};
        record.Rewards[CategoryType::Returner] = {.RewardNumber = 0, .RestorableDays = -1};
        EventSystem::Instance()->OnTodayAttendanceRewards(record);
        Frame::Step(0.1);
    }
};

} // namespace

TEST_F(EventScreen, OpensByItselfOnlyOnTheFirstCalendarsWithARewardWaiting) {
    EXPECT_EQ(UIManager::FindMade<EventGroup>(), nullptr) << "made only when it is first wanted";
    Announce(-1);
    EXPECT_TRUE(Screen().IsOpened()) << "the returner's day waits";
    EXPECT_EQ(Screen().GetCurrenCategoryType(), CategoryType::Returner) << "the first calendar with a reward";
    EXPECT_EQ(EventSystem::Instance()->Badge.Count(), 1);
    Screen().Close();
    // The closing gets a frame of its own, so that the second record meets a screen that is
    // already shut.
    Frame::Step(0.1);
    Announce(2);
    EXPECT_FALSE(Screen().IsOpened()) << "later calendars only update the badge";
    EXPECT_EQ(EventSystem::Instance()->Badge.Count(), 2);
}

// A reward that waits while the screen cannot open (here it is shut again as it opens) still opens it later.
TEST_F(EventScreen, ARewardThatCouldNotOpenTheScreenOpensItNextTime) {
    Owner refusing;
    bool refuse = true;
    Screen().OnOpenSucceed.Add(&refusing, [&] {
        // The exchange yields true only once: the first opening is shut from inside its own
        // callback, and later ones stand.
        if (std::exchange(refuse, false)) Screen().Close();
    });
    Announce(-1);
    EXPECT_FALSE(Screen().IsOpened()) << "shut as it opened";
    // The same record again: an opening that did not last must not use up the one time the screen
    // may open by itself.
    Announce(-1);
    EXPECT_TRUE(Screen().IsOpened()) << "the reward still waits";
    EXPECT_EQ(Screen().GetCurrenCategoryType(), CategoryType::Returner);
}

TEST_F(EventScreen, ALinkPicksTheCalendarOfAKindWhateverItsCase) {
    Announce(-1);
    Screen().Close();
    Frame::Step(0.1);
    // The screen was last on the returner's calendar, so finding the monthly one shows that the
    // link chose it.
    UIUtility::OpenUri({}, "ui://Event?Tab=monthly");
    Frame::Step(0.1);
    EXPECT_TRUE(Screen().IsOpened());
    EXPECT_EQ(Screen().GetCurrenCategoryType(), CategoryType::Monthly);
    UIUtility::OpenUri({}, "ui://Event?Tab=nonsense");
    Frame::Step(0.1);
    EXPECT_EQ(Screen().GetCurrenCategoryType(), CategoryType::Monthly) << "no kind of that name changes nothing";
}

// A festival with two missed days: the restore button is priced in the constants' currency, or in the attendance
// voucher while the wallet holds one; with no missed day it cannot be pressed.
TEST_F(EventScreen, TheRestoreButtonNeedsAMissedDayAndAsksAVoucherWhileOneIsHeld) {
    EXPECT_EQ(Screen().GetCurrenCategoryType(), CategoryType::Monthly) << "no calendar yet";
    // Lists a festival of four days with the first taken and no reward waiting. With nothing to
    // open the screen by itself, the link has to do it.
    const auto festival = [](int restorableDays) {
        Messages::TodayAttendanceRewards today;
        today.Rewards[CategoryType::Event1] = {.RewardNumber = -1, .RestorableDays = restorableDays};
        EventSystem::Instance()->OnTodayAttendanceRewards(today);
        Messages::AttendanceRewards days{.Category = CategoryType::Event1};
        for (int day = 0; day < 4; ++day) days.Rewards.push_back({.Rewarded = day == 0, .ItemCount = 1});
        // The day's record goes in first, as it is what lists the calendar; it names Event1 alone,
        // so the front calendar is that one.
        EventSystem::Instance()->Calendars()->front()->OnAttendanceRewards(days);
        UIUtility::OpenUri({}, "ui://Event?Tab=Event");
        Frame::Step(0.1);
    };
    const auto restore = [] {
        return Screen().GetNode()->Find("Content/Event/Board/Foot/Restore")->Get<SelectableButton>();
    };
    const std::string caption = L10N::T::_("재출석");

    festival(2);
    ASSERT_TRUE(Screen().IsOpened());
    EXPECT_EQ(Screen().GetCurrenCategoryType(), CategoryType::Event1);
    EXPECT_FALSE(restore()->IsDisabled());
    const auto cost = Yaml::Constants::Instance()->Attendance.RestoreCost;
    EXPECT_EQ(restore()->GetText(), CurrencyText::ToCurrencyButtonText(caption, cost.Amount, cost.Currency));

    // The wallet below carries this same id, which makes it the player's own.
    GameManager::PlayerId = "attender";
    Connections::Frontend().Handle(Messages::WalletUpdated{
        .EntityId = "attender", .Wallet = {.Vouchers = {{.VoucherId = "voucher_event_attendance", .Count = 1}}}});
    Frame::Step(0.1);
    // The caption has to change on the wallet's message alone, with the screen left open and no
    // new record sent.
    EXPECT_EQ(restore()->GetText(), CurrencyText::ToVoucherButtonText(caption, 1, "voucher_event_attendance"));

    // The voucher is still held here, so only the lack of a missed day can disable the button.
    festival(-1);
    EXPECT_TRUE(restore()->IsDisabled()) << "no missed day to attend again";
}

TEST_F(EventScreen, EachCalendarsTabShowsThePictureOfItsKind) {
    Announce(-1);
    auto* tabs = Screen().GetNode()->GetInChildren<IconTabList>();
    ASSERT_NE(tabs, nullptr);
    // The monthly calendar has no reward waiting but still gets its tab, ahead of the returner's.
    ASSERT_EQ(tabs->Count(), 2);
    std::vector<std::string> icons;
    for (int index = 0; index < tabs->Count(); ++index) {
        const Node* icon = tabs->Get(index)->GetNode()->FindDescendant("Icon");
        ASSERT_NE(icon, nullptr);
        icons.push_back(icon->Get<UISprite>()->GetSpriteName());
    }
    EXPECT_THAT(icons, testing::ElementsAre("icon_event_calendar", "icon_event_returner"))
        << "a tab with a caption alone shows an empty square over it";
}

namespace {

/// A returner's week whose first `taken` days are taken and whose next one waits.
std::shared_ptr<Logic::Events::Calendar> Week(int days, int taken) {
    // The number of days taken is also the zero-based index of the next one: Week(5, 2) has days 0
    // and 1 taken and day 2 waiting, while Week(9, 9) points past its last day, so none waits.
    auto calendar = std::make_shared<Logic::Events::Calendar>(
        CategoryType::Returner, Messages::TodayAttendanceReward{.RewardNumber = taken, .RestorableDays = -1});
    Messages::AttendanceRewards record{.Category = CategoryType::Returner};
    for (int day = 0; day < days; ++day) record.Rewards.push_back({.Rewarded = day < taken, .ItemCount = 1});
    calendar->OnAttendanceRewards(record);
    return calendar;
}

// Comparing all the label colours of two nodes shows that one is marked without fixing which label
// or which colour does it.
std::vector<Color> LabelColours(const CalendarNodeWidget& node) {
    std::vector<Color> colours;
    for (const UILabel* label : node.GetNode()->GetAllInChildren<UILabel>()) colours.push_back(label->GetColor());
    return colours;
}

} // namespace

// The week shows a node a day up to seven, the last of them marked, side by side across the calendar; the touch box
// that takes today's reward is there only while one waits.
TEST_F(EventScreen, TheReturnersWeekShowsItsDaysUpToSevenAndMarksTheLast) {
    Announce(-1);
    auto* week = Screen().GetNode()->GetInChildren<WeeklyCalendarWidget>();
    ASSERT_NE(week, nullptr);
    // Counts up from index 0 until the widget gives null, which it must do for a day that is not
    // shown.
    const auto shown = [week] {
        int count = 0;
        while (week->GetNodeWidget(count)) ++count;
        return count;
    };
    const auto touch = [week] { return week->GetNode()->FindDescendant("Touch")->FindDescendant("Area"); };

    week->Set(Week(5, 2));
    Frame::Step(0.1);
    EXPECT_EQ(shown(), 5) << "days six and seven have no reward";
    EXPECT_NE(LabelColours(*week->GetNodeWidget(4)), LabelColours(*week->GetNodeWidget(3))) << "the fifth is marked";
    EXPECT_TRUE(touch()->IsActiveSelf()) << "the third day waits";
    const int width = week->GetNode()->FindDescendant("Days")->Get<UIWidget>()->Width();
    // The width is shared out by the fixed number of days, not by the five shown, so a short week
    // keeps nodes of the usual size.
    EXPECT_EQ(week->GetNodeWidget(0)->GetNode()->Get<UIWidget>()->Width(), width / WeeklyCalendarWidget::Days);

    // The same widget is filled again with a longer week, so nodes hidden before must come back
    // and the mark must move from index 4 to index 6.
    week->Set(Week(9, 9));
    Frame::Step(0.1);
    EXPECT_EQ(shown(), 7);
    EXPECT_NE(LabelColours(*week->GetNodeWidget(6)), LabelColours(*week->GetNodeWidget(5))) << "the seventh is marked";
    EXPECT_FALSE(touch()->IsActiveSelf()) << "every day taken";
}

} // namespace Tarvish::Testing
