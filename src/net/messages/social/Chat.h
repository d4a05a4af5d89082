// The records of chat channels and conversations.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Chat.h"
#include "net/messages/social/Radio.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

// ---- Requests ----

/// Answered by ToggleClanNotification.
struct GetClanNotificationEnabled {
    RECORD(4027)
};

/// Leaves a conversation on the chat server.
struct ExitConversation {
    std::string ConversationId;
    RECORD(4010, ConversationId)
};

/// Adds players to a conversation or, without an id, opens a new one with them.
struct InviteToConversation {
    std::optional<std::string> ConversationId;
    std::vector<std::string> RecipientEntityIds;
    RECORD(2411, ConversationId, RecipientEntityIds)
};

/// Asks for the latest lines of a chat channel. Answered by ChatLogs.
struct GetLatestChatLog {
    Shared::Chat::ChannelType ChannelType{};
    std::optional<uint8_t> Offset;
    std::optional<uint8_t> Limit;
    RECORD(25, ChannelType, Offset, Limit)
};

/// Subscribes again to the clan channel when the player's clan has changed.
struct ResubscribeClanChannel {
    RECORD(24)
};

/// One line of a conversation, in both directions.
struct SayInConversation {
    Message_ Message;
    std::string ConversationId;
    RECORD(2409, Message, ConversationId)
};

/// One line of a channel, in both directions.
struct SayInExclusiveChannel {
    Message_ Message;
    Shared::Chat::ChannelType ChannelType{};
    RECORD(2408, Message, ChannelType)
    SENT_BY_LOCAL_SERVER
};

/// Sends the notification switches of the clan channels.
struct ToggleClanNotification {
    OrderedMap<Shared::Chat::ChannelType, bool> ChannelNotificationsEnabled;
    RECORD(4025, ChannelNotificationsEnabled)
};

struct ToggleConversationNotification {
    std::string ConversationId;
    bool Enabled = false;
    RECORD(4011, ConversationId, Enabled)
};

struct WriteToRegionPinboard {
    std::string EntityId;
    Point2 Tile;
    std::string PlayerId;
    std::string Content;
    RECORD(584793, EntityId, Tile, PlayerId, Content)
};

// ---- Answers and notices ----

/// The answer to GetLatestChatLog.
struct ChatLogs {
    std::vector<Message_> Logs;
    RECORD(27, Logs)
};

struct Conversation {
    std::string Id;
    std::vector<Message_> Messages;
    std::vector<std::string> EntityIds;
    bool Notification = false;
    RECORD(2412, Id, Messages, EntityIds, Notification)
};

struct Conversations {
    std::vector<Conversation> _Conversations;
    RECORD(2405, _Conversations)
};

struct ExitRecipient {
    std::string ConversationId;
    std::string EntityId;
    RECORD(4015, ConversationId, EntityId)
};

struct JoinRecipients {
    std::string ConversationId;
    std::vector<std::string> EntityIds;
    RECORD(4014, ConversationId, EntityIds)
};

struct SubscriptionCount {
    Shared::Chat::ChannelType ChannelType{};
    uint32_t Count = 0;
    RECORD(2080, ChannelType, Count)
};

// ---- Part of the protocol, but not used by this client ----

struct GetRecipients {
    std::string ConversationId;
    RECORD(4012, ConversationId)
};

struct Recipients {
    std::string ConversationId;
    std::vector<std::string> EntityIds;
    RECORD(4013, ConversationId, EntityIds)
};

struct ResubscribePartyChannel {
    std::optional<std::string> PartyId;
    RECORD(28, PartyId)
};

struct Say {
    Message_ Message;
    NESTED_RECORD(Message)
};

} // namespace Tarvish::Messages
