#include "logic/social/PlayerInfoManager.h"
#include "actors/player/PlayerInfo.h"
#include "app/GameManager.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"
#include "logic/explore/Region.h"
#include "support/client/GameSession.h"
#include "support/client/IslandSession.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace Tarvish::Testing {
namespace {

class PlayerCache : public GameSession {
protected:
    PlayerInfoManager& Cache() { return *PlayerInfoManager::Instance(); }

    /// Frames until the condition holds, giving the gateway time to answer.
    void Until(const std::function<bool()>& condition) { ASSERT_TRUE(RunUntil(condition, 0.02)); }

    int Asked(std::string_view path) const {
        const auto requests = Gateway.Requests();
        return static_cast<int>(std::ranges::count_if(requests, [&](const auto& r) { return r.Path == path; }));
    }
};

TEST_F(PlayerCache, AFailedFetchIsAskedAgainWhileAnswersAreSharedAndKept) {
    LogIn(ClusterMode::Online);
    PlayerInfoManager::Info first;
    Cache().RequestPlayerInfo("a", {this, [&](const PlayerInfoManager::Info& info) { first = info; }});
    Until([&] { return first != nullptr; });
    EXPECT_FALSE(first->Valid);

    Gateway.Answer("/players/a", R"({"entity_id": "a", "name": "Abc", "freq": 42})");
    PlayerInfoManager::Info second, third;
    std::optional<std::string> answering;
    Cache().RequestPlayerInfo("a", {this, [&](const PlayerInfoManager::Info& info) {
                                        second = info;
                                        answering = Cache().CurrentKey();
                                    }});
    Cache().RequestPlayerInfo("a", {this, [&](const PlayerInfoManager::Info& info) { third = info; }});
    Until([&] { return second && third; });
    EXPECT_TRUE(second->Valid);
    EXPECT_EQ(second->Name, "Abc");
    EXPECT_EQ(answering, "a");
    EXPECT_EQ(second, third);
    EXPECT_EQ(Asked("/players/a"), 2);
    EXPECT_EQ(Cache().CurrentKey(), std::nullopt) << "the key is told only while its answer is handed out";

    // Kept now; a refresh updates the object that holders have.
    PlayerInfoManager::Info kept;
    Cache().RequestPlayerInfo("a", {this, [&](const PlayerInfoManager::Info& info) { kept = info; }});
    EXPECT_EQ(kept, second);
    Gateway.Answer("/players/a", R"({"entity_id": "a", "name": "Abby", "freq": 42})");
    PlayerInfoManager::Info refreshed;
    Cache().RequestNewPlayerInfo("a", {this, [&](const PlayerInfoManager::Info& info) { refreshed = info; }});
    Until([&] { return refreshed != nullptr; });
    EXPECT_EQ(refreshed, second);
    EXPECT_EQ(second->Name, "Abby");

    // The character not made yet is nobody, and nobody is asked about it.
    PlayerInfoManager::Info placeholder;
    Cache().RequestPlayerInfo("1000", {this, [&](const PlayerInfoManager::Info& info) { placeholder = info; }});
    EXPECT_EQ(placeholder, PlayerInfoManager::EmptyPlayer());
    EXPECT_EQ(Asked("/players/1000"), 0);
}

TEST_F(PlayerCache, StatusesAskedInOneFrameGoInOneRequestAndAreKeptForAMinute) {
    LogIn(ClusterMode::Online);
    Gateway.Answer("/online_statuses", R"({"a": {"online": true}, "b": {"online": false, "disconnected_at": 5}})");
    std::vector<std::pair<std::string, bool>> answers;
    for (const char* id : {"a", "b", "c"})
        Cache().GetPlayerConnected(id, {this, [&answers, id](const PlayerConnected& connected) {
                                            answers.emplace_back(id, connected.Online);
                                        }});
    Until([&] { return answers.size() == 3; });
    EXPECT_THAT(answers, testing::ElementsAre(std::pair("a", true), std::pair("b", false), std::pair("c", false)));
    EXPECT_EQ(Asked("/online_statuses"), 1);

    bool mine = false, again = false;
    Cache().GetPlayerConnected(GameManager::PlayerId, {this, [&](const PlayerConnected& c) { mine = c.Online; }});
    Cache().GetPlayerConnected("a", {this, [&](const PlayerConnected& c) { again = c.Online; }});
    EXPECT_TRUE(mine);
    EXPECT_TRUE(again);
    EXPECT_EQ(Asked("/online_statuses"), 1);

    // Fresh for a minute after it came, not a moment longer.
    for (const auto [seconds, asked] : {std::pair{59.0, 1}, std::pair{1.0, 2}}) {
        Time::Advance(seconds);
        bool answered = false;
        Cache().GetPlayerConnected("b", {this, [&](const PlayerConnected&) { answered = true; }});
        Until([&] { return answered; });
        EXPECT_EQ(Asked("/online_statuses"), asked) << "after " << seconds << " s more";
    }
}

// Each status request answers those who asked for it: a status asked while an earlier request is out is not in that
// request's answer, and would read as offline there.
TEST_F(PlayerCache, AStatusAskedDuringAnotherRequestWaitsForItsOwnAnswer) {
    LogIn(ClusterMode::Online);
    Gateway.Answer("/online_statuses", R"({"a": {"online": true}})");
    Gateway.Hold("/online_statuses");
    std::optional<bool> a, b;
    Cache().GetPlayerConnected("a", {this, [&](const PlayerConnected& c) { a = c.Online; }});
    Until([&] { return Asked("/online_statuses") == 1; });
    Gateway.Release("/online_statuses");
    // The first answer is on its way before the second player is asked about.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Gateway.Answer("/online_statuses", R"({"b": {"online": true}})");
    Cache().GetPlayerConnected("b", {this, [&](const PlayerConnected& c) { b = c.Online; }});
    Until([&] { return a && b; });
    EXPECT_TRUE(*a);
    EXPECT_TRUE(*b) << "answered by the request that asked for it";
    EXPECT_EQ(Asked("/online_statuses"), 2);

    // Nobody asked about is nobody to wait for.
    bool answered = false;
    Cache().RequestPlayerInfos(
        {}, {this, [&](const std::vector<PlayerInfoManager::Info>& infos) { answered = infos.empty(); }});
    EXPECT_TRUE(answered) << "an empty list is answered at once";
}

// A local server keeps no profiles: its players are known by the figures that stand on its island, as they are now, and
// anyone else not at all.
class LocalPlayerCache : public IslandSession {};

TEST_F(LocalPlayerCache, APlayerOnTheIslandIsKnownByTheFigureThere) {
    Land();
    auto friday = MakeVisitor("Friday");
    friday.AppearPlayer.Level = 7;
    std::optional<IslandClient> visitor(std::in_place, *Island);
    visitor->LogIn(Island->OpenSession(&friday, "192.168.0.7"));
    const std::string id = visitor->EntityId;
    const auto ask = [&](const std::string& id) {
        PlayerInfoManager::Info answer;
        PlayerInfoManager::Instance()->RequestPlayerInfo(
            id, {this, [&](const PlayerInfoManager::Info& info) { answer = info; }});
        return answer;
    };
    ASSERT_TRUE(RunUntil([&] { return ask(id)->Valid; }));
    const auto known = ask(id);
    EXPECT_EQ(known->Name, "Friday");
    EXPECT_EQ(known->Level, 7);
    EXPECT_EQ(known->EntityId, id);
    EXPECT_EQ(known->RegionName(), GameManager::Region->ShownName()) << "the island where the visitor stands";
    EXPECT_FALSE(known->RegionName().empty());
    EXPECT_EQ(ask(GameManager::PlayerId)->Name, "Robin");

    // Answered at once, and not kept: once the visitor has gone, nobody of that id is known.
    visitor.reset();
    ASSERT_TRUE(RunUntil([&] { return !ask(id)->Valid; }));
    EXPECT_EQ(ask("someone-elsewhere"), PlayerInfoManager::EmptyPlayer());
}

} // namespace
} // namespace Tarvish::Testing
