/*
 * Takes the client through whole sessions against a scripted server and checks where each one ends
 * and which reason the player is left with. A test logs in, makes the server refuse, disconnect,
 * fall silent or vanish, and lets time run until the client is ready again or back at the title.
 * TallySystem writes down the manager's events as letters, so that their order can be compared as
 * one string. That string and much of the manager's state are static and outlast a session, which
 * is why tests clear them before the part they look at and make a new server before they log in
 * again. The command line's parsing is tested on its own at the end.
 */
#include "app/GameManager.h"
#include "app/GameSystem.h"
#include "app/LaunchOptions.h"
#include "app/platform/Platform.h"
#include "app/platform/VexaCountry.h"
#include "engine/base/Time.h"
#include "net/Connections.h"
#include "net/messages/progression/Statistics.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/OwnNetwork.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using Testing::GameSession;
using Testing::HasOwnNetwork;
using Testing::PulledCable;
using Testing::RunFor;
using Testing::RunUntil;

// Stands in for any game system. A return to the title replaces the instance, so what must outlive
// it is static and what must start afresh is a plain member.
class TallySystem : public GameSystem<TallySystem> {
    COMPONENT(TallySystem, GameSystem)
public:
    /// One letter for each thing that any instance has heard.
    static inline std::string Heard;
    // Counts for this instance alone: 1 after the login, 2 once a reconnect has run through, 0 in
    // the instance made for the next session.
    int Readies = 0;

private:
    void OnAwake() override {
        GameManager& manager = *GameManager::Instance();
        manager.WelcomeReceived.Add(this, [] { Heard += 'w'; });
        manager.MainSceneLoaded.Add(this, [] { Heard += 'm'; });
        manager.PreReconnect.Add(this, [] { Heard += '<'; });
        manager.PostReconnect.Add(this, [] { Heard += '>'; });
        // Added twice on purpose: a ready must still write a single r, as the expected strings
        // below show.
        for (int twice = 0; twice < 2; ++twice) manager.AddOnReady(this, &TallySystem::OnReady);
    }

    void OnReady() {
        Heard += 'r';
        ++Readies;
    }
};
DEFINE_COMPONENT(TallySystem);

TEST_F(GameSession, TwentyVisitsLeaveOneManagerFreshSystemsAndNoDoubledHandler) {
    const GameManager* manager = GameManager::Instance();
    // Counted before the first login, inactive components included, so that anything a visit
    // leaves behind shows up in the comparison at the end.
    const std::size_t components = Scene::FindAll<Component>(Inactive::Include).size();
    int resets = 0;
    GameManager::Reset.Add(this, [&] { ++resets; });

    for (int visit = 0; visit < 20; ++visit) {
        TallySystem::Heard.clear();
        // Added again for each visit. If Ready kept its handlers from one session to the next, the
        // second visit would end in "xx".
        GameManager::Instance()->Ready.Add(this, [] { TallySystem::Heard += 'x'; });
        LogIn();
        // Welcome, main scene, the system's ready action, then the handler added from outside.
        ASSERT_EQ(TallySystem::Heard, "wmrx");
        // Held as a Ref to see the instance die: it must be empty once the title has been reached.
        const Ref<TallySystem> system = TallySystem::Instance();

        GameManager::Instance()->MoveToTitle();
        EXPECT_TRUE(GameManager::IsSceneClosing);
        AwaitScene("Title");
        ASSERT_FALSE(system || GameManager::IsSceneClosing || GameManager::IsReady);
        ASSERT_EQ(TallySystem::Instance()->Readies, 0);
        ASSERT_EQ(GameManager::SessionToken, "");
        // The next round logs in to a server of its own, with no answers or connections left from
        // this one.
        Server.emplace();
    }
    EXPECT_EQ(resets, 20);
    EXPECT_THAT(Scene::FindAll<GameManager>(), testing::ElementsAre(manager));
    EXPECT_EQ(Scene::FindAll<Component>(Inactive::Include).size(), components);
}

TEST_F(GameSession, ADroppedConnectionAuthenticatesAgainAndRerunsTheReadyActions) {
    LogIn();
    std::vector<std::string> tokens;
    // Set only after the login, so the list holds the reconnect's request alone. One entry,
    // "token", means that the client asked once and with the token of its session.
    Server->Answer<Messages::Auth>([&](const Messages::Auth& auth) {
        tokens.push_back(auth.SessionToken);
        return Server->Welcome;
    });
    TallySystem::Heard.clear();
    Server->Disconnect();
    ASSERT_TRUE(RunUntil([] { return TallySystem::Instance()->Readies == 2; }));
    // There is no m between the letters: a reconnect goes through the welcome and the ready
    // actions but does not load the main scene again.
    EXPECT_EQ(TallySystem::Heard, "<w>r");
    EXPECT_THAT(tokens, testing::ElementsAre("token"));
    EXPECT_TRUE(GameManager::IsMainScene());
}

// The island's screens hook into the systems as they are made: a reconnect keeps the very systems, and a remaking
// under live screens, which would leave their hooks on the old ones, is an error that fails a test or a journey.
TEST_F(GameSession, AReconnectKeepsTheSystemsAndARemakingUnderLiveScreensIsAnError) {
    LogIn();
    const Ref<TallySystem> system = TallySystem::Instance();
    Server->Disconnect();
    ASSERT_TRUE(RunUntil([] { return TallySystem::Instance()->Readies == 2; }));
    EXPECT_EQ(TallySystem::Instance().Get(), system.Get()) << "the same system after the reconnect";
    EXPECT_EQ(Testing::TakeErrors(), "");

    // The live screens are what turns the Reset on the next line into an error, since they hold
    // hooks into the systems it replaces.
    Testing::StartScreens({"messagebox/"});
    GameSystemUtil::Reset();
    EXPECT_THAT(Testing::TakeErrors(), testing::HasSubstr("made again under live screens"));
}

TEST_F(GameSession, ThreeFailedAttemptsReturnToTheTitleWithTheError) {
    LogIn();
    // Removing the server leaves nothing to come back to, whereas Disconnect only cuts the
    // connection and lets the next try succeed.
    Server.reset();
    const double lostAt = Time::Now();
    // The finer step of 0.05 keeps the moment of arrival exact enough for the time measured next.
    ASSERT_TRUE(RunUntil(GameManager::IsTitleScene, 0.05));
    EXPECT_NEAR(Time::Now() - lostAt, 10, 1);
    EXPECT_EQ(GameManager::LastEvictedMsg, "The connection to the server was lost.");
}

TEST_F(GameSession, AReconnectThatIsDroppedAgainStillGivesAReason) {
    LogIn();
    bool isAsked = false;
    Server->Answer<Messages::Auth>([&](const auto&) {
        isAsked = true;
        return Server->Welcome;
    });
    Server->Disconnect();
    // Waits until the client has asked to be let in again, so that the server vanishes in the
    // middle of the reconnect and not before it.
    ASSERT_TRUE(RunUntil([&] { return isAsked; }));
    Server.reset();
    AwaitScene("Title");
    EXPECT_EQ(GameManager::LastEvictedMsg, "The connection to the server was lost.");
}

// A host that closes its island says so; a host that is gone is not waited for beyond a visit's patience.
TEST_F(GameSession, AVisitEndsWithTheHostsWordOrWithItsPatience) {
    LogIn();
    GameManager::VisitsHost = true;
    TallySystem::Heard.clear();
    // The word must come before the cut: with it the client goes to the title at once, without it
    // the loss would start a reconnect and write "<".
    Server->Push(Messages::Evicted{Shared::System::EvictionReason::Maintenance});
    Server->Disconnect();
    AwaitScene("Title");
    EXPECT_EQ(GameManager::LastEvictedMsg, "The host closed the island.");
    EXPECT_EQ(TallySystem::Heard, "") << "no try to come back";

    GameManager::LastEvictedMsg.clear();
    Server.emplace();
    LogIn();
    GameManager::VisitsHost = true;
    Server.reset();
    const double lostAt = Time::Now();
    ASSERT_TRUE(RunUntil(GameManager::IsTitleScene, 0.05));
    // The extra second leaves room for the way to the title after the patience has run out.
    EXPECT_LT(Time::Now() - lostAt, GameManager::VisitPatienceSeconds + 1);
    EXPECT_EQ(GameManager::LastEvictedMsg, "The connection to the island's host was lost.");
}

// A cable pulled out for longer than three tries and plugged in again: the visit goes on trying for as long as its
// patience lasts, and the player stands on the host's island again.
TEST_F(GameSession, AVisitOutlastsACutLongerThanThreeTries) {
    // The cable can only be pulled in a network that belongs to the test, so elsewhere the test is
    // skipped.
    if (!HasOwnNetwork()) GTEST_SKIP() << "Needs tools/isolated";
    LogIn();
    GameManager::VisitsHost = true;
    TallySystem::Heard.clear();
    {
        // The host was heard last as the cable went, while the player had just asked for something.
        Server->Push(Messages::OK{});
        // The cable stays out for as long as this object lives; the end of the block plugs it in
        // again.
        PulledCable cable;
        const double cutAt = Time::Now();
        Connections::Frontend().Send(Messages::GetStatistics{}).Quiet();
        // 14 s is well past the 10 s or so after which an ordinary session gives up. Leaving the
        // main scene ends the wait early, so that the failure can tell when it happened.
        ASSERT_TRUE(RunUntil([&] { return Time::Now() - cutAt > 14 || !GameManager::IsMainScene(); }, 0.05));
        ASSERT_TRUE(GameManager::IsMainScene()) << "went home " << Time::Now() - cutAt << " s after the cut";
        ASSERT_EQ(TallySystem::Heard, "<") << "tries to come back";
    }
    // Waits for either outcome, so a visit that is given up fails at the next check instead of
    // using up the whole wait.
    ASSERT_TRUE(RunUntil([] { return GameManager::IsReady || GameManager::IsSceneClosing; }, 0.05));
    EXPECT_TRUE(GameManager::IsMainScene());
    EXPECT_EQ(TallySystem::Heard, "<w>r");
    EXPECT_EQ(GameManager::LastEvictedMsg, "");
}

// A host that stops answering, though its connection stays open, is given up on within the visit's patience, counted
// from when it was last heard: the connection and the try to come back alike.
TEST_F(GameSession, AHostThatFallsSilentIsLeftWithinTheVisitsPatience) {
    LogIn();
    GameManager::VisitsHost = true;
    // Nothing is disconnected here: the client has to notice by the silence alone that the host is
    // gone.
    Server->IsSilent = true;
    const double silentAt = Time::Now();
    ASSERT_TRUE(RunUntil(GameManager::IsTitleScene, 0.05));
    EXPECT_LT(Time::Now() - silentAt, GameManager::VisitPatienceSeconds + 1);
    EXPECT_EQ(GameManager::LastEvictedMsg, "The connection to the island's host was lost.");
}

TEST_F(GameSession, AReconnectToAnotherIslandIsAMove) {
    LogIn();
    // The login has already used the old Welcome; the changed one meets the client when it comes
    // back, and another region's id makes that a move. The message stays empty because a move is
    // no error.
    Server->Welcome.Region.Id = "elsewhere";
    Server->Disconnect();
    AwaitScene("Title");
    EXPECT_EQ(GameManager::Emigrated, GameManager::EmigratedType::Explore);
    EXPECT_EQ(GameManager::LastEvictedMsg, "");
}

TEST_F(GameSession, ARefusedReconnectShowsTheServersReason) {
    LogIn();
    Server->Answer<Messages::Auth>([](const auto&) { return Messages::Error{.Text = std::string("Expired")}; });
    Server->Disconnect();
    AwaitScene("Title");
    EXPECT_EQ(GameManager::LastEvictedMsg, "Expired");
}

// The island comes only after the server is ready: a refused or forgotten Ready would leave an empty world for good.
TEST_F(GameSession, AReadyThatIsRefusedOrUnansweredEndsTheSessionWithTheReason) {
    LogIn();
    // Replaced after the login, so the first Ready was accepted and it is the reconnect's that is
    // refused.
    Server->Answer<Messages::Ready>([](const auto&) { return Messages::Error{.Text = std::string("Full")}; });
    Server->Disconnect();
    AwaitScene("Title");
    EXPECT_EQ(GameManager::LastEvictedMsg, "Full");

    GameManager::LastEvictedMsg.clear();
    Server.emplace();
    LogIn();
    // The connection stays open and only the answer is missing, so the session ends by the
    // request's own time-out after ReplySeconds.
    Server->IsSilent = true;
    GameManager::Instance()->SendReady();
    const double askedAt = Time::Now();
    ASSERT_TRUE(RunUntil(GameManager::IsTitleScene, 0.05));
    EXPECT_NEAR(Time::Now() - askedAt, Network::Connection::ReplySeconds, 1);
    EXPECT_EQ(GameManager::LastEvictedMsg, "The server did not answer in time.");
}

// The Ready of a connection that was lost is answered by the reconnect, not by the time-out of the old request.
TEST_F(GameSession, AReadyLostWithItsConnectionDoesNotEndTheSession) {
    LogIn();
    Server->IsSilent = true;
    GameManager::Instance()->SendReady();
    // The server was silent just long enough to leave the Ready unanswered. It has to answer again
    // before the cut, or the reconnect would fail as well.
    Server->IsSilent = false;
    Server->Disconnect();
    ASSERT_TRUE(RunUntil([] { return GameManager::IsReady || GameManager::IsSceneClosing; }));
    // Being ready again is not the end of it: one more second gives the old request a chance to
    // end the session after all.
    RunFor(1);
    EXPECT_TRUE(GameManager::IsMainScene());
    EXPECT_TRUE(GameManager::IsReady);
    EXPECT_EQ(GameManager::LastEvictedMsg, "");
}

TEST_F(GameSession, EvictionAndEmigrationLeadToTheTitleWithoutReconnecting) {
    Platform::Install(std::make_unique<Platform_Android>());
    LogIn();
    TallySystem::Heard.clear();
    Server->Push(Messages::Evicted{Shared::System::EvictionReason::Duplication});
    Server->Disconnect();
    AwaitScene("Title");
    EXPECT_EQ(GameManager::LastEvictedMsg, "This account has logged in on another device.\nTap the screen to retry.");
    EXPECT_EQ(TallySystem::Heard, "");

    Server.emplace();
    LogIn();
    // No disconnect follows, unlike with the eviction above: this message alone takes the client
    // to the title, and its teleport type decides the value of Emigrated.
    Server->Push(Messages::Emigrated{Shared::Teleport::TeleportType::Season2});
    AwaitScene("Title");
    EXPECT_EQ(GameManager::Emigrated, GameManager::EmigratedType::ToWarpRush);
}

TEST_F(GameSession, KeepsTheCodesOfTheLastTenErrors) {
    std::vector<std::string> texts{"오류코드: FIRST0", "실패. 오류코드: E00123!", "오류코드: A7"};
    // Eleven texts for ten places: the first, with FIRST0, is pushed out. Of the ten that stay,
    // eight have no code and add nothing to the list, and the other two keep the order in which
    // they came.
    texts.resize(11, "no code");
    for (const std::string& text : texts) Connections::Frontend().Handle(Messages::Error{.Text = text});
    EXPECT_EQ(GameManager::Instance()->GetLastErrors(), "(E00123, A7)\n");
}

TEST(LaunchOptions, ReadsTheCommandLineAndRefusesWhatItDoesNotKnow) {
    using Arguments = std::vector<std::string_view>;
    // A repeated --cluster adds to the list. Its value is split at the first equals sign, so the
    // one inside the second address stays part of that address.
    const auto options = LaunchOptions::Parse(Arguments{"--interface", "mobile", "--size", "720x1280", "--data-dir",
                                                        "x", "--cluster", "test=http://127.0.0.1:8190", "--cluster",
                                                        "b=https://b.example/x=y", "--country", "Japan"});
    EXPECT_TRUE(options.UseMobileInterface);
    EXPECT_EQ(options.Country, VexaCountry::Japan);
    // A country may be given by its number as well as by its name.
    EXPECT_EQ(LaunchOptions::Parse(Arguments{"--country", "410"}).Country, VexaCountry::Korea);
    EXPECT_EQ(options.WindowSize, (Screen::Resolution{720, 1280}));
    EXPECT_EQ(options.DataFolder, "x");
    using Cluster = std::pair<std::string, std::string>;
    EXPECT_THAT(options.Clusters,
                testing::ElementsAre(Cluster{"test", "http://127.0.0.1:8190"}, Cluster{"b", "https://b.example/x=y"}));
    // Among these are an option without its value, values and an option that are not known, and
    // clusters that lack the equals sign, the name or a web address. Each must throw and not fall
    // back to a default.
    for (const Arguments& wrong : {Arguments{"--data-dir"},
                                   {"--interface", "tv"},
                                   {"--size", "9x9"},
                                   {"--locale", "xx"},
                                   {"-x"},
                                   {"--cluster", "test"},
                                   {"--cluster", "=http://a"},
                                   {"--cluster", "a=file:///x"},
                                   {"--country", "Atlantis"},
                                   {"--country", "999"},
                                   {"--country", "ETC"}}) {
        EXPECT_THROW(LaunchOptions::Parse(wrong), std::invalid_argument) << wrong.front();
    }
}

} // namespace
} // namespace Tarvish
