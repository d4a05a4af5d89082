#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/events/EventSystem.h"
#include "net/messages/shop/Attendance.h"
#include "support/client/GameScreens.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/events/EventGroup.h"
#include "ui/toolkit/widgets/UISprite.h"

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
        EventGroup::ResetRewardCheck();
    }

    static EventGroup& Screen() { return *UIManager::FindScript<EventGroup>(); }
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
        if (std::exchange(refuse, false)) Screen().Close();
    });
    Announce(-1);
    EXPECT_FALSE(Screen().IsOpened()) << "shut as it opened";
    Announce(-1);
    EXPECT_TRUE(Screen().IsOpened()) << "the reward still waits";
    EXPECT_EQ(Screen().GetCurrenCategoryType(), CategoryType::Returner);
}

TEST_F(EventScreen, ALinkPicksTheCalendarOfAKindWhateverItsCase) {
    Announce(-1);
    Screen().Close();
    Frame::Step(0.1);
    UIUtility::OpenUri({}, "ui://Event?Tab=monthly");
    Frame::Step(0.1);
    EXPECT_TRUE(Screen().IsOpened());
    EXPECT_EQ(Screen().GetCurrenCategoryType(), CategoryType::Monthly);
    UIUtility::OpenUri({}, "ui://Event?Tab=nonsense");
    Frame::Step(0.1);
    EXPECT_EQ(Screen().GetCurrenCategoryType(), CategoryType::Monthly) << "no kind of that name changes nothing";
}

TEST_F(EventScreen, EachCalendarsTabShowsThePictureOfItsKind) {
    Announce(-1);
    auto* tabs = Screen().GetNode()->GetInChildren<IconTabList>();
    ASSERT_NE(tabs, nullptr);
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

} // namespace Tarvish::Testing
