/*
 * Checks the chat from both ends: how the list keeps, orders, replaces and drops lines, and where
 * the player's own words and emoticons go. On a local server they go to the game server, otherwise
 * to a chat server that has to be connected and logged in first. The limits on sending are
 * measured in game time, which moves only as the tests step frames. The last test needs no session
 * and looks at single ChatStruct lines, whose body decides their text and, with the channel, their
 * colour.
 */
#include "logic/social/SocialSystem.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/Utf8.h"
#include "data/social/Emotions.h"
#include "engine/base/Random.h"
#include "engine/scene/Frame.h"
#include "logic/party/PartySystem.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/emotions/Emotional.h"
#include "net/Connections.h"
#include "net/messages/items/Equipment.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/session/Session.h"
#include "net/messages/social/Chat.h"
#include "net/messages/social/Emotions.h"
#include "net/messages/social/Party.h"
#include "offline/Limits.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Logic::Social::ChatStruct;
using Shared::Chat::ChannelType;
using State = ZevorazoroConnectionHelper::ConnectState;

// A step is 0.05 seconds, so Frames(2) stays well inside the one-second limits tested below.
void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame::Step(0.05);
}

// The time orders the list. The speaker has a default so that a later line can repeat the same
// speaker and time, which is how the translation below meets its original.
SocialSystem::Chat Talk(std::string text, double time, std::string speaker = "7") {
    auto chat = std::make_shared<ChatStruct>();
    chat->EntityId = std::move(speaker);
    chat->Time = time;
    chat->Body = Messages::RadioTalk{std::move(text)};
    return chat;
}

// FindText gives the text as shown, so a translated line appears here in its translation.
std::vector<std::string> Texts(const std::vector<SocialSystem::Chat>& chats) {
    std::vector<std::string> texts;
    for (const auto& chat : chats) texts.push_back(chat->FindText());
    return texts;
}

class Chat : public GameSession {
protected:
    SocialSystem& Social() { return *SocialSystem::Instance(); }
};

TEST_F(Chat, TheListIsSortedBoundedAndTakesTranslationsInPlace) {
    LogIn();
    int added = 0, changed = 0;
    Social().ChatAdded.Add(this, [&](const SocialSystem::Chat&) { ++added; });
    Social().ChatListChanged.Add(this, [&] { ++changed; });
    // A line without a body is dropped: it neither enters the list nor raises ChatAdded.
    Social().AddChat(std::make_shared<ChatStruct>());
    Social().AddChat(Talk("second", 20));
    Social().AddChat(Talk("first", 10));
    // A volatile line is announced but not kept, so ChatAdded counts three lines while the list
    // holds two.
    auto volatileLine = Talk("passing", 30);
    volatileLine->IsVolatile = true;
    Social().AddChat(volatileLine);
    EXPECT_THAT(Texts(Social().ChattingList()), testing::ElementsAre("first", "second"));
    EXPECT_EQ(added, 3);

    // This line has the speaker and time of "first" and therefore takes its place instead of
    // becoming a third entry. That raises ChatListChanged, which the plain additions before did
    // not.
    auto translated = std::make_shared<ChatStruct>();
    translated->EntityId = "7";
    translated->Time = 10;
    translated->Body = Messages::TranslatedRadioTalk{
        .Text = "첫째", .SrcLang = "ko", .TranslatedText = OrderedMap<std::string, std::string>{{"en", "first!"}}};
    translated->TranslationOn = true;
    Social().AddChat(translated);
    EXPECT_THAT(Texts(Social().ChattingList()), testing::ElementsAre("first!", "second"));
    EXPECT_EQ(changed, 1);

    // Two lines are there already, so MaxChatLogCount + 7 have been added in all and the seven
    // oldest go: the first two and those with times 100 to 104. The front is then 105.
    for (int i = 0; i < SocialSystem::MaxChatLogCount + 5; ++i) Social().AddChat(Talk("more", 100 + i));
    EXPECT_EQ(Social().ChattingList().size(), static_cast<std::size_t>(SocialSystem::MaxChatLogCount));
    EXPECT_EQ(Social().ChattingList().front()->Time, 105);

    // Clearing spares lines of the system channel; the talk around this one goes.
    Social().AddSystemChat("moved", "", false, ChannelType::System);
    Social().ClearChats();
    EXPECT_THAT(Texts(Social().ChattingList()), testing::ElementsAre("moved"));
}

TEST_F(Chat, OnALocalServerLinesGoToTheGameServerWithinTheFloodLimit) {
    // The mode is set before the login, so that no chat server is looked for. Talking is possible
    // all the same, with no connection made or being tried.
    GameManager::ClusterMode = ClusterMode::Offline;
    LogIn();
    Frames(1);
    EXPECT_TRUE(Social().CanSay());
    EXPECT_FALSE(Connections::Zevorazoro().IsAttemptingToConnect() || Connections::Zevorazoro().Connected());

    // Markup is taken out before sending, so only the bare word leaves. The second argument
    // chooses the body: false sends RadioTalk, true RadioDictation.
    Social().Say("[b]hello[/b]", false);
    const Messages::SayInExclusiveChannel first = Server->Expect<Messages::SayInExclusiveChannel>();
    EXPECT_EQ(first.Message.EntityId, GameManager::PlayerId);
    EXPECT_EQ(first.ChannelType, ChannelType::Region);
    EXPECT_EQ(first.Message.Body.As<Messages::RadioTalk>()->Text, "hello");

    // Neither line is sent, the second because nothing is left without its tags. They do not count
    // towards the flood limit either: "hello" and the four dictated lines below still pass, and
    // the sixth real line is refused.
    Social().Say("", false);
    Social().Say("[b][/b]", false);
    // Dictation may hear more than the chat input takes, and the island passes on no more than that.
    std::string heard;
    // The loop runs to the limit inclusive and so builds one character too many. The length is
    // counted in characters, not bytes; each of these takes three bytes in UTF-8.
    for (size_t i = 0; i <= Offline::Limits::ChatLineLength; ++i) heard += "말";
    for (int i = 0; i < 4; ++i) Social().Say(i == 0 ? heard : "again", true);
    for (int i = 0; i < 4; ++i) {
        const auto said = Server->Expect<Messages::SayInExclusiveChannel>();
        const auto* spoken = said.Message.Body.As<Messages::RadioDictation>();
        // Stops the test if the body is of another kind, since the pointer is read just below.
        ASSERT_TRUE(spoken);
        if (i == 0) EXPECT_EQ(Utf8::Length(spoken->Text), Offline::Limits::ChatLineLength);
    }
    // The refusal happens in the client: nothing reaches the server, and the player gets a line
    // from the system speaker at the end of the list.
    Social().Say("one too many", false);
    Frames(2);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("SayInExclusiveChannel")));
    ASSERT_FALSE(Social().ChattingList().empty());
    const auto& refusal = Social().ChattingList().back();
    EXPECT_EQ(refusal->FindText(), "You sent too many messages. Chat is paused for a moment.");
    EXPECT_EQ(refusal->EntityId, SocialSystem::SystemEntityId);

    // The incoming line has time 1 and so sorts to the front. Its shown name is taken from the
    // Speaker sent with it.
    Server->Push(Messages::SayInExclusiveChannel{.Message = {.EntityId = "other",
                                                             .Time = 1,
                                                             .Body = Messages::RadioTalk{"hi"},
                                                             .Speaker = Messages::RadioId{"Friday"}},
                                                 .ChannelType = ChannelType::Region});
    Frames(1);
    EXPECT_EQ(Social().ChattingList().front()->Name, "Friday");
}

TEST_F(Chat, LeavingThePartyTakesThePartysLinesOutOfTheChat) {
    LogIn();
    // The local player is a member under another leader. The true beside the status in the member
    // list marks the membership as accepted, which the ASSERT below relies on.
    Messages::PartierStatus self{.EntityId = GameManager::PlayerId, .IsOnline = true};
    Messages::PartierStatus mate{.EntityId = "mate", .IsOnline = true};
    PartySystem::Instance()->OnParty(
        {.Info =
             Messages::PartyInfo{.LeaderRadioId = {"Mate", 1}, .LeaderStatus = mate, .MemberStatus = {{self, true}}}});
    ASSERT_TRUE(PartySystem::Instance()->IsAcceptedInParty);
    // Both lines lie in the same list; only the channel type tells the party's line from the
    // island's.
    auto partyLine = Talk("see you at the cave", 10, "mate");
    partyLine->Type = ChannelType::Party;
    Social().AddChat(partyLine);
    Social().AddChat(Talk("hello island", 11));
    int changed = 0;
    Social().ChatListChanged.Add(this, [&] { ++changed; });

    const Messages::Party stillIn{
        .Info =
            Messages::PartyInfo{.LeaderRadioId = {"Mate", 1}, .LeaderStatus = mate, .MemberStatus = {{self, true}}}};
    // The same party arriving again is no departure, so the lines stay and no change is raised.
    PartySystem::Instance()->OnParty(stillIn);
    EXPECT_THAT(Texts(Social().ChattingList()), testing::ElementsAre("see you at the cave", "hello island"));
    EXPECT_EQ(changed, 0);

    // A Party without Info means that the player is in none. Only lines of the party channel go,
    // and the removal raises ChatListChanged once.
    PartySystem::Instance()->OnParty(Messages::Party{});
    EXPECT_THAT(Texts(Social().ChattingList()), testing::ElementsAre("hello island"));
    EXPECT_EQ(changed, 1);
}

TEST_F(Chat, QuickChatPassesOncePerSecond) {
    GameManager::ClusterMode = ClusterMode::Offline;
    LogIn();
    Frames(1);
    Social().QuickSay("네", false);
    Social().QuickSay("네", false);
    // Takes the one line that passed, so a second one would show up in Unexpected.
    Server->Expect<Messages::SayInExclusiveChannel>();
    Frames(2);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("SayInExclusiveChannel")));
    // Moves the clock past the one-second gap, after which the same text passes again.
    Frame::Step(1.0);
    Social().QuickSay("네", false);
    Server->Expect<Messages::SayInExclusiveChannel>();
}

// An emoticon shows over the player at once every time, but goes out, and into the chat, once a second at most.
TEST_F(Chat, AnEmoticonPlayedTwiceWithinASecondShowsTwiceAndGoesOutOnce) {
    GameManager::ClusterMode = ClusterMode::Offline;
    LogIn();
    Frames(1);
    Yaml::Emotions table;
    table.Emoticons.push_back({.Id = "wave", .Free = true, .Icon = "emoticon_wave"});
    // The emoticon is free, so it can be played without a Set that names it as owned.
    Social().Emotional().Init(table);
    const Logic::Social::Emoticon* wave = Social().Emotional().GetEmoticon("wave");
    ASSERT_TRUE(wave);
    // The two events are recorded apart: EmoticonShown follows each play, EmoticonPlayed only
    // those that go out.
    std::vector<bool> shown;
    Social().EmoticonShown.Add(this, [&](const std::string& id, const Logic::Social::Emoticon&, bool own) {
        EXPECT_EQ(id, GameManager::PlayerId);
        shown.push_back(own);
    });
    std::vector<std::string> played;
    Social().EmoticonPlayed.Add(this, [&](const std::string& key) { played.push_back(key); });

    Social().PlayEmoticon(wave);
    Social().PlayEmoticon(wave);
    EXPECT_THAT(shown, testing::ElementsAre(true, true));
    EXPECT_THAT(played, testing::ElementsAre("wave"));
    const auto sent = Server->Expect<Messages::PlayEmoticon>();
    EXPECT_EQ(sent.EntityId, GameManager::PlayerId);
    EXPECT_EQ(sent.EmoticonId, "wave");
    // One play sends two messages, the emoticon itself and a chat line that shows its icon through
    // a tag. The tag has to arrive intact, unlike the markup a player types, which is stripped.
    EXPECT_EQ(Server->Expect<Messages::SayInExclusiveChannel>().Message.Body.As<Messages::RadioTalk>()->Text,
              "[icon=emoticon_wave]");
    Frames(2);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("PlayEmoticon")));

    // A second later it goes out again.
    Frame::Step(1.0);
    Social().PlayEmoticon(wave);
    Server->Expect<Messages::PlayEmoticon>();
    EXPECT_THAT(played, testing::ElementsAre("wave", "wave"));
}

// A motion that comes with what the player wears leads the list and stays on the quick slots, favourite or not, and
// goes back to its place once the garment is off.
TEST_F(Chat, AMotionOfTheWornGarmentSortsFirstAndIsSubscribedWithoutAStar) {
    LogIn();
    Yaml::Emotions table;
    // The motions differ only in their keys, which also give the order expected below.
    for (const char* key : {"bow", "clap", "wave"})
        table.Motions.insert({key, {.MotionNames = {"Emotion_Wave"}, .Name = key, .Free = true}});
    auto& emotional = Social().Emotional();
    emotional.Init(table);
    // The first Set makes all three favourites, so the star has to be taken from wave to test a
    // motion that is on the quick slots only because of the garment.
    emotional.Set({"bow", "clap", "wave"}, {});
    emotional.SetMotionFavorite("wave", false);
    const auto keys = [&] {
        std::vector<std::string> listed;
        for (const auto& motion : emotional.Motions()) listed.push_back(motion->Key);
        return listed;
    };
    ASSERT_THAT(keys(), testing::ElementsAre("bow", "clap", "wave"));
    EXPECT_FALSE(emotional.GetMotion("wave")->IsSubscribe());

    // The item names the motion by its key in the table.
    const Messages::Item hat{.Id = "hat", .EmotionalMotions = std::vector<std::string>{"wave"}};
    Server->Push(Messages::Inventory{.EntityId = "player",
                                     .InventoryItems = {.EntityId = "player", .Items = {hat}},
                                     .InventoryInfos = {.EntityId = "player", .MaxSize = 20}});
    // Each push carries the whole of the worn preset, so an empty map takes everything off. The
    // run afterwards lets the client receive the message and sort the motions again.
    const auto wear = [&](OrderedMap<std::string, Messages::Item> slots) {
        using Shared::Item::EquipSlotType;
        Server->Push(Messages::Equipments{.CurrentType = EquipSlotType::Slot1,
                                          .Presets = {{EquipSlotType::Slot1, {.ItemSlots = std::move(slots)}}}});
        RunFor(0.2);
    };
    wear({{"head", hat}});
    EXPECT_THAT(keys(), testing::ElementsAre("wave", "bow", "clap"));
    // The garment does not grant a star; it makes the motion subscribed on its own, so nothing has
    // to be undone when the hat comes off.
    EXPECT_FALSE(emotional.GetMotion("wave")->Favorite());
    EXPECT_TRUE(emotional.GetMotion("wave")->IsSubscribe());

    wear({});
    EXPECT_THAT(keys(), testing::ElementsAre("bow", "clap", "wave"));
    EXPECT_FALSE(emotional.GetMotion("wave")->IsSubscribe());
}

TEST_F(Chat, TheChatServerIsTriedEndpointByEndpointSixTimesThenLoggedIn) {
    LogIn();
    // Logged in as to a local server, which needs no chat server; now the island is online.
    GameManager::ClusterMode = ClusterMode::Online;
    // The seed makes the run repeatable. The first endpoint is still read below, not assumed, so
    // the check holds wherever the round begins.
    Random::Seed(3);
    // Nothing listens on these: every attempt fails at once.
    Social().SetEndpoints({{"127.0.0.1", 1}, {"127.0.0.1", 2}, {"127.0.0.1", 3}});
    const int start = Social().ConnectionHelper().NextEndpointIndex();
    // The count of 200 frames only keeps a failing test from running for ever; the loop normally
    // ends once the attempts are used up.
    for (int i = 0; i < 200 && Social().ConnectionHelper().Attempts() < ZevorazoroConnectionHelper::MaxAttempts; ++i)
        Frames(1);
    // A further second of frames shows that no attempt follows the last one and that the helper
    // has gone back to None.
    Frames(20);
    EXPECT_EQ(Social().ConnectionHelper().Attempts(), ZevorazoroConnectionHelper::MaxAttempts);
    EXPECT_EQ(Social().ConnectionHelper().State, State::None);
    // Each attempt moves on by one endpoint. With six attempts over three endpoints the list is
    // gone through twice: from index 1, (1 + 6) % 3 is 1 again.
    EXPECT_EQ(Social().ConnectionHelper().NextEndpointIndex() % 3,
              (start + ZevorazoroConnectionHelper::MaxAttempts) % 3);
    // Having given up is not final: the next line spoken sets the count back to 0, which opens the
    // way for new attempts.
    Social().Say("nobody hears", false);
    EXPECT_EQ(Social().ConnectionHelper().Attempts(), 0);

    ScriptedServer chatServer;
    Social().SetEndpoints({{"127.0.0.1", chatServer.Port()}});
    // Speaking is what starts the connection here; the test does not call TryConnect.
    Social().Say("now", false);
    chatServer.Await(Connections::Zevorazoro());
    // The login message is expected only once the helper is authenticating, which takes an unknown
    // number of frames after the connection. The lambda runs at once and returns the message, so
    // tune can be const.
    const auto tune = [&] {
        for (int i = 0; i < 200; ++i) {
            Frames(1);
            if (Social().ConnectionHelper().State == State::Authenticating) break;
        }
        return chatServer.Expect<Messages::Tune>();
    }();
    EXPECT_EQ(tune.EntityId, GameManager::PlayerId);
    EXPECT_EQ(tune.SessionToken, GameManager::SessionToken);
    EXPECT_EQ(tune.SyncedAt, 0.0);
    // The answer to Tune completes the login. Only then may the player speak, and a system line
    // reports the connection.
    chatServer.Reply(tune, Messages::Conversations{});
    Frames(2);
    EXPECT_TRUE(Social().CanSay());
    EXPECT_EQ(Social().ChattingList().back()->FindText(), "Connected to the chat server.");
}

TEST(ChatLines, KindsAndColoursFollowTheBody) {
    ChatStruct pin;
    pin.Body = Messages::RadioPin{.RegionId = "r", .RegionName = "바람섬"};
    EXPECT_EQ(pin.MsgType(), ChatStruct::ChatMsgType::Link);
    EXPECT_THAT(pin.FindText(), testing::HasSubstr("바람섬"));
    // A pin whose island the server left unnamed reads as a whole sentence, without a hole for the name.
    ChatStruct unnamed;
    unnamed.Body = Messages::RadioPin{.RegionId = "r"};
    EXPECT_EQ(unnamed.FindText(), L10N::T::_("위치를 공유합니다."));
    ChatStruct dictation;
    dictation.Body = Messages::RadioDictation{"[b]as said"};
    dictation.Type = ChannelType::Clan;
    // Recognised speech carries a player's words, which style nothing.
    EXPECT_EQ(dictation.FindText(), "as said");
    // The kind of body outranks the channel: this line is in the clan channel but keeps the
    // dictation colour, while the plain talk below takes the clan's. White, the colour passed in,
    // is used for neither.
    EXPECT_EQ(dictation.GetMsgColor(Colors::White), ChatStruct::ColorMsgRadioDictation);
    ChatStruct clan;
    clan.Body = Messages::RadioTalk{"hi"};
    clan.Type = ChannelType::Clan;
    EXPECT_EQ(clan.GetMsgColor(Colors::White), ChatStruct::ColorMsgClan);
    // The name has a colour of its own, chosen here by the speaker being the local player,
    // although the line is still in the clan channel.
    clan.EntityId = GameManager::PlayerId;
    EXPECT_EQ(clan.GetNameColor(), ChatStruct::ColorNameLocalPlayer);
    ChatStruct entered;
    // An entry notice is an event and carries no text of its own, so FindText returns an empty
    // string for it.
    entered.Body = Messages::RadioEntered{};
    EXPECT_TRUE(entered.IsEventMessage());
    EXPECT_EQ(entered.FindText(), "");
}

} // namespace
} // namespace Tarvish::Testing
