// Chat: the list of lines that every chat screen and speech bubble reads, the channel being spoken in, sending with
// its flood and quick-chat limits, and the lines that the client makes itself.
#pragma once

#include "app/GameSystem.h"
#include "core/shared/Chat.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "logic/notification/CountableNotification.h"
#include "logic/notification/NotificationContainer.h"
#include "logic/social/ChatChannelInfo.h"
#include "logic/social/ChatFilterType.h"
#include "logic/social/ZevorazoroConnectionHelper.h"
#include "net/messages/social/Friends.h"
#include "net/messages/social/Radio.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Messages {
struct AvailableEmotions;
struct ChatLogs;
struct Conversation;
struct ExitRecipient;
struct JoinRecipients;
struct PlayEmoticon;
struct SayInConversation;
struct SayInExclusiveChannel;
struct SubscriptionCount;
struct Welcome;
} // namespace Tarvish::Messages

namespace Tarvish::Network {
class ReplyMessageHandlerRegistrar;
}

namespace Tarvish::Logic::Social {
class ChatStruct;
class Conversation;
class Emotional;
class Emoticon;
class Motion;
} // namespace Tarvish::Logic::Social

namespace Tarvish::Logic::Social {
/// Words that give a typed line a feeling, and the speaker's figure a motion.
FLAGS_ENUM(Emotion, None = 0, Smile = 1, Sad = 2, Yes = 4, No = 8, Question = 16);
} // namespace Tarvish::Logic::Social

namespace Tarvish {

class ChatableBase;

class SocialSystem : public GameSystem<SocialSystem> {
    COMPONENT(SocialSystem, GameSystem)

public:
    using ChannelType = Shared::Chat::ChannelType;
    using ChatFilterType = Logic::Social::ChatFilterType;
    using Chat = std::shared_ptr<Logic::Social::ChatStruct>;

    struct Channel {
        ChannelType Type = ChannelType::Region;
        /// The room's id when Type is Conversation.
        std::string Id;
    };

    static constexpr int MaxChatLogCount = 200;
    static constexpr int CheckCurrentChatCount = 5;
    static constexpr double CheckCurrentChatSeconds = 5.0;
    /// What the client itself says.
    static constexpr auto SystemEntityId = "1000";

    /// A line was added to, or passed through, the chat list.
    Event<const Chat&> ChatAdded;
    /// A speaker's bubble is to go.
    Event<ChatableBase*> ChatHided;
    /// The list changed other than by one appended line.
    Event<> ChatListChanged;
    Event<ChannelType> SubscriptionCountChanged;
    /// The set of rooms or their unread badges changed.
    Event<> ConversationsUpdated;
    /// The chat server announced a room.
    Event<const std::shared_ptr<Logic::Social::Conversation>&> NewConversation;
    /// A room's id and who joined it.
    Event<const std::string&, const std::vector<std::string>&> RecipientsJoined;
    /// A room's id and who left it.
    Event<const std::string&, const std::string&> RecipientExited;

    using Room = std::shared_ptr<Logic::Social::Conversation>;
    using Rooms = OrderedMap<std::string, Room>;

    /// Every room's unread badge.
    Notification::Container ConversationsNewCount;
    Logic::Social::ChatChannelInfo ChannelInfo;

    /// Copied into each received line; the "auto_translation" setting.
    static inline bool AutoTranslation = false;

    const std::vector<Chat>& ChattingList() const { return _chattingList; }
    void AddChat(Chat chat);
    void AddSystemChat(std::string_view chatText, std::string_view speakerName, bool remainColor,
                       ChannelType channelType);
    void HideChat(ChatableBase* chatter) { ChatHided.Raise(chatter); }
    void RemoveChat(ChannelType type);
    void ClearChats();
    bool IsTextEmotion(std::string_view text, Logic::Social::Emotion emotion) const;
    Logic::Social::Emotion GetTextEmotion(std::string_view text) const;
    /// The local player's figure moves to the feeling of the words.
    void PlayChatEmotionAnimation(std::string_view text);

    void Say(std::string_view message, bool isDictation);
    void Say(const std::string& conversationId, std::string_view message, bool isDictation);
    void QuickSay(std::string_view message, bool isDictation);
    /// A prepared body, such as a shared position or a link, sent as it is; without a channel on the current one.
    void SystemSay(const decltype(Messages::Message_::Body)& body, std::optional<ChannelType> channelType = {},
                   const std::string& conversationId = {});
    bool CheckQuickChatEnabled(bool wantCheckOnly);
    bool IsBlockedContinuousChat(ChannelType type) const;
    void AddContinuousChatTime(ChannelType type);
    static std::string StripSymbols(std::string_view text);

    bool CanSay() const { return _connectionHelper.State == ZevorazoroConnectionHelper::ConnectState::Ready; }
    void MaybeTryReconnect();
    bool CanSayOrReconnect();
    void SetEndpoints(const std::vector<ZevorazoroConnectionHelper::Endpoint>& endpoints) {
        _connectionHelper.SetEndpoints(endpoints);
    }
    ZevorazoroConnectionHelper& ConnectionHelper() { return _connectionHelper; }

    const Channel& CurrentChannel() const { return _currentChannel; }
    void SwitchToChannel(ChannelType type) { _currentChannel = {type, {}}; }
    void SwitchToConversationChannel(std::string conversationId) {
        _currentChannel = {ChannelType::Conversation, std::move(conversationId)};
    }
    static bool IsAllowedChannel(ChannelType type);
    static ChannelType ConvertToChannelType(ChatFilterType filter, ChannelType defaultValue);
    static bool IsVisibleType(ChannelType type, ChatFilterType filter);
    static bool IsVisibleChat(const Logic::Social::ChatStruct& chat, ChatFilterType filter, std::string_view filterId);
    static bool IsBlockTargetChannelType(ChannelType type) { return type == ChannelType::Region; }

    /// Steps so many times through the allowed channels and then the rooms; 0 only settles on an allowed one.
    void SwitchChannel(int amount);
    ChannelType ChangeChannel(int amount) const;
    int AllowedChannelCount() const;
    int AllowChannelIndexOf(ChannelType type) const;
    ChannelType AllowedChannel(int index) const;
    unsigned GetSubscriptionCount(ChannelType type) const;

    // Rooms

    const Rooms& Conversations() const { return _conversations; }
    Room GetConversation(const std::string& id) const;
    /// With one player who has a room already, that room is answered at once; the invitation goes in any case.
    /// `failed` hears of an invitation that the chat server refused or did not answer, which the connection tells.
    void RequestConversation(const std::vector<std::string>& entityIds, Callback<void(const Room&)> callback,
                             Callback<> failed = {});
    void InviteToConversation(const std::string& conversationId, const std::vector<std::string>& players);
    /// The room goes at once, before the chat server answers.
    void ExitConversation(const std::string& conversationId);
    void AllowConversationPush(const std::string& conversationId, bool allowPush);
    /// Lines of several channels and rooms in the order in which they were said; equal times keep their order.
    static void SortChattingList(std::vector<Chat>& lines);
    /// Newest first.
    static int ConversationComparison(const Logic::Social::Conversation& c1, const Logic::Social::Conversation& c2);

    bool ToggleClanPush(ChatFilterType filter);
    bool IsClanPushEnabled(ChatFilterType filter) const;
    static bool IsKindOfClanChannelFilter(ChatFilterType filter) {
        return filter == ChatFilterType::Clan || filter == ChatFilterType::ClanWar;
    }

    // Friends, follows and blocks

    using FriendType = Shared::Player::FriendType;
    /// Told null when the list could not be had: refused, or not answered in time.
    using SocialCallback = Callback<void(const Messages::Social*)>;
    using Done = Callback<void()>;
    static constexpr auto IgnoreFriendRequestedAlarmKey = "ignore_friend_reqested_alarm";

    /// A player began or stopped following the local player: the entity id and whether they follow.
    Event<const std::string&, bool> FollowerStatusChanged;
    /// A followed player came online or went: the entity id and whether they are online.
    Event<const std::string&, bool> FollowingStatusChanged;
    Event<const std::string&> FriendRequested;
    Event<const std::string&> FriendRequestAccepted;
    /// The Social record was replaced.
    Event<> SocialUpdated;
    /// The menu's badge: the friend requests received, as of the last record.
    Notification::Countable FriendRequests{NotificationType::Important, Notification::View::Count};

    /// Empty until the first record of the session arrives.
    const Messages::Social& Social() const { return _social; }
    bool HasSocial() const { return _hasSocial; }
    bool IsFollowing(const std::string& entityId) const;
    FriendType GetFriendly(const std::string& entityId) const;
    bool IsFriend(const std::string& entityId) const { return GetFriendly(entityId) != FriendType::Invalid; }
    bool IsFriendRequested(const std::string& entityId) const;
    bool IsSentFriendRequested(const std::string& entityId) const;
    /// A request sent to that player whose answer has not come yet.
    bool IsFriendRequestOnTheWay(const std::string& entityId) const;
    bool IsBlocked(const std::string& entityId) const;
    /// The device's switch that mutes the notices of received friend requests.
    static bool IgnoreFriendReqestedAlarm();
    static void IgnoreFriendReqestedAlarm(bool ignore);

    void GetSocial(SocialCallback callback = {});
    void SetSocial(Messages::Social social, const Done& callback = {});
    /// A request to a player already asked, or still on its way, is not sent again.
    void RequestFriend(const std::string& entityId, bool enable, Done onSuccess = {});
    void AcceptFriendRequest(const std::string& entityId, Done onSuccess = {});
    void RefuseFriendRequest(const std::string& entityId, Done onSuccess = {});
    /// The failure runs when the other side accepted first, so the player is a friend already.
    void CancelFriendRequest(const std::string& entityId, Done onSuccess = {}, Done onFailed = {});
    void ChangeFriendType(const std::string& entityId, FriendType type);
    /// How that player counts the local player.
    static void GetMyFriendType(const std::string& entityId, Callback<void(const Messages::FriendType&)> callback);
    void Follow(const std::string& entityId, bool enable, Done onSuccess = {});
    /// Blocking first sends the player away from the local player's place, silently.
    void Block(const std::string& entityId, bool block, Done onSuccess = {});
    void AddFavoriteRegionOwners(const std::vector<std::string>& entityIds);
    void RemoveFavoriteRegionOwners(const std::string& entityId);

    /// Sends the option when it differs from what the server holds.
    void SetSocialOption(Shared::Social::SocialOptionType type, bool value);

    /// The chat screens call it when they close, shrink or rename a room.
    void SaveChannelInfo() { ChannelInfo.SaveStorage(_conversations); }

    // Emotions

    /// The player's emoticons and motions.
    Logic::Social::Emotional& Emotional() { return *_emotional; }
    /// An emoticon played by the local player went out; its key.
    Event<const std::string&> EmoticonPlayed;
    /// An emoticon is to bubble over a player: the entity id, the emoticon, and whether the local player counts.
    Event<const std::string&, const Logic::Social::Emoticon&, bool> EmoticonShown;

    void GetAvailableEmotions();
    /// Shown over the own figure at once; sent, and said as an icon line, at most once per quick-chat second.
    void PlayEmoticon(const Logic::Social::Emoticon* emoticon);
    bool PlayMotion(const Logic::Social::Motion* motion);
    /// The line is an emoticon's icon, "[icon=...]", of an emoticon that the table knows.
    static bool IsEmoticonLine(std::string_view text);

    SocialSystem();
    ~SocialSystem() override;

public:
    /// Seconds after a change of tribe before the tribe's chat channel is subscribed again.
    static constexpr double ResubscribeClanSeconds = 10;

private:
    void OnClanChanged();
    Routine ResubscribeClanChannel(std::string clanId);
    RoutineHandle _resubscribeClan;

    void OnAvailableEmotions(const Messages::AvailableEmotions& record);
    void RegisterFriendHandlers();
    void OnSocialOptions(const OrderedMap<Shared::Social::SocialOptionType, bool>& options);
    void OnFollowTutorialColleagues(const std::vector<std::string>& colleagues);
    void OnPlayEmoticon(const Messages::PlayEmoticon& record);
    void OnAwake() override;
    void OnLateUpdate() override;
    void OnSay(const Messages::SayInExclusiveChannel& record);
    /// A line that the game server passes on. A host passes on only what its players type or say, so any other line
    /// (a notice, a link, a system line) is the host's own, in the voice of a server, and is dropped.
    void OnSayOnIsland(const Messages::SayInExclusiveChannel& record);
    void SendSay(ChannelType channel, std::string_view text, bool isDictation);
    /// The local player's line, shown at once among those of its channel or room until the chat server says it back;
    /// `sent` is the request that carries it.
    void ShowPending(const Messages::Message_& message, ChannelType channel, const std::string& roomId,
                     const Network::ReplyMessageHandlerRegistrar& sent);
    /// Takes out the line on its way that this one of the local player's says back; false when it answers none.
    bool TakePending(const Messages::Message_& echo, ChannelType channel, const std::string& roomId);
    struct SendingLine;
    /// Marks unsent the lines on their way that the predicate picks; the player is told that the server did not answer
    /// when `unanswered`.
    void FailPending(const std::function<bool(const SendingLine&)>& picks, bool unanswered);
    void ReadChatEmotions();
    void ConnectionHelper_Ready(const std::vector<Messages::Conversation>& rooms);
    void ReceiveChatLog(const Messages::ChatLogs& logs, ChannelType channel);
    void OnSayConversation(const Messages::SayInConversation& record);
    void OnSubscriptionCount(const Messages::SubscriptionCount& record);
    void OnConversation(const Messages::Conversation& record);
    void OnJoinRecipients(const Messages::JoinRecipients& record);
    void OnExitRecipient(const Messages::ExitRecipient& record);
    void OnConversationUpdate();
    void GetClanNotificationEnabled();
    /// Steps once, in the direction of the sign.
    void SwitchChannelStep(int sign);

    std::vector<Chat> _chattingList;
    /// A line of the local player's that the chat server has not said back yet.
    struct SendingLine {
        Chat Line;
        /// Empty for a channel's line.
        std::string RoomId;
        /// The real time at which it counts as unsent.
        double Until = 0;
    };
    std::vector<SendingLine> _sending;
    ZevorazoroConnectionHelper _connectionHelper;
    /// Predicted server times of the last sends and refused attempts in the region channel.
    std::deque<double> _currentChatTimestamps;
    /// Real time from which quick chat passes again.
    double _quickChatEnableAt = 0;
    Channel _currentChannel;
    std::unique_ptr<Logic::Social::Emotional> _emotional;
    std::map<Logic::Social::Emotion, std::vector<std::string>> _chatEmotionData;
    Rooms _conversations;
    std::map<ChannelType, unsigned> _subscriptionCount;
    OrderedMap<ChannelType, bool> _clanChannelPushEnabled;
    Messages::Social _social;
    bool _hasSocial = false;
    /// A host's line that no player typed or said has been logged.
    bool _droppedLineLogged = false;
    std::vector<std::string> _friendRequestsOnTheWay;
    std::optional<OrderedMap<Shared::Social::SocialOptionType, bool>> _socialOptions;
};

} // namespace Tarvish
