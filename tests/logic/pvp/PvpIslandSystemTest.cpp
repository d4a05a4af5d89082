/*
 * Checks how the client follows an island battle through the server's messages on survivors,
 * start, deaths and finish. A start carries a server time and a leave comes after a delay, so the
 * tests let simulated time pass and then count calls or requests. The listeners for the start are
 * kept from one message to the next until a death drops them, which makes the order of messages
 * decisive.
 */
#include "logic/pvp/PvpIslandSystem.h"

#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "net/Connections.h"
#include "support/client/GameSession.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

class PvpIsland : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        Yaml::Util::Loader::Load();
        LogIn();
    }
    PvpIslandSystem& System() { return *PvpIslandSystem::Instance(); }
    // Runs whole steps of half a second, so Pass(3) makes six frames, and a length between two
    // steps is rounded up.
    void Pass(double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.5) Frame::Step(0.5);
    }
};

TEST_F(PvpIsland, KeepsTheFirstSurvivorCountAsTheTotal) {
    std::vector<int> told;
    System().PlayerCountUpdated.Add(this, [&](int count) { told.push_back(count); });
    // No total is known before the first status, which -1 stands for.
    EXPECT_EQ(System().TotalPlayerCount(), -1);
    Server->Push(Messages::S02PVPStatus{.RemainSurvivorCount = 30});
    Server->Push(Messages::S02PVPStatus{.RemainSurvivorCount = 12});
    EXPECT_EQ(System().TotalPlayerCount(), 30);
    EXPECT_THAT(told, testing::ElementsAre(30, 12));
}

TEST_F(PvpIsland, ABattleStartInThePastComesAtOnceAndOnlyToThoseWhoListenBeforeTheEnd) {
    int started = 0;
    System().BattleStarted.Add(this, [&] { ++started; });
    Server->Push(Messages::S02PVPStart{.GameStartAt = Connections::Frontend().GetPredictedServerTime() - 10});
    EXPECT_EQ(started, 1);

    // Listens anew, so that the count would rise if the start after the death still reached
    // anyone.
    System().BattleStarted.Add(this, [&] { ++started; });
    Server->Push(Messages::S02PVPDead{.VictimName = "Robin"});
    Server->Push(Messages::S02PVPStart{.GameStartAt = Connections::Frontend().GetPredictedServerTime() - 10});
    EXPECT_EQ(started, 1) << "the death dropped the listeners";
}

TEST_F(PvpIsland, TheListenersOfTheBattleStayForTheNextStartRecord) {
    int started = 0;
    System().BattleStarted.Add(this, [&] { ++started; });
    const double now = Connections::Frontend().GetPredictedServerTime();
    Server->Push(Messages::S02PVPStart{.GameStartAt = now + 2});
    EXPECT_TRUE(System().BattleStarted.HasSubscribers());
    // Both starts lie two seconds ahead, so the three seconds that follow cover them both, and the
    // one listener is called twice.
    Server->Push(Messages::S02PVPStart{.GameStartAt = now + 2});
    Pass(3);
    EXPECT_EQ(started, 2) << "each start record schedules the battle for those who listen";

    Server->Push(Messages::S02PVPStart{.GameStartAt = Connections::Frontend().GetPredictedServerTime() + 2});
    // Here the start comes before the death. The battle was scheduled while the listener was still
    // there, so its call goes through and the count rises from 2 to 3.
    Server->Push(Messages::S02PVPDead{.VictimName = "Robin"});
    Pass(3);
    EXPECT_EQ(started, 3) << "a death keeps the battle that was already on its way";
}

TEST_F(PvpIsland, EachEndSendsItsOwnLeaveTwentyFiveSecondsLater) {
    Server->Push(Messages::S02PVPDead{.VictimName = "Robin"});
    Server->Push(Messages::S02PVPFinish{.WinnerKillCount = 1});
    // At 24 seconds neither leave is due, and at 26 both are. Each Expect takes one request, so
    // the two lines below need two of them.
    Pass(24);
    EXPECT_EQ(std::ranges::count(Server->Unexpected(), "S02Leave"), 0);
    Pass(2);
    Server->Expect<Messages::S02Leave>();
    Server->Expect<Messages::S02Leave>();
}

} // namespace
} // namespace Tarvish::Testing
