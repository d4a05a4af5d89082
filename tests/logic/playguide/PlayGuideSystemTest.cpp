#include "logic/playguide/PlayGuideSystem.h"

#include "app/GameManager.h"
#include "core/json/Json.h"
#include "logic/playguide/ToDoListSystem.h"
#include "net/messages/structures/Storage.h"
#include "support/client/GameSession.h"

#include <gmock/gmock.h>

namespace Tarvish::Logic::PlayGuide {
namespace {

using testing::ElementsAre;

class SavedWorldGuide : public Testing::GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        GameManager::ClusterMode = ClusterMode::Offline;
        LogIn();
    }
    void TearDown() override {
        GameManager::ClusterMode = ClusterMode::Online;
        GameSession::TearDown();
    }

    /// Loads the saved world's guide over a stored record of the normal flow.
    PlayGuideSystem& LoadWith(std::vector<std::string> passed) {
        GuideStorageData record;
        record.CompletedEvents["normal_flow"] = std::move(passed);
        OrderedMap<std::string, Bytes> stored;
        stored[PlayGuideSystem::StorageKey(GuideRole::Offline)] = Json::WriteToBytes(record);
        PlayGuideSystem& guide = *PlayGuideSystem::Instance();
        guide.Initialize(GuideRole::Rural, stored, false);
        return guide;
    }
};

TEST_F(SavedWorldGuide, ResumesTheFlowOnTheEventThePlayerWasOn) {
    PlayGuideSystem& guide = LoadWith({"offline_welcome", "offline_bag"});
    EXPECT_EQ(guide.CurrentRole(), GuideRole::Offline);
    EXPECT_EQ(guide.FindFlowStack("normal_flow")->GetCurrent(), "offline_bag");
    EXPECT_THAT(guide.CompletedEvents(), ElementsAre("offline_welcome"));
    EXPECT_TRUE(guide.Enabled());
}

TEST_F(SavedWorldGuide, ARecordThatNoLongerFitsFinishesTheFlow) {
    PlayGuideSystem& guide = LoadWith({"offline_welcome", "a_step_that_went"});
    const auto stack = guide.FindFlowStack("normal_flow");
    EXPECT_TRUE(stack->Completed());
    EXPECT_EQ(stack->Recoder.GetFlows().front(), "offline_welcome");
    EXPECT_EQ(stack->Recoder.GetFlows().back(), "blank");
    EXPECT_TRUE(stack->Recoder.IsFinished());
}

TEST_F(SavedWorldGuide, AWelcomeTakesDownOnlyTheGuidesOwnCards) {
    PlayGuideSystem& guide = LoadWith({});
    auto other = std::make_shared<ToDoCollection>();
    other->SetKey("recipe");
    ToDoListSystem::Instance()->Add(other, true);
    const auto event = guide.FindEvent("offline_bag");
    ToDoListSystem::Instance()->Add(event->ToDoCollection, true);

    ASSERT_EQ(ToDoListSystem::Instance()->CollectionCount(), 2);
    LoadWith({});

    EXPECT_NE(ToDoListSystem::Instance()->FindCollection("recipe"), nullptr);
    EXPECT_EQ(ToDoListSystem::Instance()->FindCollection("offline_bag"), nullptr);
}

TEST_F(SavedWorldGuide, SavesWhereTheFlowHasGot) {
    PlayGuideSystem& guide = LoadWith({"offline_welcome"});
    guide.BeginFlow("normal_flow", true);
    EXPECT_EQ(guide.GetCurrentEvent()->Name, "offline_welcome");
    const auto welcome = guide.GetCurrentEvent();
    guide.CompleteEvent(welcome);
    guide.CompleteEvent(welcome);
    EXPECT_EQ(guide.GetCurrentEvent()->Name, "offline_bag") << "the second completion of one event moves nothing";
    const auto saved = Server->Expect<Messages::SetStorageItem>();
    EXPECT_EQ(saved.Key, "offline_guide_progress");
    const auto record = Json::Read<GuideStorageData>(saved.Value);
    ASSERT_TRUE(record);
    EXPECT_THAT(record->CompletedEvents.at("normal_flow"), ElementsAre("offline_welcome", "offline_bag"));
}

} // namespace
} // namespace Tarvish::Logic::PlayGuide
