#include "logic/minigames/PunchingLeaderboardSystem.h"

#include "actors/player/PlayerInfo.h"

#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/social/PlayerInfoManager.h"
#include "net/Connections.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

class PunchingBoards : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        Yaml::Util::Loader::Load();
        LogIn();
    }
};

TEST_F(PunchingBoards, BoardsAreKeptOnceEveryListedPlayerIsKnown) {
    auto& boards = *PunchingLeaderboardSystem::Instance();
    using Category = PunchingLeaderboardSystem::Category;
    EXPECT_TRUE(boards.GetLeaderboard(Category::Global).empty());
    EXPECT_FALSE(boards.MyScore);
    Gateway.Answer("/players/a", R"({"entity_id": "a", "name": "Abby", "freq": 1})");
    bool known = false;
    boards.LeaderboardsUpdated.Add(
        this, [&] { known = PlayerInfoManager::Instance()->GetCachedPlayerInfoOrEmpty("a")->Valid; });
    Server->Push(
        Messages::PunchMachineLeaderboards{.RegionTotalLeaderboard = {.Contents = {{.UserId = "a", .Damage = 900}}},
                                           .MyScore = Messages::LeaderboardContent{.UserId = "player", .Damage = 10}});
    EXPECT_TRUE(boards.GetLeaderboard(Category::Region).empty()) << "not before the players are known";
    ASSERT_TRUE(RunUntil([&] { return known; }, 0.02));
    EXPECT_EQ(boards.GetLeaderboard(Category::Region).size(), 1u);
    EXPECT_TRUE(boards.GetLeaderboard(Category::Recently).empty());
    ASSERT_TRUE(boards.MyScore);
    EXPECT_EQ(boards.MyScore->Damage, 10);
}

} // namespace
} // namespace Tarvish::Testing
