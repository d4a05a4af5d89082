/*
 * Checks friendships, requests, blocks and follows by playing the servers that the client talks
 * to. Server stands for the game server, which sends the Social records that the queries read;
 * Chat stands for the chat server, which decides on blocks and follows and is reached only after
 * LogInWithChat. A test either pushes a message and delivers it, or calls SocialSystem, takes the
 * request it sent with Expect and replies. What Expect has not taken can still turn up in
 * Unexpected, which is how the tests show that something was not sent.
 */
#include "net/messages/social/Friends.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/scene/Frame.h"
#include "logic/social/SocialSystem.h"
#include "net/Connections.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/progression/Tutorial.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Shared::Player::FriendType;

// One step is 0.05 seconds, so Frames(2) moves the game on by a tenth of a second.
void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame::Step(0.05);
}

class Friends : public GameSession {
protected:
    SocialSystem& Social() { return *SocialSystem::Instance(); }

    // The endpoint has to be set before TryConnect, which needs an address to dial. Await comes
    // last, so that a test starts with the chat connection made.
    void LogInWithChat() {
        LogIn();
        GameManager::ClusterMode = ClusterMode::Online;
        Social().SetEndpoints({{"127.0.0.1", Chat.Port()}});
        Social().ConnectionHelper().TryConnect();
        Chat.Await(Connections::Zevorazoro());
    }

    // Listens on a port of its own, which LogInWithChat gives the client as the only endpoint.
    ScriptedServer Chat;
};

TEST_F(Friends, QueriesReadTheLastRecordWhole) {
    LogIn();
    // Before a record has arrived the queries already answer: nobody is a friend, and the kind is
    // Invalid.
    EXPECT_FALSE(Social().IsFriend("a"));
    EXPECT_EQ(Social().GetFriendly("a"), FriendType::Invalid);
    int updates = 0;
    Social().SocialUpdated.Add(this, [&] { ++updates; });
    // Each list holds ids found in no other, so a query that read the wrong list would fail below.
    // The five lists arrive as one record and raise SocialUpdated once.
    Server->Push(Messages::Social{.FollowingEntityIds = {"f"},
                                  .FriendEntities = {{"a", FriendType::BestFriend}, {"b", FriendType::JustFriend}},
                                  .ReceivedFriendRequests = {"r"},
                                  .SentFriendRequests = {"s"},
                                  .BlockedEntityIds = {"x"}});
    Server->Deliver();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Social().GetFriendly("a"), FriendType::BestFriend);
    EXPECT_TRUE(Social().IsFriend("b"));
    EXPECT_FALSE(Social().IsFriend("c"));
    EXPECT_TRUE(Social().IsFollowing("f"));
    EXPECT_TRUE(Social().IsFriendRequested("r"));
    EXPECT_TRUE(Social().IsSentFriendRequested("s"));
    EXPECT_TRUE(Social().IsBlocked("x"));

    // A later record replaces the whole: nothing merges.
    Server->Push(Messages::Social{.FriendEntities = {{"c", FriendType::JustFriend}}});
    Server->Deliver();
    EXPECT_FALSE(Social().IsFriend("a"));
    EXPECT_FALSE(Social().IsBlocked("x"));
    EXPECT_TRUE(Social().IsFriend("c"));
}

// What waits on the kind of a friendship (a structure's rights, a visitor's take limit) is answered even when the
// server refuses to tell it, as no friendship.
TEST_F(Friends, TheKindOfAFriendshipIsAnsweredAndARefusalAnswersNoFriend) {
    LogIn();
    std::vector<FriendType> answers;
    // The answer is not kept: each call sends a request of its own, which is why the second one
    // can be refused after the first was answered.
    const auto ask = [&] {
        Social().GetMyFriendType(
            "a", {this, [&](const Messages::FriendType& reply) { answers.push_back(reply._FriendType); }});
    };
    ask();
    Server->Reply(Server->Expect<Messages::GetMyFriendType>(), Messages::FriendType{FriendType::BestFriend});
    ask();
    Server->Reply(Server->Expect<Messages::GetMyFriendType>(), Messages::Abort{});
    Frames(2);
    EXPECT_THAT(answers, testing::ElementsAre(FriendType::BestFriend, FriendType::Invalid));
}

TEST_F(Friends, ACancelledRequestThatWasAcceptedMeanwhileEndsInTheFailure) {
    LogIn();
    std::vector<std::string> outcome;
    // The server answers a cancellation with a full Social record, and the outcome is read from
    // that: if the id is among the friends by now, the failure callback runs, otherwise the
    // success callback. Exactly one of the two runs per call.
    Social().CancelFriendRequest("a", {this, [&] { outcome.push_back("cancelled"); }},
                                 {this, [&] { outcome.push_back("failed"); }});
    Server->Reply(Server->Expect<Messages::CancelFriendRequest>(),
                  Messages::Social{.FriendEntities = {{"a", FriendType::JustFriend}}});
    EXPECT_THAT(outcome, testing::ElementsAre("failed"));
    // The record in the reply also becomes the current state, without a separate GetSocial.
    EXPECT_TRUE(Social().IsFriend("a"));

    Social().CancelFriendRequest("b", {this, [&] { outcome.push_back("cancelled"); }},
                                 {this, [&] { outcome.push_back("failed"); }});
    // An empty record does not name b as a friend, so this cancellation counts as done.
    Server->Reply(Server->Expect<Messages::CancelFriendRequest>(), Messages::Social{});
    EXPECT_THAT(outcome, testing::ElementsAre("failed", "cancelled"));
}

TEST_F(Friends, AFailedAcceptFetchesTheListsAgainAndARequestRaisesAtOnce) {
    LogIn();
    bool accepted = false;
    Social().AcceptFriendRequest("gone", {this, [&] { accepted = true; }});
    // After the error the client asks for GetSocial by itself, since its lists may be out of date,
    // and the caller's callback does not run.
    Server->Reply(Server->Expect<Messages::AcceptFriendRequest>(), Messages::Error{.TypeName = "NotFound"});
    Server->Reply(Server->Expect<Messages::GetSocial>(), Messages::Social{});
    EXPECT_FALSE(accepted);

    std::vector<std::string> requested;
    Social().FriendRequested.Add(this, [&](const std::string& id) { requested.push_back(id); });
    Server->Push(Messages::FriendRequested{.EntityId = "n"});
    Server->Deliver();
    EXPECT_THAT(requested, testing::ElementsAre("n"));
    // The event carries the id at once, but the query reads the last record, which does not hold
    // the request until the GetSocial below is answered.
    EXPECT_FALSE(Social().IsFriendRequested("n"));
    Server->Reply(Server->Expect<Messages::GetSocial>(), Messages::Social{.ReceivedFriendRequests = {"n"}});
    EXPECT_TRUE(Social().IsFriendRequested("n"));
}

TEST_F(Friends, BlockingKicksSilentlyFirstAndFollowsSucceedOnlyOnTheChatServersYes) {
    LogInWithChat();
    int blocked = 0;
    // Two servers take part: the kick goes to the game server, the block itself to the chat
    // server. The callback runs on the chat server's OK, before the refreshed lists arrive.
    Social().Block("v", true, {this, [&] { ++blocked; }});
    const auto kick = Server->Expect<Messages::KickVisitor>();
    EXPECT_EQ(kick.EntityId, "v");
    EXPECT_TRUE(kick.Silent);
    Chat.Reply(Chat.Expect<Messages::Block>(), Messages::OK{});
    EXPECT_EQ(blocked, 1);
    Server->Reply(Server->Expect<Messages::GetSocial>(), Messages::Social{.BlockedEntityIds = {"v"}});
    EXPECT_TRUE(Social().IsBlocked("v"));

    Social().Block("v", false, {this, [&] { ++blocked; }});
    Chat.Reply(Chat.Expect<Messages::Unblock>(), Messages::OK{});
    EXPECT_EQ(blocked, 2);
    // Taking this request here keeps it out of the last check, which wants no GetSocial after a
    // failed follow.
    Server->Expect<Messages::GetSocial>();
    // The kick from the block was taken above, so one found here could only come from the
    // unblocking.
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("KickVisitor")));

    int followed = 0;
    Social().Follow("f", true, {this, [&] { ++followed; }});
    Chat.Reply(Chat.Expect<Messages::Follow>(), Messages::Error{.TypeName = "Full"});
    EXPECT_EQ(followed, 0);
    Frames(2);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("GetSocial")));
}

// The players who built the first raft with the local player are followed, each on the chat server, and the player is
// told how many; a list without any does nothing.
TEST_F(Friends, RaftColleaguesAreFollowedAndThePlayerIsToldHowMany) {
    LogInWithChat();
    StartScreens({"messagebox/", "curtains/"});
    UIManager::FindScript<LoadingCurtainGroup>()->SetVisible(false);
    MessageBox& box = *UIManager::GetMessageBox();

    Server->Push(Messages::FollowTutorialColleagues{});
    Server->Deliver();
    // The wait gives a box time to open; without it the check that none is shown would prove
    // little.
    RunFor(0.5);
    EXPECT_FALSE(box.IsShow());
    EXPECT_THAT(Chat.Unexpected(), testing::Not(testing::Contains("Follow")));

    Server->Push(Messages::FollowTutorialColleagues{.Colleagues = {"ana", "bo"}});
    Server->Deliver();
    EXPECT_EQ(Chat.Expect<Messages::Follow>().EntityId, "ana");
    EXPECT_EQ(Chat.Expect<Messages::Follow>().EntityId, "bo");
    RunFor(0.5);
    ASSERT_TRUE(box.IsShow());
    // The text of all labels is joined, so the check does not depend on which label carries the
    // message. Two colleagues make the {0} a 2.
    std::string shown;
    for (const UILabel* label : box.GetNode()->GetAllInChildren<UILabel>()) shown += label->GetText() + "\n";
    EXPECT_THAT(shown,
                testing::HasSubstr(L10N::T::_("같이 뗏목을 만들었던 {0}명의 플레이어들을 친구로 추가했습니다.", 2)));
}

} // namespace
} // namespace Tarvish::Testing
