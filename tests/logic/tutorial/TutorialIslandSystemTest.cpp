#include "logic/tutorial/TutorialIslandSystem.h"
#include "app/GameManager.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

class TutorialIsland : public GameSession {
protected:
    TutorialIslandSystem& System() { return *TutorialIslandSystem::Instance(); }

    void Push(Messages::RecordView record) {
        Server->Push(record);
        Server->Deliver();
    }
};

TEST_F(TutorialIsland, TheSessionIsTheOneThatListsThePlayer) {
    LogIn();
    std::vector<std::string> heard;
    System().TutorialSessionUpdated.Add(
        this, [&](const Messages::TutorialSession& session) { heard.push_back(session.SessionId); });
    Push(Messages::TutorialBoatSessions{
        .Sessions = {{.SessionId = "a", .Players = {"someone"}},
                     {.SessionId = "b", .Players = {"x", GameManager::PlayerId}, .Materials = {{"log", 3}}}}});
    EXPECT_TRUE(System().HasSession());
    EXPECT_EQ(System().TutorialSession.Materials.at("log"), 3);
    Push(Messages::TutorialBoatSessions{.Sessions = {{.SessionId = "a", .Players = {"someone"}}}});
    EXPECT_FALSE(System().HasSession());
    EXPECT_TRUE(System().TutorialSession.SessionId.empty());
    EXPECT_THAT(heard, testing::ElementsAre("b", ""));
}

TEST_F(TutorialIsland, WithoutItsFlowThePlayerStillLeaves) {
    LogIn();
    Push(Messages::DepartTutorialReady{.TargetRegionId = "home", .EntryPointOffset = 2});
    RunFor(2);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("depart_tutorial_flow"));
    const auto depart = Server->Expect<Messages::DepartTutorialFor>();
    EXPECT_EQ(depart.TargetRegionId, "home");
    EXPECT_EQ(depart.EntryPointOffset, 2);
}

} // namespace
} // namespace Tarvish::Testing
