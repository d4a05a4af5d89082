/*
 * Checks that leaderboards sent by the server are published once their players are known, and that
 * a request which brings none is told as failed. The tests play the server: they push messages or
 * reply to requests, and run time forward where the system has to wait. LeaderboardsUpdated and
 * LeaderboardsFailed are the two events a listener hears.
 */
#include "logic/minigames/PunchingLeaderboardSystem.h"

#include "actors/player/PlayerInfo.h"
#include "actors/structures/Artifact.h"

#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "logic/social/PlayerInfoManager.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

class PunchingBoards : public GameSession {
protected:
    void SetUp() override {
        // This override replaces the base set-up, so it has to call it, and does so before the
        // login that relies on the session.
        GameSession::SetUp();
        Yaml::Util::Loader::Load();
        LogIn(ClusterMode::Online);
    }
};

TEST_F(PunchingBoards, BoardsAreKeptOnceEveryListedPlayerIsKnown) {
    auto& boards = *PunchingLeaderboardSystem::Instance();
    using Category = PunchingLeaderboardSystem::Category;
    EXPECT_TRUE(boards.GetLeaderboard(Category::Global).empty());
    EXPECT_FALSE(boards.MyScore);
    // The player's record is laid ready before the boards are pushed, because their arrival sets
    // off the lookup.
    Gateway.Answer("/players/a", R"({"entity_id": "a", "name": "Abby", "freq": 1})");
    bool known = false;
    // The cache is read at the moment of the event, so the flag turns true only if the player was
    // known before the boards were announced.
    boards.LeaderboardsUpdated.Add(
        this, [&] { known = PlayerInfoManager::Instance()->GetCachedPlayerInfoOrEmpty("a")->Valid; });
    Server->Push(
        Messages::PunchMachineLeaderboards{.RegionTotalLeaderboard = {.Contents = {{.UserId = "a", .Damage = 900}}},
                                           .MyScore = Messages::LeaderboardContent{.UserId = "player", .Damage = 10}});
    EXPECT_TRUE(boards.GetLeaderboard(Category::Region).empty()) << "not before the players are known";
    ASSERT_TRUE(RunUntil([&] { return known; }, 0.02));
    EXPECT_EQ(boards.GetLeaderboard(Category::Region).size(), 1u);
    // A board that the message leaves out stays empty.
    EXPECT_TRUE(boards.GetLeaderboard(Category::Recently).empty());
    ASSERT_TRUE(boards.MyScore);
    EXPECT_EQ(boards.MyScore->Damage, 10);
}

// The screen waits for the boards, which come to the connection's handler as the answer or by themselves: a refusal, or
// a request after which nothing came in time, tells it that they will not come.
TEST_F(PunchingBoards, BoardsThatAreRefusedOrUnansweredAreToldAsFailed) {
    auto& boards = *PunchingLeaderboardSystem::Instance();
    auto* machine = Node::Create("Machine")->Add<Artifact>();
    machine->EntityId = "machine";
    machine->WorldTile = {7, 8};
    int failures = 0;
    boards.LeaderboardsFailed.Add(this, [&] { ++failures; });
    boards.UpdateLeaderboards(*machine);
    const auto asked = Server->Expect<Messages::GetPunchMachineLeaderboard>();
    EXPECT_EQ(asked.EntityId, "machine");
    EXPECT_EQ(asked.Tile, (Point2{7, 8}));
    // The refusal is heard at once, with no time run in between.
    Server->Reply(asked, Messages::Error{.TypeName = "GetPunchMachineLeaderboard", .Text = "no"});
    EXPECT_EQ(failures, 1);
    // Taking the expected errors here leaves the last check of this test with later ones only.
    TakeErrors();

    boards.UpdateLeaderboards(*machine);
    Server->Expect<Messages::GetPunchMachineLeaderboard>();
    // One second beyond the connection's limit makes sure that the request has expired.
    RunFor(Network::Connection::ReplySeconds + 1);
    EXPECT_EQ(failures, 2) << "boards that are never answered must not leave the screen waiting";
    TakeErrors();

    // Boards that come as the answer, or as a record of their own before the time is up, end the wait.
    boards.UpdateLeaderboards(*machine);
    Server->Reply(Server->Expect<Messages::GetPunchMachineLeaderboard>(), Messages::PunchMachineLeaderboards{});
    boards.UpdateLeaderboards(*machine);
    Server->Expect<Messages::GetPunchMachineLeaderboard>();
    Server->Push(Messages::PunchMachineLeaderboards{});
    // By now the time of both requests is up, so a wait that had not ended would raise the count
    // to 3.
    RunFor(Network::Connection::ReplySeconds + 1);
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(TakeErrors(), "");
}

} // namespace
} // namespace Tarvish::Testing
