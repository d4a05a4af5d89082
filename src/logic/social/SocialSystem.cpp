/*
 * Keeps a time-ordered list of chat lines, fed by the chat server, the game server and the client
 * itself, and sends what the local player says. A line to send passes the connection check and,
 * for some kinds of line, a flood or quick-chat limit, then goes to the chat server, or to the
 * game server on a local island. Online, ShowPending puts it in the list at once; TakePending
 * removes that copy when the server says the line back, and FailPending marks it unsent on a
 * refusal or time-out. The list and the pending entries share the same line objects, so a state
 * set through one is seen through the other. Message times and the flood limit use predicted
 * server time, while time-outs and the quick-chat wait use real time.
 */
#include "logic/social/SocialSystem.h"
#include "actors/player/PlayerBehavior.h"
#include "logic/clan/ClanSystem.h"
#include "logic/party/PartySystem.h"

#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/LocalMoveOperator.h"
#include "actors/control/PlayerController.h"
#include "app/GameManager.h"
#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "core/text/Utf8.h"
#include "data/social/Emotions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/io/Content.h"
#include "logic/equipment/EquipSystem.h"
#include "logic/explore/Region.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/Conversation.h"
#include "logic/social/emotions/Emotional.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/session/Replies.h"
#include "net/messages/session/Session.h"
#include "net/messages/social/Chat.h"
#include "net/messages/social/Emotions.h"
#include "offline/Limits.h"
#include "offline/player/CatalogueRequests.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabelStyleTable.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(SocialSystem);

using Logic::Social::ChatStruct;

namespace {

constexpr float NoticeSeconds = 3;
constexpr double QuickChatSeconds = 1.0;

// The translation setting is copied when the line is made, so this code does not alter lines
// already listed when the setting changes.
SocialSystem::Chat MakeChat(const Messages::Message_& message, Shared::Chat::ChannelType type) {
    auto chat = ChatStruct::Make(message, type);
    chat->TranslationOn = SocialSystem::AutoTranslation;
    return chat;
}

/// A local server only relays what players send, so a notice there is a player's text, not the server's markup.
std::string NoticeText(ChatStruct& chat) {
    const std::string text = GameManager::LimitText(chat.FindText());
    return GameManager::ClusterMode == ClusterMode::Online ? text : EscapeMarkup(text);
}

// Message times and the flood timestamps both come from here, so they can be compared with the
// times in the server's own lines. Waits that concern only this client use Time::Real instead.
double ServerNow() {
    return Connections::Frontend().GetPredictedServerTime();
}

/// The words of one feeling in the text resource "chat_emotion".
struct EmotionJson {
    std::vector<std::string> Word;
    /// Not read.
    std::vector<std::string> Regex;
    FIELDS(Word, Regex)
};

// Typed and dictated words differ only in the type of body; both carry the local player's id, by
// which TakePending recognises the line when it comes back.
Messages::Message_ Spoken(std::string_view text, bool isDictation) {
    Messages::Message_ message{.EntityId = GameManager::PlayerId, .Time = ServerNow()};
    if (isDictation)
        message.Body = Messages::RadioDictation{std::string(text)};
    else
        message.Body = Messages::RadioTalk{std::string(text)};
    return message;
}

} // namespace

// Defined here rather than in the header, which only forward-declares Emotional; creating one
// needs the complete type.
SocialSystem::SocialSystem() : _emotional(std::make_unique<Logic::Social::Emotional>()) {}

// The unique_ptr to Emotional can only be destroyed where that type is complete, so defaulting
// this in the header would not compile for files that lack its definition.
SocialSystem::~SocialSystem() = default;

void SocialSystem::OnAwake() {
    // The badge is set from the whole record at each update, not counted up and down, so it cannot
    // drift from the list of received requests.
    SocialUpdated.Add(this,
                      [this] { FriendRequests.SetCount(static_cast<int>(_social.ReceivedFriendRequests.size())); });
    ReadChatEmotions();
    RegisterFriendHandlers();
    _connectionHelper.Ready.Add(this, &SocialSystem::ConnectionHelper_Ready);
    auto& chat = Connections::Zevorazoro();
    chat.On<Messages::SayInExclusiveChannel>(this, &SocialSystem::OnSay);
    chat.On<Messages::SayInConversation>(this, &SocialSystem::OnSayConversation);
    chat.On<Messages::SubscriptionCount>(this, &SocialSystem::OnSubscriptionCount);
    chat.On<Messages::Conversation>(this, &SocialSystem::OnConversation);
    chat.On<Messages::JoinRecipients>(this, &SocialSystem::OnJoinRecipients);
    chat.On<Messages::ExitRecipient>(this, &SocialSystem::OnExitRecipient);
    // The same message type arrives on two connections. From the game server it goes through
    // OnSayOnIsland first, which filters it while the player visits a host.
    Connections::Frontend().On<Messages::SayInExclusiveChannel>(this, &SocialSystem::OnSayOnIsland);

    Connections::Zevorazoro().ConnectionSucceed.Add(this, [this] {
        // ReceiveChatLog appends history without looking for duplicates, so the lines and rooms of
        // the former connection are dropped before new ones are loaded. System lines stay.
        ClearChats();
        AddSystemChat(L10N::T::_("채팅 서버와 연결되었습니다."), "", false, ChannelType::System);
    });
    Connections::Zevorazoro().ConnectionClosed.Add(this, [this] {
        // While the scene closes, the lost connection is expected and no notice is added.
        if (!GameManager::IsSceneClosing)
            AddSystemChat(L10N::T::_("채팅 서버와 연결이 끊어졌습니다."), "", false, ChannelType::System);
    });
    GameManager::Instance()->MainSceneLoaded.Add(this, [this] {
        // The notice needs a region to name, so the null check must stand before Region->Name is
        // read below.
        if (GameManager::IsPrologueMode || GameManager::Emigrated == GameManager::EmigratedType::None ||
            !GameManager::Region)
            return;
        AddSystemChat(L10N::T::_("<{0}> 섬으로 이동했습니다.", GameManager::Region->Name), "", false,
                      ChannelType::System);
    });
    GameManager::Instance()->PostReconnect.Add(this, [this] { _connectionHelper.TryConnect(); });
    ClanSystem::Instance()->ClanChanged.Add(this, &SocialSystem::OnClanChanged);
    // A party that was left takes its channel's lines with it: the chat shows no party that is gone.
    PartySystem::Instance()->MembersUpdated.Add(this, [this] {
        if (!IsAllowedChannel(ChannelType::Party)) RemoveChat(ChannelType::Party);
    });

    Connections::Frontend().On<Messages::AvailableEmotions>(this, &SocialSystem::OnAvailableEmotions);
    Connections::Frontend().On<Messages::PlayEmoticon>(this, &SocialSystem::OnPlayEmoticon);
    GameManager::Instance()->WelcomeReceived.Add(this, [this](const Messages::Welcome& welcome) {
        // A welcome can come more than once. The table is loaded only while both lists are empty,
        // so a later welcome does not initialise them again.
        if (_emotional->Emoticons().empty() && _emotional->Motions().empty() && Yaml::Emotions::Instance())
            _emotional->Init(*Yaml::Emotions::Instance());
        const auto stored = welcome.Storage.Data.find(Logic::Social::Emotional::StorageKey);
        // Null tells LoadFavorites that the server's storage holds no entry for the favourites.
        _emotional->LoadFavorites(stored == welcome.Storage.Data.end() ? nullptr : &stored->second);
        ChannelInfo.LoadStorage(welcome.Storage.Data);
    });
    GameManager::Instance()->Ready.Add(this, [this] {
        // The answer arrives later through OnAvailableEmotions, so the set of available emotions
        // is not yet renewed when the next line runs.
        GetAvailableEmotions();
        _emotional->SaveFavorites();
    });
    EquipSystem::Instance()->EquipmentsUpdated.Add(this, [this] { _emotional->EquipmentsChanged(); });
}

void SocialSystem::GetAvailableEmotions() {
    Connections::Frontend().Send(Messages::GetAvailableEmotions{});
}

void SocialSystem::OnAvailableEmotions(const Messages::AvailableEmotions& record) {
    _emotional->Set(record.Motions, record.Emoticons);
}

// The bubble over the player's own figure comes before the limit check, so it shows even when
// nothing is sent. For example, with the wait running until 11.0, a press at 10.4 shows the bubble
// and stops there; a press at 11.0 also sends the emoticon and its icon line.
void SocialSystem::PlayEmoticon(const Logic::Social::Emoticon* emoticon) {
    if (!emoticon || !emoticon->Available()) return;
    EmoticonShown.Raise(GameManager::PlayerId, *emoticon, true);
    // This only asks whether the wait is over. Starting the wait here would make the check inside
    // QuickSay fail, and the icon line would be dropped.
    if (!CheckQuickChatEnabled(true)) return;
    Connections::Frontend().Send(
        Messages::PlayEmoticon{.EntityId = GameManager::PlayerId, .EmoticonId = emoticon->Key});
    QuickSay(L10N::T::Format("[icon={0}]", emoticon->Icon), false);
    EmoticonPlayed.Raise(emoticon->Key);
}

void SocialSystem::OnPlayEmoticon(const Messages::PlayEmoticon& record) {
    // The local player's emoticon was already shown by PlayEmoticon; without this check it would
    // bubble a second time when the server passes it on.
    if (record.EntityId == GameManager::PlayerId) return;
    if (const auto* emoticon = _emotional->GetEmoticon(record.EmoticonId))
        EmoticonShown.Raise(record.EntityId, *emoticon, false);
}

bool SocialSystem::PlayMotion(const Logic::Social::Motion* motion) {
    // A motion does not interrupt movement that the player steers by hand. The instance check
    // comes first because the other calls go through the controller.
    if (!PlayerController::HasInstance() || PlayerController::MoveOperator().MovedByManual()) return false;
    if (!motion || !motion->Available()) {
        if (UIManager::HasInstance()) UIManager::SystemMsg(L10N::T::_("사용할 수 없는 모션입니다."), NoticeSeconds);
        return false;
    }
    // An available motion may still have no names, and then there is nothing to pick from below.
    if (motion->MotionNames.empty()) return false;
    const auto pick = Random::Range(0, static_cast<int>(motion->MotionNames.size()));
    PlayerController::MotionUpdater().Motion(motion->MotionNames[pick], {});
    return true;
}

bool SocialSystem::IsEmoticonLine(std::string_view text) {
    constexpr std::string_view opening = "[icon=";
    if (!text.starts_with(opening) || !text.ends_with(']')) return false;
    // The prefix takes 6 characters and the closing bracket 1, so "[icon=ab]" with 9 characters
    // leaves 2, "ab". The prefix does not end in a bracket, so a text that passes both tests has
    // at least 7 characters and the subtraction cannot wrap below zero.
    const std::string_view icon = text.substr(opening.size(), text.size() - opening.size() - 1);
    const auto* table = Yaml::Emotions::Instance();
    // Without the table no line counts as an emoticon. "[icon=]" leaves an empty name and is
    // refused as well.
    return table && !icon.empty() &&
           std::ranges::any_of(table->Emoticons, [&](const Yaml::Emoticon& row) { return row.Icon == icon; });
}

void SocialSystem::OnLateUpdate() {
    _connectionHelper.Process();
    // Until was set from Time::Real in ShowPending, so the same clock must be read here. The empty
    // check spares the clock and the search on frames with nothing on its way.
    if (!_sending.empty()) {
        const double now = Time::Real();
        FailPending([now](const SendingLine& line) { return line.Until <= now; }, true);
    }
}

void SocialSystem::OnSay(const Messages::SayInExclusiveChannel& record) {
    // The pending copy goes before the confirmed line is added; otherwise the player's own line
    // would stand in the list twice.
    const bool echoed = TakePending(record.Message, record.ChannelType, {});
    Chat chat = MakeChat(record.Message, record.ChannelType);
    if (chat->Body.As<Messages::RadioNotice>()) {
        // On a PvP island the notice is only listed, without a bubble or a pop-up. Elsewhere it is
        // listed and also popped up. Both kinds reach AddChat.
        if (GameManager::Region && GameManager::Region->IsPvpIsland())
            chat->NoBubble = true;
        else if (UIManager::HasInstance())
            UIManager::SystemMsg(NoticeText(*chat), NoticeSeconds);
    }
    AddChat(std::move(chat));
    // The screens show the line as said, in place of the one on its way.
    if (echoed) ChatListChanged.Raise();
}

void SocialSystem::OnSayOnIsland(const Messages::SayInExclusiveChannel& record) {
    // Away from a host every line passes. On a visit, a line passes only when IsPlayersOwnLine
    // accepts it, and then takes the same path as one from the chat server.
    if (!GameManager::VisitsHost || Offline::CatalogueRequests::IsPlayersOwnLine(record)) return OnSay(record);
    // The exchange sets the flag and returns its old value, so the first dropped line is logged
    // and later ones leave here silently.
    if (std::exchange(_droppedLineLogged, true)) return;
    const auto& body = record.Message.Body;
    Log::Warning(Concat("Dropped a chat line from the host that no player typed or said (",
                        body ? body.View().Type().RecordName : "empty", " on channel ",
                        static_cast<int>(record.ChannelType), "); later ones are not logged"));
}

void SocialSystem::ShowPending(const Messages::Message_& message, ChannelType channel, const std::string& roomId,
                               const Network::ReplyMessageHandlerRegistrar& sent) {
    // A local island's server says every line back on the connection that it came by, which never goes unanswered.
    if (GameManager::ClusterMode != ClusterMode::Online) return;
    // The same shared line goes into the pending list and into the visible list. FailPending can
    // therefore mark it through the one and the screens find the mark through the other.
    Chat line = ChatStruct::Make(message, channel);
    line->SendState = ChatStruct::Delivery::Sending;
    if (const PlayerBehavior* local = PlayerBehavior::LocalPlayer()) line->Name = local->GetName();
    // The bubble over the speaker comes with the line said back.
    line->NoBubble = true;
    // The deadline is the connection's own reply time from now; OnLateUpdate marks the line unsent
    // once it is reached.
    _sending.push_back({line, roomId, Time::Real() + Network::Connection::ReplySeconds});
    // A refusal marks the line at once; the connection shows the server's own words for it. No answer is the rule:
    // the line said back by the server ends the wait, and a time-out tells the player nothing, the line's own does.
    const auto refused = [this, said = std::weak_ptr(line)] {
        FailPending([&said](const SendingLine& sending) { return sending.Line == said.lock(); }, false);
    };
    sent.On<Messages::Error>(this, refused).On<Messages::Abort>(this, refused).Quiet();
    // The server's answer is the echoed line itself, so the request is told which echo to wait
    // for: one from the local player in the same channel, or in the same room when there is a room
    // id.
    if (roomId.empty())
        sent.AwaitedAs<Messages::SayInExclusiveChannel>(this, [channel](const Messages::SayInExclusiveChannel& echo) {
            return echo.ChannelType == channel && echo.Message.EntityId == GameManager::PlayerId;
        });
    else
        sent.AwaitedAs<Messages::SayInConversation>(this, [roomId](const Messages::SayInConversation& echo) {
            return echo.ConversationId == roomId && echo.Message.EntityId == GameManager::PlayerId;
        });
    // An empty room id means a channel line, which goes into the shared list. A room line goes to
    // its room, and is shown nowhere if that room is no longer known.
    if (roomId.empty())
        AddChat(std::move(line));
    else if (const Room room = GetConversation(roomId))
        room->AddMessage(std::move(line));
}

bool SocialSystem::TakePending(const Messages::Message_& echo, ChannelType channel, const std::string& roomId) {
    // Other players' lines answer nothing. Lines by the local player also give false when none is
    // pending, as when they were said on a local island, where ShowPending stores nothing.
    if (_sending.empty() || echo.EntityId != GameManager::PlayerId) return false;
    const auto sameList = [&](const SendingLine& sending) {
        return sending.Line->Type == channel && sending.RoomId == roomId;
    };
    // The same words, or else the oldest of that list: a server may say a line back changed.
    const std::string said = ChatStruct::Make(echo, channel)->FindText();
    auto answered = std::ranges::find_if(
        _sending, [&](const SendingLine& sending) { return sameList(sending) && sending.Line->FindText() == said; });
    // With "one" and "two" pending in a channel, an echo of "two" takes the second entry. An echo
    // of "t**" matches neither text, so the first entry for that channel is taken instead.
    if (answered == _sending.end()) answered = std::ranges::find_if(_sending, sameList);
    if (answered == _sending.end()) return false;
    // The line is removed from the place where ShowPending put it; the erase by shared pointer
    // compares identity, so another line with equal words stays.
    if (roomId.empty())
        std::erase(_chattingList, answered->Line);
    else if (const Room room = GetConversation(roomId))
        room->RemoveMessage(answered->Line);
    _sending.erase(answered);
    return true;
}

void SocialSystem::FailPending(const std::function<bool(const SendingLine&)>& picks, bool unanswered) {
    // The partition moves the lines to keep to the front and returns the rest, which are the
    // picked ones. They must be marked before the erase, since that range is gone afterwards.
    const auto failed = std::ranges::partition(_sending, [&](const SendingLine& line) { return !picks(line); });
    // With nothing picked, neither the list event nor the notice is raised, so callers may run
    // this freely.
    if (failed.empty()) return;
    for (const SendingLine& line : failed) line.Line->SendState = ChatStruct::Delivery::Unsent;
    _sending.erase(failed.begin(), failed.end());
    ChatListChanged.Raise();
    if (unanswered && UIManager::HasInstance())
        UIManager::SystemMsg(L10N::T::_("채팅 서버가 답하지 않아 메시지를 보내지 못했습니다."), NoticeSeconds);
}

void SocialSystem::ConnectionHelper_Ready(const std::vector<Messages::Conversation>& rooms) {
    // A room with an id already known is replaced by a new object, so a pointer to the old one
    // held elsewhere no longer follows the room.
    for (const auto& record : rooms) _conversations[record.Id] = std::make_shared<Logic::Social::Conversation>(record);
    OnConversationUpdate();
    static constexpr ChannelType HistoryChannels[] = {ChannelType::Region, ChannelType::Clan, ChannelType::ClanWar,
                                                      ChannelType::Party, ChannelType::PersonalRegions};
    for (const ChannelType channel : HistoryChannels) {
        // Each answer is filed under the channel captured by its handler, so the answers may come
        // in any order.
        Connections::Zevorazoro()
            .Send(Messages::GetLatestChatLog{.ChannelType = channel})
            .On<Messages::ChatLogs>(this,
                                    [this, channel](const Messages::ChatLogs& logs) { ReceiveChatLog(logs, channel); });
    }
    GetClanNotificationEnabled();
}

// History lines are not announced one by one through ChatAdded; a single ChatListChanged covers
// the whole batch.
void SocialSystem::ReceiveChatLog(const Messages::ChatLogs& logs, ChannelType channel) {
    for (const auto& message : logs.Logs) {
        if (message.Body) _chattingList.push_back(MakeChat(message, channel));
    }
    // The history of every channel is kept whole, so that a busy island's lines do not push a quiet tribe's out of
    // its tab; the lines said afterwards drop the oldest one each, and the list keeps its length.
    std::ranges::stable_sort(_chattingList, {}, [](const Chat& line) { return line->Time; });
    ChatListChanged.Raise();
}

void SocialSystem::AddChat(Chat chat) {
    if (!chat || !chat->Body) return;
    // A line without a time is stamped now. Left at zero, it would sort to the front of the list
    // and be the next one dropped when the list is full.
    if (chat->Time <= 0) chat->Time = ServerNow();
    bool replaced = false;
    if (chat->HasTranslatedText()) {
        // A translated line takes the place of the one with the same time and speaker, which
        // together serve as its identity here.
        const auto original = std::ranges::find_if(_chattingList, [&](const Chat& line) {
            return line->Time == chat->Time && line->EntityId == chat->EntityId;
        });
        if (original != _chattingList.end()) {
            _chattingList.erase(original);
            replaced = true;
        }
    }
    // A volatile line is not stored, but it still reaches the listeners of ChatAdded below.
    if (!chat->IsVolatile) {
        _chattingList.push_back(chat);
        // The list is sorted by time, so its front is the oldest line. Once it holds 200, adding
        // one more drops one.
        if (_chattingList.size() > MaxChatLogCount) _chattingList.erase(_chattingList.begin());
    }
    std::ranges::stable_sort(_chattingList, {}, [](const Chat& line) { return line->Time; });
    ChatAdded.Raise(chat);
    // ChatAdded tells only of an added line; screens that show the replaced original need the
    // second event to let it go.
    if (replaced) ChatListChanged.Raise();
}

// Makes a line on the client without sending it. It carries SystemEntityId as its speaker and
// passes through AddChat like a received line, which gives it a time if it has none.
void SocialSystem::AddSystemChat(std::string_view chatText, std::string_view speakerName, bool remainColor,
                                 ChannelType channelType) {
    auto chat = std::make_shared<ChatStruct>();
    chat->EntityId = SystemEntityId;
    chat->Name = std::string(speakerName);
    chat->Body = Messages::RadioTalk{remainColor ? "[c]" + std::string(chatText) + "[/c]" : std::string(chatText)};
    chat->Type = channelType;
    AddChat(std::move(chat));
}

void SocialSystem::RemoveChat(ChannelType type) {
    const auto removed = std::erase_if(_chattingList, [type](const Chat& line) { return line->Type == type; });
    if (removed > 0) ChatListChanged.Raise();
}

void SocialSystem::ClearChats() {
    // What was on its way when the chat server went is gone with it.
    FailPending([](const SendingLine&) { return true; }, true);
    // System lines survive, so the notices of a lost and a restored connection stay readable
    // across the change.
    std::erase_if(_chattingList, [](const Chat& line) { return line->Type != ChannelType::System; });
    _conversations.clear();
    _subscriptionCount.clear();
}

void SocialSystem::ReadChatEmotions() {
    const auto text = Content::Read("chat_emotion.json");
    // With the file absent or unreadable the word table stays empty, and IsTextEmotion then
    // answers false for every feeling.
    if (!text) return;
    const auto words = Json::Read<OrderedMap<std::string, JsonValue>>(*text, true);
    if (!words) return;
    // Members that name no feeling, such as a comment, are left alone.
    for (const auto& [name, json] : *words) {
        const auto emotion = EnumFromName<Logic::Social::Emotion>(name);
        if (emotion && json.IsObject()) _chatEmotionData[*emotion] = Json::Convert<EmotionJson>(json).Word;
    }
}

bool SocialSystem::IsTextEmotion(std::string_view text, Logic::Social::Emotion emotion) const {
    const auto found = _chatEmotionData.find(emotion);
    // Words are found anywhere in the text, inside longer words too, and with exact letter case.
    // Empty words are skipped because an empty string is found in every text.
    return found != _chatEmotionData.end() && std::ranges::any_of(found->second, [&](const std::string& word) {
               return !word.empty() && text.find(word) != std::string_view::npos;
           });
}

// Feelings are flags and are combined. A text with words for Smile (1) and Question (16) gives 17.
Logic::Social::Emotion SocialSystem::GetTextEmotion(std::string_view text) const {
    auto emotion = Logic::Social::Emotion::None;
    for (const auto& [candidate, words] : _chatEmotionData) {
        if (IsTextEmotion(text, candidate)) emotion = emotion | candidate;
    }
    return emotion;
}

void SocialSystem::PlayChatEmotionAnimation(std::string_view text) {
    using Logic::Social::Emotion;
    if (!PlayerController::HasInstance()) return;
    struct Reaction {
        Emotion Feeling;
        const char* Motion;
        float Seconds;
    };
    static constexpr Reaction Reactions[] = {
        {Emotion::Smile, "Avatar_Laugh", 0},      {Emotion::Sad, "Avatar_Crying", 0},
        {Emotion::Yes, "Avatar_Head_nod", 2},     {Emotion::No, "Avatar_Head_shake", 2},
        {Emotion::Question, "Emotion_Wonder", 0},
    };
    // The order of the table decides: a text with words for both Smile and Sad plays only the
    // laugh, since the first match returns.
    for (const Reaction& reaction : Reactions) {
        if (!IsTextEmotion(text, reaction.Feeling)) continue;
        PlayerController::MotionUpdater().Motion(reaction.Motion, {.Time = reaction.Seconds});
        return;
    }
    constexpr float SpeakChance = 0.8f;
    if (Random::Value() > SpeakChance) PlayerController::MotionUpdater().Motion("Avatar_Speak", {});
}

void SocialSystem::Say(std::string_view message, bool isDictation) {
    // A channel can stop being allowed while it is selected, as when the player leaves a party;
    // the line then goes to the region channel.
    const ChannelType channel = IsAllowedChannel(_currentChannel.Type) ? _currentChannel.Type : ChannelType::Region;
    if (message.empty()) return;
    if (IsBlockedContinuousChat(channel)) {
        // A refused attempt counts as well, so continued attempts push the end of the block
        // further away.
        AddContinuousChatTime(channel);
        AddSystemChat(L10N::T::_("너무 많은 메시지를 보내 잠시 입력이 제한됩니다."), L10N::T::_("시스템"), true,
                      channel);
        return;
    }
    // The figure reacts before the connection check, so it moves even if the line cannot be sent.
    PlayChatEmotionAnimation(message);
    // The line is not kept for later: when this fails, a reconnect may start, but the player has
    // to say the line again.
    if (!CanSayOrReconnect()) return;
    // An icon line of a known emoticon goes out unchanged, since its markup is the message. Other
    // text is stripped and may end up empty, which the next check catches.
    const std::string text = IsEmoticonLine(message) ? std::string(message) : StripSymbols(message);
    if (text.empty()) return;
    SendSay(channel, text, isDictation);
    AddContinuousChatTime(channel);
}

void SocialSystem::Say(const std::string& conversationId, std::string_view message, bool isDictation) {
    // Rooms live on the chat server, which a local island does not have.
    if (message.empty() || GameManager::ClusterMode != ClusterMode::Online || !CanSayOrReconnect()) return;
    const std::string text = StripSymbols(message);
    if (text.empty()) return;
    Messages::Message_ spoken = Spoken(text, isDictation);
    const auto sent = Connections::Zevorazoro().Send(
        Messages::SayInConversation{.Message = spoken, .ConversationId = conversationId});
    ShowPending(spoken, ChannelType::Conversation, conversationId, sent);
}

void SocialSystem::SendSay(ChannelType channel, std::string_view text, bool isDictation) {
    const bool online = GameManager::ClusterMode == ClusterMode::Online;
    auto& connection = online ? Connections::Zevorazoro() : Connections::Frontend();
    // A local island passes on no line longer than the chat input takes; what dictation heard beyond it is left out
    // rather than the whole line refused.
    const std::string said = online ? std::string(text) : Utf8::Substring(text, 0, Offline::Limits::ChatLineLength);
    // The message is built from the shortened text and serves for both sending and showing, so the
    // pending line holds the same words as the one that went out.
    Messages::Message_ spoken = Spoken(said, isDictation);
    const auto sent = connection.Send(Messages::SayInExclusiveChannel{.Message = spoken, .ChannelType = channel});
    ShowPending(spoken, channel, {}, sent);
}

void SocialSystem::SystemSay(const decltype(Messages::Message_::Body)& body, std::optional<ChannelType> channelType,
                             const std::string& conversationId) {
    if (!CanSayOrReconnect()) return;
    // A local island relays only what players type or dictate, and has no rooms: a prepared body has nowhere to go.
    if (GameManager::ClusterMode != ClusterMode::Online) return;
    // Unlike Say, a channel that is not allowed does not fall back to the region: the body is
    // dropped.
    const ChannelType channel = channelType.value_or(_currentChannel.Type);
    if (!IsAllowedChannel(channel)) return;
    Messages::Message_ message{.EntityId = GameManager::PlayerId, .Time = ServerNow(), .Body = body};
    if (channel == ChannelType::Conversation) {
        // The current channel's id stands in only when the caller names no room.
        const std::string roomId = conversationId.empty() ? _currentChannel.Id : conversationId;
        const auto sent =
            Connections::Zevorazoro().Send(Messages::SayInConversation{.Message = message, .ConversationId = roomId});
        return ShowPending(message, channel, roomId, sent);
    }
    const auto sent =
        Connections::Zevorazoro().Send(Messages::SayInExclusiveChannel{.Message = message, .ChannelType = channel});
    ShowPending(message, channel, {}, sent);
}

void SocialSystem::QuickSay(std::string_view message, bool isDictation) {
    if (message.empty()) return;
    // A line for a room neither checks nor starts the quick-chat wait.
    if (_currentChannel.Type == ChannelType::Conversation) return Say(_currentChannel.Id, message, isDictation);
    if (CheckQuickChatEnabled(false)) Say(message, isDictation);
}

bool SocialSystem::CheckQuickChatEnabled(bool wantCheckOnly) {
    const double now = Time::Real();
    // During the wait the answer is false in either mode. After it, a mere check answers true and
    // leaves the wait alone, while a real use starts the next one: a use at 20.0 sets 21.0, so
    // 20.5 fails and 21.0 passes.
    if (now < _quickChatEnableAt || wantCheckOnly) return now >= _quickChatEnableAt;
    _quickChatEnableAt = now + QuickChatSeconds;
    return true;
}

// The front of the queue is the oldest of the last five entries. With entries at 100, 101, 102,
// 103 and 104, an attempt at 104.5 is blocked because 105 has not passed. Say records that
// attempt, the front becomes 101, and the block lasts until after 106.
bool SocialSystem::IsBlockedContinuousChat(ChannelType type) const {
    return IsBlockTargetChannelType(type) && _currentChatTimestamps.size() >= CheckCurrentChatCount &&
           ServerNow() <= _currentChatTimestamps.front() + CheckCurrentChatSeconds;
}

void SocialSystem::AddContinuousChatTime(ChannelType type) {
    if (!IsBlockTargetChannelType(type)) return;
    _currentChatTimestamps.push_back(ServerNow());
    // Dropping the front keeps five entries at most, which IsBlockedContinuousChat relies on to
    // read the fifth-last time from the front.
    if (_currentChatTimestamps.size() > CheckCurrentChatCount) _currentChatTimestamps.pop_front();
}

std::string SocialSystem::StripSymbols(std::string_view text) {
    const std::string plain = TesselText::StripSymbols(text);
    const auto* styles = UILabelStyleTable::Instance();
    // Without a style table only the first stripping applies.
    return styles ? styles->StripStyle(plain) : plain;
}

void SocialSystem::MaybeTryReconnect() {
    // Only the idle state starts an attempt, so repeated sending does not restart one already
    // under way.
    if (_connectionHelper.State == ZevorazoroConnectionHelper::ConnectState::None) _connectionHelper.TryConnect();
}

bool SocialSystem::CanSayOrReconnect() {
    if (CanSay()) return true;
    MaybeTryReconnect();
    return false;
}

void SocialSystem::OnClanChanged() {
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    // Each change restarts the wait. After changes at 0 and 4 seconds the first routine is
    // stopped, and one request is considered at 14 seconds.
    _resubscribeClan.Stop();
    _resubscribeClan = StartRoutine(ResubscribeClanChannel(local ? local->ClanId() : std::string()));
}

// The id is taken by value so that it lives in the routine's own frame; a reference could dangle
// once the routine is suspended.
Routine SocialSystem::ResubscribeClanChannel(std::string clanId) {
    co_await Seconds(ResubscribeClanSeconds);
    // Only when the tribe has not changed again meanwhile.
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    if (local && local->ClanId() == clanId) Connections::Zevorazoro().Send(Messages::ResubscribeClanChannel{});
}

bool SocialSystem::IsAllowedChannel(ChannelType type) {
    switch (type) {
    case ChannelType::Clan:
    case ChannelType::ClanWar: {
        const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
        return local && local->HasClan();
    }
    // The instance check comes first because this can be asked when no party system exists.
    case ChannelType::Party: return PartySystem::HasInstance() && PartySystem::Instance()->IsAcceptedInParty;
    case ChannelType::PersonalRegions:
        return GameManager::Region && GameManager::Region->Role() == Shared::Region::Role::Personal;
    case ChannelType::Invalid: return false;
    // Channels without a condition of their own, such as Region, System and Conversation, are
    // allowed.
    default: return true;
    }
}

SocialSystem::ChannelType SocialSystem::ConvertToChannelType(ChatFilterType filter, ChannelType defaultValue) {
    switch (filter) {
    case ChatFilterType::Region: return ChannelType::Region;
    case ChatFilterType::PersonalRegions: return ChannelType::PersonalRegions;
    case ChatFilterType::Clan: return ChannelType::Clan;
    case ChatFilterType::System: return ChannelType::System;
    case ChatFilterType::ClanWar: return ChannelType::ClanWar;
    case ChatFilterType::Party: return ChannelType::Party;
    // Filters that stand for no single channel, such as All, get the caller's default.
    default: return defaultValue;
    }
}

bool SocialSystem::IsVisibleType(ChannelType type, ChatFilterType filter) {
    // Invalid as the default means that a filter without a channel matches no line of a real
    // channel; All is therefore tested first and passes every type.
    return filter == ChatFilterType::All || type == ConvertToChannelType(filter, ChannelType::Invalid);
}

bool SocialSystem::IsVisibleChat(const ChatStruct& chat, ChatFilterType filter, std::string_view filterId) {
    if (!IsVisibleType(chat.Type, filter)) return false;
    // The id filters by speaker, not by room; an empty one lets every speaker through.
    return filterId.empty() || chat.EntityId == filterId;
}

} // namespace Tarvish
