/*
 * Drives the tutorial island system with records pushed by a scripted server and checks the
 * session it keeps and the departure it sends back. A session update is handled at once, while a
 * departure needs frames to run before its request can be expected.
 */
#include "logic/tutorial/TutorialIslandSystem.h"
#include "app/GameManager.h"
#include "engine/scene/Scene.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/curtains/BlankLoadingCurtain.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/curtains/TeleportLoadingCurtain.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

class TutorialIsland : public GameSession {
protected:
    TutorialIslandSystem& System() { return *TutorialIslandSystem::Instance(); }

    // Delivers at once, so the client has handled the record when this returns and tests can check
    // without running frames.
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
    // "b" is picked because its player list holds the local id, though it comes second.
    EXPECT_TRUE(System().HasSession());
    EXPECT_EQ(System().TutorialSession.Materials.at("log"), 3);
    Push(Messages::TutorialBoatSessions{.Sessions = {{.SessionId = "a", .Players = {"someone"}}}});
    // A list without the player clears the session, and the update is raised with an empty record,
    // which explains the empty id in heard.
    EXPECT_FALSE(System().HasSession());
    EXPECT_TRUE(System().TutorialSession.SessionId.empty());
    EXPECT_THAT(heard, testing::ElementsAre("b", ""));
}

TEST_F(TutorialIsland, WithoutItsFlowThePlayerStillLeaves) {
    LogIn();
    Push(Messages::DepartTutorialReady{.TargetRegionId = "home", .EntryPointOffset = 2});
    RunFor(2);
    // The missing flow is logged, and taking the error here also keeps it from being left over.
    // The target and offset must reach the request unchanged.
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("depart_tutorial_flow"));
    const auto depart = Server->Expect<Messages::DepartTutorialFor>();
    EXPECT_EQ(depart.TargetRegionId, "home");
    EXPECT_EQ(depart.EntryPointOffset, 2);
}

// The departure waits under its curtain until the curtain covers the island; another curtain that takes its place as it
// comes up covers the departure as well, which goes all the same.
TEST_F(TutorialIsland, ACurtainShownOverTheDeparturesStillLetsThePlayerLeave) {
    LogIn();
    StartScreens({"curtains/"});
    RunFor(11);
    Push(Messages::DepartTutorialReady{.TargetRegionId = "home", .EntryPointOffset = 2});
    // Two frames bring the departure's curtain up but leave it waiting, which is the moment the
    // other curtain has to come in.
    RunFrames(2);
    (void)TakeErrors();
    ASSERT_TRUE(Scene::Find<BlankLoadingCurtain>()) << "the departure's curtain is up";
    UIManager::ShowLoadingCurtain<TeleportLoadingCurtain>();
    RunFor(2);
    EXPECT_EQ(Server->Expect<Messages::DepartTutorialFor>().TargetRegionId, "home");
}

} // namespace
} // namespace Tarvish::Testing
