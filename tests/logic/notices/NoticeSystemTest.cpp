#include "logic/notices/NoticeSystem.h"
#include "app/GameManager.h"
#include "app/Preferences.h"
#include "logic/explore/Region.h"
#include "logic/notices/WebEventSystem.h"
#include "logic/options/OptionSystem.h"
#include "net/messages/session/Options.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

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

TEST_F(Notices, EachIslandAsksForTheNoticeAndTheEventsUnlessItIsTheTutorialOrAnInstance) {
    using Shared::Region::Role;
    LogIn(ClusterMode::Online);
    Gateway.Answer("/notice", R"({"url": "https://notices.test/9"})");
    Gateway.Answer("/events", R"({"harvest": "https://events.test/harvest"})");
    OptionSystem::Instance()->SetValue(
        Messages::BoolOption{.Key = std::string(OptionSystem::WebEventEnabeldKey), .Value = true});
    const auto asked = [&](std::string_view path) {
        const auto requests = Gateway.Requests();
        return std::ranges::count(requests, path, &WebServer::Request::Path);
    };
    // Turning the option on asks for the events by itself.
    ASSERT_TRUE(RunUntil([&] { return asked("/events") == 1; }));
    const std::shared_ptr<const Region> before = GameManager::Region;
    struct Case {
        Role Island;
        bool Notice, Events;
    };
    for (const Case& island : {Case{Role::Rural, true, true}, Case{Role::Tutorial, false, true},
                               Case{Role::Instance, true, false}, Case{Role::Invalid, false, false}}) {
        const auto notices = asked("/notice"), events = asked("/events");
        GameManager::Region = std::make_shared<Region>(island.Island);
        GameManager::Instance()->ForceMainSceneLoadedPrologue();
        const auto done = [&] {
            return asked("/notice") == notices + island.Notice && asked("/events") == events + island.Events;
        };
        EXPECT_TRUE(RunUntil(done)) << EnumName(island.Island);
        // Long enough, in real time, for a request that should not go to have reached the gateway.
        const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        ASSERT_TRUE(RunUntil([&] { return std::chrono::steady_clock::now() > settled; }));
        EXPECT_TRUE(done()) << EnumName(island.Island) << ": nothing more asked for";
    }
    GameManager::Region = before;
    EXPECT_EQ(NoticeSystem::Instance()->State(), State::New) << "the answers reached the systems";
    EXPECT_TRUE(WebEventSystem::Instance()->HasEvent());
}

} // namespace
} // namespace Tarvish::Testing
