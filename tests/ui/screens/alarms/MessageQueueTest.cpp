#include "engine/scene/Frame.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/alarms/AlarmMessageWidget.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

/// The system messages' boxes that show, top first.
std::vector<AlarmMessageWidget*> Boxes() {
    std::vector<AlarmMessageWidget*> shown;
    for (AlarmMessageWidget* box : Named("Messages").GetAllInChildren<AlarmMessageWidget>())
        if (box->GetNode()->IsActive()) shown.push_back(box);
    return shown;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const AlarmMessageWidget* box : Boxes()) texts.push_back(box->Text);
    return texts;
}

/// Arrived on the island, under the arrival curtain, which lifts by itself after ten seconds.
class MessageQueue : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
        StartScreens({"alarms/", "curtains/"});
        UIManager::Alarm();
    }

    static void WaitForTheCurtain() {
        for (int frame = 0; frame < 400 && UIManager::IsLoadingCurtain(); ++frame) Frame::Step(0.05);
        ASSERT_FALSE(UIManager::IsLoadingCurtain());
    }
};

TEST_F(MessageQueue, MessagesWaitUnderTheCurtainAndThenStartOneAFrameAsFarAsRoomAllows) {
    for (const char* text : {"A", "B", "C", "D", "E"}) UIManager::SystemMsg(text, 60);
    RunFor(2);
    ASSERT_TRUE(UIManager::IsLoadingCurtain());
    EXPECT_THAT(Boxes(), testing::IsEmpty());
    WaitForTheCurtain();
    Frame::Step(0.05);
    EXPECT_THAT(Texts(), testing::ElementsAre("A"));
    Frame::Step(0.05);
    EXPECT_THAT(Texts(), testing::ElementsAre("A", "B"));
    Frame::Step(0.05);
    Frame::Step(0.05);
    EXPECT_THAT(Texts(), testing::ElementsAre("A", "B", "C")) << "three at most";
}

// A message that merges into a box keeps the box's first appearance, so a shorter duration than its age ends it on the
// next frame. A short text's box keeps its least width.
TEST_F(MessageQueue, AMergedMessageCountsFromTheBoxsFirstAppearance) {
    WaitForTheCurtain();
    UIManager::SystemMsg("Hi", 10);
    RunFor(2);
    ASSERT_THAT(Boxes(), testing::SizeIs(1));
    EXPECT_EQ(Boxes()[0]->Width(), 400);
    UIManager::SystemMsg("Hi", 1);
    EXPECT_THAT(Boxes(), testing::SizeIs(1)) << "the same box, set again";
    Frame::Step(0.05);
    EXPECT_THAT(Boxes(), testing::IsEmpty());
}

} // namespace
} // namespace Tarvish::Testing
