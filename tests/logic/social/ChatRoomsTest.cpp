/*
 * Plays a chat server against the social system and checks rooms, merged history, channel
 * stepping, stored settings and what becomes of a line that was said. Two scripted servers take
 * part: the session's Server for the game and Chat for the chat, which has a login of its own
 * after the game's. A test then pushes or expects messages on Chat, steps frames so that they are
 * handled, and reads rooms and lines back from SocialSystem. Frame::Step advances the time, which
 * lets a test pass a reply limit in one call.
 */
#include "app/GameManager.h"
#include "engine/scene/Frame.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/Conversation.h"
#include "logic/social/SocialSystem.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/session/Replies.h"
#include "net/messages/session/Session.h"
#include "net/messages/social/Chat.h"
#include "net/messages/structures/Storage.h"
#include "support/client/GameSession.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Logic::Social::ChatFilterType;
using Logic::Social::ChatStruct;
using Shared::Chat::ChannelType;
using State = ZevorazoroConnectionHelper::ConnectState;

// Steps the game by count frames of 0.05 seconds, so Frames(2) is a tenth of a second. Messages
// from the servers are handled during such steps, so a check that follows a Push needs at least
// one.
void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame::Step(0.05);
}

// Builds a line of plain talk. Its time, and not the order of arrival, decides its place in the
// history.
Messages::Message_ Line(std::string speaker, std::string text, double time) {
    return {.EntityId = std::move(speaker), .Time = time, .Body = Messages::RadioTalk{std::move(text)}};
}

// Adds a chat server to the game session. A test calls LogIn first and then LogInToChat if it
// needs the chat connection; the local island test stays without it.
class ChatServer : public GameSession {
protected:
    SocialSystem& Social() { return *SocialSystem::Instance(); }

    /// After the game server's login, logs in to a chat server of its own, which answers with these rooms.
    void LogInToChat(std::vector<Messages::Conversation> rooms) {
        // The mode decides whether there is a chat connection: with Offline, as the local island
        // test shows, none is even attempted.
        GameManager::ClusterMode = ClusterMode::Online;
        Social().SetEndpoints({{"127.0.0.1", Chat.Port()}});
        Social().ConnectionHelper().TryConnect();
        Chat.Await(Connections::Zevorazoro());
        Tune(std::move(rooms));
    }

    // Answers one chat login. The helper needs some frames to reach Authenticating, so the loop
    // steps up to 200 of them, 10 seconds of game time, and stops once the state is there. This
    // half stands alone because a second login, after a refused one, needs it without a new
    // TryConnect.
    void Tune(std::vector<Messages::Conversation> rooms) {
        for (int i = 0; i < 200 && Social().ConnectionHelper().State != State::Authenticating; ++i) Frames(1);
        Chat.Reply(Chat.Expect<Messages::Tune>(), Messages::Conversations{std::move(rooms)});
        Frames(2);
    }

    ScriptedServer Chat;
};

TEST_F(ChatServer, TheLoginKeepsTheRoomsAndFiveWholeHistories) {
    LogIn();
    LogInToChat({{.Id = "room",
                  .Messages = {Line("abc", "one", 10), Line(GameManager::PlayerId, "mine", 11), Line("abc", "two", 12)},
                  .EntityIds = {GameManager::PlayerId, "abc"},
                  .Notification = true}});
    ASSERT_TRUE(Social().GetConversation("room"));
    // The room came with three lines, one of them the player's own, so two count as new.
    EXPECT_EQ(Social().GetConversation("room")->NewCount(), 2);
    EXPECT_EQ(Social().ConversationsNewCount.Count(), 2);

    std::vector<ChannelType> asked;
    // The histories are asked for in a fixed order, compared below. Region's 250 lines carry the
    // times 100 to 349 and Clan's single line the time 50, so in a list ordered by time the clan's
    // line comes first although its answer is given later. The other three answers are empty.
    for (int i = 0; i < 5; ++i) {
        const auto request = Chat.Expect<Messages::GetLatestChatLog>();
        asked.push_back(request.ChannelType);
        Messages::ChatLogs logs;
        if (request.ChannelType == ChannelType::Region)
            for (int line = 0; line < 250; ++line) logs.Logs.push_back(Line("mira", std::to_string(line), 100 + line));
        if (request.ChannelType == ChannelType::Clan) logs.Logs.push_back(Line("oskar", "tribe", 50));
        Chat.Reply(request, logs);
    }
    EXPECT_THAT(asked, testing::ElementsAre(ChannelType::Region, ChannelType::Clan, ChannelType::ClanWar,
                                            ChannelType::Party, ChannelType::PersonalRegions));
    // The answer names Clan alone. ClanWar has then never been set, and reads as disabled further
    // down.
    Chat.Reply(Chat.Expect<Messages::GetClanNotificationEnabled>(),
               Messages::ToggleClanNotification{{{ChannelType::Clan, true}}});
    Frames(2);
    // The history is kept whole, the tribe's old line too, in the order of its times; a line said afterwards drops
    // only the oldest, and the list keeps that length.
    // The connection's own notice is the one line of more.
    const auto texts = [&] {
        std::vector<std::string> said;
        for (const auto& line : Social().ChattingList())
            if (line->Type != ChannelType::System) said.push_back(line->FindText());
        return said;
    };
    // 250 region lines, one clan line and the system notice make 252. The line pushed next carries
    // the time 400 and would make 253, so the oldest, tribe with its time of 50, has to go.
    ASSERT_EQ(Social().ChattingList().size(), 252u);
    EXPECT_EQ(texts().size(), 251u);
    EXPECT_EQ(texts().front(), "tribe");
    EXPECT_EQ(texts().back(), "249");
    Chat.Push(
        Messages::SayInExclusiveChannel{.Message = Line("mira", "later", 400), .ChannelType = ChannelType::Region});
    Frames(1);
    EXPECT_EQ(Social().ChattingList().size(), 252u);
    EXPECT_THAT(texts(), testing::Contains("later"));
    EXPECT_THAT(texts(), testing::Not(testing::Contains("tribe")));
    EXPECT_TRUE(Social().IsClanPushEnabled(ChatFilterType::Clan));
    EXPECT_FALSE(Social().IsClanPushEnabled(ChatFilterType::ClanWar));
    // A switch flips and the chat server is told all of them, the one never set as well.
    EXPECT_TRUE(Social().ToggleClanPush(ChatFilterType::ClanWar));
    const auto pushes = Chat.Expect<Messages::ToggleClanNotification>().ChannelNotificationsEnabled;
    EXPECT_EQ(pushes.size(), 2u);
    EXPECT_TRUE(pushes.at(ChannelType::Clan));
    EXPECT_TRUE(pushes.at(ChannelType::ClanWar));
    EXPECT_FALSE(Social().ToggleClanPush(ChatFilterType::Clan));
    EXPECT_FALSE(Chat.Expect<Messages::ToggleClanNotification>().ChannelNotificationsEnabled.at(ChannelType::Clan));

    // A line of a room not yet known makes a one-to-one room with its speaker.
    Chat.Push(Messages::SayInConversation{.Message = Line("zed", "hello", 500), .ConversationId = "new"});
    Frames(1);
    ASSERT_TRUE(Social().GetConversation("new"));
    // The message lists no members, so its speaker stands for the room. The line is unread and
    // raises the total from 2 to 3.
    EXPECT_EQ(Social().GetConversation("new")->RepresentId(), "zed");
    EXPECT_EQ(Social().ConversationsNewCount.Count(), 3);

    // With bob the room holds three, the player, abc and bob, which makes it a group. The exit
    // names a room that does not exist, and the messages around it must still be handled.
    Chat.Push(Messages::JoinRecipients{.ConversationId = "room", .EntityIds = {"bob"}});
    Chat.Push(Messages::ExitRecipient{.ConversationId = "nowhere", .EntityId = "bob"});
    Frames(1);
    EXPECT_TRUE(Social().GetConversation("room")->IsGroup());
    Social().ExitConversation("room");
    EXPECT_FALSE(Social().GetConversation("room"));
    EXPECT_EQ(Chat.Expect<Messages::ExitConversation>().ConversationId, "room");
    // Markup is taken out before the line is sent, so the tags around the first word do not reach
    // the server.
    Social().Say("new", "[b]back[/b] at you", false);
    const auto said = Chat.Expect<Messages::SayInConversation>();
    EXPECT_EQ(said.ConversationId, "new");
    EXPECT_EQ(said.Message.Body.As<Messages::RadioTalk>()->Text, "back at you");
}

// The connection itself succeeds here and the login on it is refused. The helper then has to
// connect again by itself, since TryConnect is called just once.
TEST_F(ChatServer, ARefusedLoginCountsAsAFailedAttempt) {
    LogIn();
    GameManager::ClusterMode = ClusterMode::Online;
    Social().SetEndpoints({{"127.0.0.1", Chat.Port()}});
    Social().ConnectionHelper().TryConnect();
    Chat.Await(Connections::Zevorazoro());
    for (int i = 0; i < 200 && Social().ConnectionHelper().State != State::Authenticating; ++i) Frames(1);
    Chat.Reply(Chat.Expect<Messages::Tune>(), Messages::Error{.Text = "no such session"});
    // The connection goes, and the next attempt logs in again.
    Chat.Await(Connections::Zevorazoro());
    // The second login is granted with an empty list of rooms, which is enough to be able to
    // speak, and after it the count of attempts stands at 0.
    Tune({});
    EXPECT_TRUE(Social().CanSay());
    EXPECT_EQ(Social().ConnectionHelper().Attempts(), 0);
}

TEST_F(ChatServer, ChannelsStepThroughTheAllowedOnesAndTheRooms) {
    LogIn();
    LogInToChat({{.Id = "a", .EntityIds = {GameManager::PlayerId, "x"}},
                 {.Id = "b", .EntityIds = {GameManager::PlayerId, "y"}}});
    // On this island only the island's channel and the rooms are allowed.
    const auto step = [&](int amount) {
        Social().SwitchChannel(amount);
        const auto& channel = Social().CurrentChannel();
        return channel.Type == ChannelType::Conversation ? channel.Id : std::string(EnumName(channel.Type));
    };
    EXPECT_EQ(step(0), "Region");
    // The order is Region, a, b, and it is a ring: one step past b is Region again, and one step
    // back from Region is b.
    EXPECT_EQ(step(1), "a");
    EXPECT_EQ(step(1), "b");
    EXPECT_EQ(step(1), "Region");
    EXPECT_EQ(step(-1), "b");
    EXPECT_EQ(step(0), "b");
    // Settling from a channel that is not allowed, or the system's, takes the last of the order: the latest room,
    // or the island's channel once there is no room.
    Social().SwitchToChannel(ChannelType::Party);
    EXPECT_EQ(step(0), "b");
    Social().SwitchToChannel(ChannelType::System);
    EXPECT_EQ(step(0), "b");
    Social().ExitConversation("a");
    Social().ExitConversation("b");
    Social().SwitchToChannel(ChannelType::System);
    EXPECT_EQ(step(0), "Region");
}

TEST_F(ChatServer, APlayerLeavingTakesAwayOnlyTheirOwnTwoPersonRoomAndAPartnersRoomIsAskedForByItsId) {
    LogIn();
    const std::string& me = GameManager::PlayerId;
    LogInToChat({{.Id = "pair", .EntityIds = {me, "x"}},
                 {.Id = "group", .EntityIds = {me, "x", "y"}},
                 {.Id = "friend", .EntityIds = {me, "z"}}});
    // The player's own exit removes the room of two, while the group lives on with x and y.
    // Recipients joining an unknown room do not create it, unlike a line said in one.
    Chat.Push(Messages::ExitRecipient{.ConversationId = "pair", .EntityId = me});
    Chat.Push(Messages::ExitRecipient{.ConversationId = "group", .EntityId = me});
    Chat.Push(Messages::JoinRecipients{.ConversationId = "gone", .EntityIds = {"w"}});
    Frames(3);
    EXPECT_FALSE(Social().GetConversation("pair"));
    ASSERT_TRUE(Social().GetConversation("group"));
    EXPECT_THAT(Social().GetConversation("group")->GetEntityIds(), testing::UnorderedElementsAre("x", "y"));
    EXPECT_FALSE(Social().GetConversation("gone"));

    // The partner of a room of two gets that room at once, and the server is still asked, naming it.
    std::string answered;
    // No frame is stepped between this call and the check of answered, so the callback has to run
    // inside RequestConversation. The invitation sent beside it lists z alone, without the player.
    Social().RequestConversation({"z"}, {this, [&](const SocialSystem::Room& room) { answered = room->Id(); }});
    EXPECT_EQ(answered, "friend");
    const auto invitation = Chat.Expect<Messages::InviteToConversation>();
    EXPECT_EQ(invitation.ConversationId, std::optional<std::string>("friend"));
    EXPECT_THAT(invitation.RecipientEntityIds, testing::ElementsAre("z"));
    // Leaving a room takes it away before the server has answered.
    Social().ExitConversation("friend");
    EXPECT_FALSE(Social().GetConversation("friend"));
}

TEST_F(ChatServer, ChannelSettingsKeepTheirChannelsAndDropRoomsThatAreGone) {
    LogIn();
    LogInToChat({{.Id = "kept", .EntityIds = {GameManager::PlayerId, "x"}}});
    auto& settings = Social().ChannelInfo;
    // ChatFilterType::All shares its entry with ChannelType::Invalid, which is why the stored text
    // contains the name Invalid. ToggleHide returns the new value, true meaning hidden.
    EXPECT_TRUE(settings.ToggleHide(ChatFilterType::All));
    EXPECT_TRUE(settings.IsHidden(ChannelType::Invalid));
    settings.ToggleHide(*Social().GetConversation("kept"));
    settings.GetOrAdd("region").Hidden = true;
    // The read time alone creates an entry for gone, and saving drops it because no such room
    // exists. region is no room either, but it names a channel and is kept in the spelling given.
    settings.SetReadAt("gone", 5);
    Social().SaveChannelInfo();
    // The settings go to the game server's storage, not to the chat server.
    const auto stored = Server->Expect<Messages::SetStorageItem>();
    EXPECT_EQ(stored.Key, "ChatChannelInfo");
    const std::string json(stored.Value.begin(), stored.Value.end());
    EXPECT_THAT(json, testing::HasSubstr("\"Invalid\""));
    EXPECT_THAT(json, testing::HasSubstr("\"region\""));
    EXPECT_THAT(json, testing::HasSubstr("\"kept\""));
    EXPECT_THAT(json, testing::Not(testing::HasSubstr("gone")));

    // A fresh object has nothing hidden yet, so the two flags checked here can come only from the
    // stored bytes.
    Logic::Social::ChatChannelInfo loaded;
    loaded.LoadStorage({{"ChatChannelInfo", stored.Value}});
    EXPECT_TRUE(loaded.IsHidden(ChatFilterType::All));
    EXPECT_TRUE(loaded.IsHidden(*Social().GetConversation("kept")));
    // These two bytes are not valid JSON. Loading them must not throw, and it must also drop the
    // entries of the load before.
    loaded.LoadStorage({{"ChatChannelInfo", Bytes{'{', 'x'}}});
    EXPECT_TRUE(loaded.Entries().empty());
}

/// The lines of the chat list, or of a room, that hold that text, with how far each has gone.
std::vector<ChatStruct::Delivery> Deliveries(const std::vector<SocialSystem::Chat>& lines, std::string_view text) {
    // The states come in the order of the lines, one for each line with that text. An empty result
    // therefore means that the text is nowhere in the list.
    std::vector<ChatStruct::Delivery> found;
    for (const auto& line : lines)
        if (line->FindText() == text) found.push_back(line->SendState);
    return found;
}

TEST_F(ChatServer, ALineShowsOnItsWayUntilSaidBackAndIsMarkedUnsentWhenItIsNot) {
    using Delivery = ChatStruct::Delivery;
    LogIn();
    LogInToChat({{.Id = "room", .EntityIds = {GameManager::PlayerId, "abc"}, .Notification = true}});
    // Counting starts after the login, so the changes that the login itself made are not part of
    // the totals below.
    int changed = 0;
    Social().ChatListChanged.Add(this, [&] { ++changed; });
    const auto room = Social().GetConversation("room");
    ASSERT_TRUE(room);

    Social().Say("hello", false);
    const auto said = Chat.Expect<Messages::SayInExclusiveChannel>();
    EXPECT_THAT(Deliveries(Social().ChattingList(), "hello"), testing::ElementsAre(Delivery::Sending));
    EXPECT_TRUE(Social().ChattingList().back()->NoBubble);
    Social().Say("room", "in the room", false);
    const auto saidInRoom = Chat.Expect<Messages::SayInConversation>();
    EXPECT_THAT(Deliveries(room->Messages(), "in the room"), testing::ElementsAre(Delivery::Sending));
    // The player's own line does not count as new in the room, even while it is on its way.
    EXPECT_EQ(room->NewCount(), 0);

    // Said back, each takes the place of the line on its way; another's line of the same words leaves it waiting.
    Chat.Push(Messages::SayInExclusiveChannel{.Message = {.EntityId = "abc", .Body = Messages::RadioTalk{"hello"}}});
    // What was sent is pushed back as it came, with the same speaker and text. The casts make Push
    // see the message types themselves.
    Chat.Push(static_cast<const Messages::SayInExclusiveChannel&>(said));
    Chat.Push(static_cast<const Messages::SayInConversation&>(saidInRoom));
    Frames(2);
    EXPECT_THAT(Deliveries(Social().ChattingList(), "hello"),
                testing::UnorderedElementsAre(Delivery::Said, Delivery::Said));
    // Of the two lines, one is abc's and one the player's. A second line of the player's would
    // mean that the echo was added beside the waiting one instead of taking its place.
    EXPECT_EQ(std::ranges::count(Social().ChattingList(), GameManager::PlayerId,
                                 [](const auto& line) { return line->EntityId; }),
              1);
    EXPECT_THAT(Deliveries(room->Messages(), "in the room"), testing::ElementsAre(Delivery::Said));
    EXPECT_EQ(changed, 2);

    Social().Say("lost", false);
    // The request is taken and left without an answer, as is the room's below, so both lines run
    // into the reply limit.
    Chat.Expect<Messages::SayInExclusiveChannel>();
    Social().Say("room", "lost too", false);
    Chat.Expect<Messages::SayInConversation>();
    // This step ends one second short of ReplySeconds and the extra frame adds 0.05, so the line
    // still waits. The step of 2 that follows carries the time past the limit, and both lines turn
    // Unsent.
    Frame::Step(Network::Connection::ReplySeconds - 1);
    Frames(1);
    EXPECT_THAT(Deliveries(Social().ChattingList(), "lost"), testing::ElementsAre(Delivery::Sending));
    Frame::Step(2);
    Frames(1);
    EXPECT_THAT(Deliveries(Social().ChattingList(), "lost"), testing::ElementsAre(Delivery::Unsent));
    EXPECT_THAT(Deliveries(room->Messages(), "lost too"), testing::ElementsAre(Delivery::Unsent));
    // Between being said and ending as Unsent, lost raises the count by one in all, from 2 to 3.
    EXPECT_EQ(changed, 3);

    // A refusal marks the line at once, and the server's own words are what the player is told.
    Social().Say("refused", false);
    Chat.Reply(Chat.Expect<Messages::SayInExclusiveChannel>(),
               Messages::Error{.TypeName = "SayInExclusiveChannel", .Text = "no"});
    Frames(2);
    EXPECT_THAT(Deliveries(Social().ChattingList(), "refused"), testing::ElementsAre(Delivery::Unsent));
    EXPECT_EQ(changed, 4);

    // A line on its way when the chat server comes back is not said back by the new connection.
    Social().Say("cut off", false);
    Chat.Expect<Messages::SayInExclusiveChannel>();
    // ClearChats takes the waiting line out of the list. The step past the limit then shows that
    // its expired wait does not bring it back as Unsent, and that the count has risen by just one,
    // from 4 to 5.
    Social().ClearChats();
    Frame::Step(Network::Connection::ReplySeconds + 1);
    EXPECT_EQ(changed, 5);
    EXPECT_TRUE(Deliveries(Social().ChattingList(), "cut off").empty());
}

TEST_F(ChatServer, OnALocalIslandPreparedBodiesAndRoomsGoNowhere) {
    GameManager::ClusterMode = ClusterMode::Offline;
    LogIn();
    Frames(1);
    // CanSay is true here without a chat login, so it does not depend on a connection when the
    // island is local.
    ASSERT_TRUE(Social().CanSay());
    // Tries a link body, a line for a room and a request for a room with an empty callback. None
    // of them may reach the game server as a SayInExclusiveChannel or make the chat connection
    // start.
    Social().SystemSay(Messages::RadioLink{.Text = "join us", .Link = "link=ui://Clan/Join/1"});
    Social().Say("room", "hello", false);
    Social().RequestConversation({"x"}, {});
    Frames(2);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("SayInExclusiveChannel")));
    EXPECT_FALSE(Connections::Zevorazoro().IsAttemptingToConnect() || Connections::Zevorazoro().Connected());
}

} // namespace
} // namespace Tarvish::Testing

namespace Tarvish::Testing {
namespace {

using Logic::Social::Emotion;

// IsTextEmotion asks about one feeling, while GetTextEmotion returns those found as joined flags:
// haha gives Smile and the question mark adds Question. Words without a cue give None. The game
// login is enough, with no chat server involved.
TEST_F(ChatServer, TheWordsOfALineGiveItsFeeling) {
    LogIn();
    EXPECT_TRUE(Social().IsTextEmotion("ㅋㅋ 재밌다", Emotion::Smile));
    EXPECT_FALSE(Social().IsTextEmotion("ㅋㅋ 재밌다", Emotion::Sad));
    EXPECT_EQ(Social().GetTextEmotion("haha, where are you?"), Emotion::Smile | Emotion::Question);
    EXPECT_EQ(Social().GetTextEmotion("the tide"), Emotion::None);
}

} // namespace
} // namespace Tarvish::Testing
