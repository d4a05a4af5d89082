#include "logic/notices/NoticeSystem.h"
#include "app/Preferences.h"
#include "support/client/GameSession.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using State = NoticeSystem::NoticeState;

class Notices : public GameSession {};

TEST_F(Notices, ANewNoticeLightsTheBadgeUntilThisDeviceOpensIt) {
    LogIn();
    NoticeSystem& notices = *NoticeSystem::Instance();
    int updates = 0;
    notices.StateUpdated.Add(this, [&] { ++updates; });
    notices.UpdateNotice({});
    EXPECT_EQ(notices.State(), State::None);
    EXPECT_EQ(updates, 0);
    notices.SetRead();
    EXPECT_EQ(Preferences::GetString(NoticeSystem::LastReadNoticeKey), "") << "Nothing to read, nothing written";

    notices.UpdateNotice({.Url = "https://notices.test/7"});
    EXPECT_EQ(notices.State(), State::New);
    EXPECT_EQ(notices.GetNotification()->Count(), 1);
    notices.SetRead();
    EXPECT_EQ(notices.State(), State::Read);
    EXPECT_EQ(notices.GetNotification()->Count(), 0);
    EXPECT_EQ(updates, 2);

    notices.UpdateNotice({.Url = "https://notices.test/7"});
    EXPECT_EQ(notices.State(), State::Read) << "The device remembers the notice it opened";
    notices.UpdateNotice({.Url = "https://notices.test/8"});
    EXPECT_EQ(notices.State(), State::New);
}

} // namespace
} // namespace Tarvish::Testing
