// The speech bubbles over the speakers on the island: how long a line stays, one bubble a speaker whose newest line
// replaces the last, and the setting that turns them off.
#include "actors/character/ChatableBase.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "net/messages/social/Chat.h"
#include "render/camera/MainCamera.h"
#include "support/client/IslandSession.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChatBubble.h"
#include "ui/screens/chat/ChatBubbleGroup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

class ChatBubbles : public IslandSession {
protected:
    void SetUp() override {
        IslandSession::SetUp();
        LandPastTheCurtain();
        _visitor.emplace(Island->EnterAsVisitor("Friday"));
        Pass(1);
        _visitor->Take();
    }
    void TearDown() override {
        ChatBubbleGroup::On = true;
        _visitor.reset();
        IslandSession::TearDown();
    }

    void Say(const char* line) {
        _visitor->Send(Messages::SayInExclusiveChannel{
            .Message = {.EntityId = _visitor->EntityId, .Body = Messages::RadioTalk{line}},
            .ChannelType = Shared::Chat::ChannelType::Region});
    }

    /// The visitor's bubbles that show.
    std::vector<const ChatBubble*> Bubbles() const {
        std::vector<const ChatBubble*> shown;
        for (const ChatBubble* each : UIManager::FindScript<ChatBubbleGroup>()->ActiveBubbles())
            if (each->Id() == _visitor->EntityId && each->GetNode()->IsActive()) shown.push_back(each);
        return shown;
    }

    static std::string Words(const ChatBubble& bubble) {
        return bubble.GetNode()->Find("Box/Comment")->Get<UILabel>()->GetText();
    }

    PlayerBehavior& Visitor() {
        for (PlayerBehavior* player : PlayerManager::Instance()->GetPlayers())
            if (player->EntityId == _visitor->EntityId) return *player;
        throw std::runtime_error("no visitor");
    }

    /// Stands the visitor near the player where its point on the screen, from the screen's middle, suits; false when
    /// there is no such place.
    bool StandVisitorWhere(const std::function<bool(Vector2)>& suits) {
        Node* layer = UIManager::FindScript<ChatBubbleGroup>()->GetNode();
        const Vector3 start = Me().GetNode()->Position();
        for (float x = -3000; x <= 3000; x += 20) {
            for (float z = -2000; z <= 3000; z += 20) {
                Visitor().GetNode()->SetPosition(start + Vector3(x, 0, z));
                const Vector2 at(MainCamera::WorldToTesselPos(Visitor().GetChatableBase().ChatterPosition(), layer));
                if (suits(at)) {
                    Pass(0.1);
                    return true;
                }
            }
        }
        return false;
    }

    std::optional<IslandClient> _visitor;
};

// A line without a time of its own stays for the layer's five seconds; a second line within them takes the same
// bubble, and its five seconds run from the second line.
TEST_F(ChatBubbles, ALineStaysFiveSecondsAndTheNextOneTakesItsBubbleAndItsTime) {
    Say("Is anybody there?");
    Pass(0.5);
    ASSERT_EQ(Bubbles().size(), 1u);
    EXPECT_NE(Words(*Bubbles().front()).find("Is anybody there?"), std::string::npos);
    Pass(3);
    Say("Over here!");
    Pass(3);
    ASSERT_EQ(Bubbles().size(), 1u) << "one bubble for one speaker, still there six seconds after the first line";
    EXPECT_NE(Words(*Bubbles().front()).find("Over here!"), std::string::npos);
    EXPECT_EQ(Words(*Bubbles().front()).find("Is anybody there?"), std::string::npos);
    Pass(2.5);
    EXPECT_TRUE(Bubbles().empty()) << "gone five seconds after the second line";
}

TEST_F(ChatBubbles, WithTheSettingOffNoLineBubblesAndTurnedOnAgainTheyDo) {
    ChatBubbleGroup::On = false;
    Say("Can you see me?");
    Pass(0.5);
    EXPECT_TRUE(Bubbles().empty());
    ChatBubbleGroup::On = true;
    Say("And now?");
    Pass(0.5);
    ASSERT_EQ(Bubbles().size(), 1u);
    EXPECT_NE(Words(*Bubbles().front()).find("And now?"), std::string::npos);
}

// A speaker right of the middle, more sideways than high, has the bubble on its right; one at the right edge, where
// that does not fit, has it above.
TEST_F(ChatBubbles, ASpeakerRightOfTheMiddleHasItOnTheRightUnlessThatLeavesTheScreen) {
    const float ratio = static_cast<float>(UIManager::SafeHeight()) / static_cast<float>(UIManager::SafeWidth());
    ASSERT_TRUE(StandVisitorWhere([&](Vector2 at) {
        return at.x > 150 && at.x < 300 && std::abs(at.y) < at.x * ratio * 0.5f;
    })) << "no place right of the middle";
    Say("On my right?");
    Pass(0.5);
    ASSERT_EQ(Bubbles().size(), 1u);
    EXPECT_EQ(Bubbles().front()->MainPivot(), ChatBubble::TargetPivot::Right);

    const float edge = static_cast<float>(UIManager::SafeWidth()) / 2;
    ASSERT_TRUE(StandVisitorWhere([&](Vector2 at) {
        return at.x > edge - 40 && at.x < edge - 5 && std::abs(at.y) < 60;
    })) << "no place at the right edge";
    Say("And at the edge?");
    Pass(0.5);
    ASSERT_EQ(Bubbles().size(), 1u);
    EXPECT_EQ(Bubbles().front()->MainPivot(), ChatBubble::TargetPivot::Up);
}

// A speaker who walks off the screen keeps its bubble at the edge, with no arrow to point past it.
TEST_F(ChatBubbles, ASpeakerOffTheScreenHasItsBubbleHeldAtTheEdgeWithoutItsArrow) {
    const float edge = static_cast<float>(UIManager::SafeWidth()) / 2;
    ASSERT_TRUE(
        StandVisitorWhere([&](Vector2 at) { return at.x > edge - 60 && at.x < edge - 20 && std::abs(at.y) < 60; }));
    Say("Wait for me!");
    Pass(0.3);
    ASSERT_EQ(Bubbles().size(), 1u);
    const ChatBubble& bubble = *Bubbles().front();
    ASSERT_TRUE(StandVisitorWhere([&](Vector2 at) { return at.x > edge + 300 && std::abs(at.y) < 60; }));
    Pass(0.2);
    ASSERT_EQ(Bubbles().size(), 1u) << "the bubble stays while its time runs";
    Node* box = bubble.GetNode()->Find("Box");
    const float right = bubble.GetNode()->LocalPosition().x + box->Get<UIWidget>()->Width() / 2.0f;
    EXPECT_LE(right, edge) << "held inside the screen";
    EXPECT_GT(right, edge - 60) << "at its edge";
    EXPECT_FALSE(box->Find("Arrow")->IsActiveSelf());
}

// Another screen may show an icon over a speaker with no words: it shows, and given no time it stays until hidden.
// Words that are only an icon's tag say nothing, and show no bubble.
TEST_F(ChatBubbles, AnIconWithoutWordsShowsAndStaysUntilHiddenButAnIconTagAloneSaysNothing) {
    auto& group = *UIManager::FindScript<ChatBubbleGroup>();
    group.Show({.Character = &Visitor()}, "[icon=icon_make_alert]", {.Icon = "icon_unknown_player"}, 1.0f);
    Pass(0.2);
    EXPECT_TRUE(Bubbles().empty());

    group.Show({.Character = &Visitor()}, "", {.Icon = "icon_unknown_player", .AlwaysInScreen = false}, std::nullopt);
    Pass(0.2);
    ASSERT_EQ(Bubbles().size(), 1u);
    EXPECT_TRUE(Bubbles().front()->HasPortrait());
    EXPECT_FALSE(Bubbles().front()->AlwaysInScreen);
    Pass(8);
    EXPECT_EQ(Bubbles().size(), 1u) << "with no time of its own, it stays";
    group.Hide(_visitor->EntityId);
    Pass(0.1);
    EXPECT_TRUE(Bubbles().empty());
}

} // namespace
} // namespace Tarvish::Testing
