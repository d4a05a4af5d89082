// The social system's channel stepping, private rooms, subscriber counts and the clan channels' push switches.
#include "app/GameManager.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/Conversation.h"
#include "logic/social/SocialSystem.h"
#include "net/Connections.h"
#include "net/messages/session/Replies.h"
#include "net/messages/social/Chat.h"

#include <algorithm>
#include <array>

namespace Tarvish {

using Logic::Social::Conversation;
using Shared::Chat::ChannelType;

namespace {

// The order in which stepping visits the channels; the indexes used below count only the allowed
// ones among them. Conversation has to stay last, because settling from a channel that is not
// found lands on the last allowed entry.
constexpr std::array Channels{ChannelType::Region,  ChannelType::PersonalRegions, ChannelType::Clan,
                              ChannelType::ClanWar, ChannelType::Party,           ChannelType::Conversation};

/// Rooms and clan switches live on the chat server, which a local island does not have.
bool HasChatServer() {
    return GameManager::ClusterMode == ClusterMode::Online;
}

} // namespace

int SocialSystem::AllowedChannelCount() const {
    return static_cast<int>(std::ranges::count_if(Channels, &SocialSystem::IsAllowedChannel));
}

// Gives the position among the allowed channels, not in the array: if Region and Clan are allowed
// but PersonalRegions is not, Clan has index 1. A channel that is not allowed or not listed gives
// -1, which ChangeChannel counts on.
int SocialSystem::AllowChannelIndexOf(ChannelType type) const {
    int index = 0;
    for (const ChannelType channel : Channels) {
        if (!IsAllowedChannel(channel)) continue;
        if (channel == type) return index;
        ++index;
    }
    return -1;
}

SocialSystem::ChannelType SocialSystem::AllowedChannel(int index) const {
    for (const ChannelType channel : Channels) {
        // The index is counted down only for allowed channels, since && skips its right side for
        // the others. Swapping the two tests would count the forbidden ones as well.
        if (IsAllowedChannel(channel) && index-- == 0) return channel;
    }
    return ChannelType::Region;
}

// Works out the channel that lies amount steps away, wrapping round at both ends, and leaves the
// switching to the caller.
SocialSystem::ChannelType SocialSystem::ChangeChannel(int amount) const {
    const int count = AllowedChannelCount();
    // The remainders below would divide by zero without an allowed channel.
    if (count == 0) return ChannelType::Region;
    const int index = AllowChannelIndexOf(_currentChannel.Type);
    // C++ keeps the sign of the dividend, so the second addition and remainder bring a negative
    // result back into range. With count 4 and index 0, an amount of -1 gives 3, and -6 gives
    // first -2 and then 2. From index -1, an amount of 0 gives 3, the last channel, and 1 gives 0,
    // the first.
    return AllowedChannel(((amount + count + index) % count + count) % count);
}

// Walks step by step instead of jumping by the whole amount, because private rooms are stops of
// their own among the channels. An amount of -3 makes three steps with sign -1; an amount of 0
// makes a single step with sign 0, which settles on a valid place.
void SocialSystem::SwitchChannel(int amount) {
    const int sign = (amount > 0) - (amount < 0);
    const int steps = amount == 0 ? 1 : std::abs(amount);
    for (int step = 0; step < steps; ++step) {
        const ChannelType current = _currentChannel.Type;
        // Tests the numeric range of the enum, not the order in Channels. A type outside it goes
        // straight to Region, and the remaining steps are dropped.
        if (current < ChannelType::Region || current > ChannelType::PersonalRegions) {
            SwitchToChannel(ChannelType::Region);
            return;
        }
        // Settling on a channel that is no longer allowed, or on the system's, takes the last of the order: the
        // rooms, at the last of them, or the island's channel when there is no room.
        SwitchChannelStep(sign);
    }
}

// Outside the rooms, a step moves to the neighbouring allowed channel and goes on below if that is
// the rooms' channel. Inside, it moves from room to room until the list ends and then leaves for
// the neighbouring channel.
void SocialSystem::SwitchChannelStep(int sign) {
    // With sign 0 ChangeChannel would stay on the rooms' channel, so leaving it then uses 1. A
    // step backwards keeps its direction.
    const int forward = sign == 0 ? 1 : sign;
    if (_currentChannel.Type != ChannelType::Conversation) {
        SwitchToChannel(ChangeChannel(sign));
        if (_currentChannel.Type != ChannelType::Conversation) return;
        if (_conversations.empty()) return SwitchToChannel(ChangeChannel(forward));
    }
    if (_conversations.empty()) return SwitchToChannel(ChangeChannel(forward));
    std::vector<std::string> ids;
    // The ids are copied into a vector so that a neighbour can be reached by its index; their
    // order is that of the map.
    for (const auto& [id, room] : _conversations) ids.push_back(id);
    const auto found = std::ranges::find(ids, _currentChannel.Id);
    // The current id names no room that is held, so there is no neighbour to go to. A forward step
    // enters at the first room, a backward or settling one at the last.
    if (found == ids.end()) {
        _currentChannel.Id = sign < 1 ? ids.back() : ids.front();
        return;
    }
    // With rooms a, b and c and c the current one, sign 1 gives 3, which is past the end and
    // leaves the rooms, while sign -1 gives 1 and selects b. From a, sign -1 gives -1 and leaves
    // in the other direction, which is why the value has to be signed.
    const auto next = (found - ids.begin()) + sign;
    if (next >= 0 && next < static_cast<std::ptrdiff_t>(ids.size()))
        _currentChannel.Id = ids[static_cast<std::size_t>(next)];
    else
        SwitchToChannel(ChangeChannel(forward));
}

// Looks the type up without inserting it; a channel that has had no notice counts as 0.
unsigned SocialSystem::GetSubscriptionCount(ChannelType type) const {
    const auto found = _subscriptionCount.find(type);
    return found != _subscriptionCount.end() ? found->second : 0;
}

void SocialSystem::OnSubscriptionCount(const Messages::SubscriptionCount& record) {
    _subscriptionCount[record.ChannelType] = record.Count;
    SubscriptionCountChanged.Raise(record.ChannelType);
}

// Null when the room is not held. The shared pointer keeps the room alive for the caller even if
// it is erased from the map meanwhile.
SocialSystem::Room SocialSystem::GetConversation(const std::string& id) const {
    const auto found = _conversations.find(id);
    return found != _conversations.end() ? found->second : nullptr;
}

// A room already held under this id is replaced by a new object, not merged. Whoever kept the old
// Room has to fetch it again, since later lines go to the one in the map.
void SocialSystem::OnConversation(const Messages::Conversation& record) {
    auto room = std::make_shared<Conversation>(record);
    _conversations[record.Id] = room;
    NewConversation.Raise(room);
    OnConversationUpdate();
}

void SocialSystem::OnJoinRecipients(const Messages::JoinRecipients& record) {
    const Room room = GetConversation(record.ConversationId);
    if (!room) return;
    room->AddEntityIds(record.EntityIds);
    RecipientsJoined.Raise(record.ConversationId, record.EntityIds);
}

// The local Room keeps the object alive when the map lets go of it. The event comes last, so its
// listeners find the map and the new-message count already up to date.
void SocialSystem::OnExitRecipient(const Messages::ExitRecipient& record) {
    const Room room = GetConversation(record.ConversationId);
    if (!room) return;
    if (room->IsIndividual() && record.EntityId == GameManager::PlayerId)
        _conversations.erase(record.ConversationId);
    else
        room->RemoveEntityId(record.EntityId);
    OnConversationUpdate();
    RecipientExited.Raise(record.ConversationId, record.EntityId);
}

void SocialSystem::OnSayConversation(const Messages::SayInConversation& record) {
    // Checked before the room is looked up, so a record without a body never creates one.
    if (!record.Message.Body) return;
    Room room = GetConversation(record.ConversationId);
    if (!room) {
        // A line can arrive for a room that is not held yet. The room is then built from the
        // conversation's id and the speaker, and it joins the new-message count before the line is
        // added to it.
        room = std::make_shared<Conversation>(record.ConversationId, record.Message.EntityId);
        _conversations[record.ConversationId] = room;
        OnConversationUpdate();
    }
    const bool echoed = TakePending(record.Message, ChannelType::Conversation, record.ConversationId);
    auto chat = Logic::Social::ChatStruct::Make(record.Message, ChannelType::Conversation);
    // A line without a time would sort before all the others in SortChattingList, so it gets the
    // predicted server time.
    if (chat->Time <= 0) chat->Time = Connections::Frontend().GetPredictedServerTime();
    room->AddMessage(std::move(chat));
    if (echoed) ChatListChanged.Raise();
}

// Rebuilds the count's children from the map, so the methods here that add or erase a room have to
// call this afterwards.
void SocialSystem::OnConversationUpdate() {
    ConversationsNewCount.BeginSetting();
    ConversationsNewCount.ClearChild();
    for (const auto& [id, room] : _conversations) ConversationsNewCount.AddChildOf(room.get());
    ConversationsNewCount.EndSetting();
    ConversationsUpdated.Raise();
}

// An empty list or a local island does nothing, and neither callback runs. A room already held
// with a single player is handed over at once, before the server answers; the invitation still
// goes out, carrying that room's id.
void SocialSystem::RequestConversation(const std::vector<std::string>& entityIds, Callback<void(const Room&)> callback,
                                       Callback<> failed) {
    if (entityIds.empty() || !HasChatServer()) return;
    Room existing;
    if (entityIds.size() == 1) {
        for (const auto& [id, room] : _conversations) {
            if (room->RepresentId() == entityIds.front()) {
                existing = room;
                break;
            }
        }
        // Called after the loop rather than inside it, so a callback that changes the map can't
        // upset the iteration.
        if (existing) callback(existing);
    }
    Connections::Zevorazoro()
        .Send(Messages::InviteToConversation{.ConversationId = existing ? std::optional(existing->Id()) : std::nullopt,
                                             .RecipientEntityIds = entityIds})
        .On<Messages::OK>(this, [this] { OnConversationUpdate(); })
        .Rest(this, [failed] {
            if (failed) failed();
        });
}

void SocialSystem::InviteToConversation(const std::string& conversationId, const std::vector<std::string>& players) {
    if (!HasChatServer()) return;
    // Those invited come into the room as the chat server's notice; a refusal, or no notice in time, tells the player.
    Connections::Zevorazoro()
        .Send(Messages::InviteToConversation{.ConversationId = conversationId, .RecipientEntityIds = players})
        .AwaitedAs<Messages::JoinRecipients>(this, [conversationId](const Messages::JoinRecipients& joined) {
            // A notice about another room must not count as the answer to this invitation.
            return joined.ConversationId == conversationId;
        });
}

// The room is dropped without waiting for an answer, on a local island too, and the count is
// rebuilt after the erase so that it no longer includes the room.
void SocialSystem::ExitConversation(const std::string& conversationId) {
    if (HasChatServer()) Connections::Zevorazoro().Send(Messages::ExitConversation{.ConversationId = conversationId});
    _conversations.erase(conversationId);
    OnConversationUpdate();
}

// The room's own switch changes at once; on a local island that is all that happens.
void SocialSystem::AllowConversationPush(const std::string& conversationId, bool allowPush) {
    if (const Room room = GetConversation(conversationId)) room->PushEnabled = allowPush;
    if (HasChatServer())
        Connections::Zevorazoro().Send(
            Messages::ToggleConversationNotification{.ConversationId = conversationId, .Enabled = allowPush});
}

// A stable sort keeps lines with the same time in the order they came in.
void SocialSystem::SortChattingList(std::vector<Chat>& lines) {
    std::ranges::stable_sort(lines, {}, [](const Chat& line) { return line->Time; });
}

// Puts the most recently updated room first: times of 20 and 10 give -1, and equal times give 0.
int SocialSystem::ConversationComparison(const Conversation& c1, const Conversation& c2) {
    const double t1 = c1.GetLastestUpdateTime();
    const double t2 = c2.GetLastestUpdateTime();
    return t1 > t2 ? -1 : t1 < t2 ? 1 : 0;
}

// The reply replaces the whole map, including switches toggled locally before it arrived.
void SocialSystem::GetClanNotificationEnabled() {
    Connections::Zevorazoro()
        .Send(Messages::GetClanNotificationEnabled{})
        .On<Messages::ToggleClanNotification>(this, [this](const Messages::ToggleClanNotification& reply) {
            _clanChannelPushEnabled = reply.ChannelNotificationsEnabled;
        });
}

// A channel without an entry counts as off, so its first toggle turns it on. The whole map is
// sent, not just the changed switch, and the new state is returned without waiting for an answer.
bool SocialSystem::ToggleClanPush(ChatFilterType filter) {
    const ChannelType channel = ConvertToChannelType(filter, ChannelType::Invalid);
    const bool enabled = !IsClanPushEnabled(filter);
    _clanChannelPushEnabled[channel] = enabled;
    if (HasChatServer())
        Connections::Zevorazoro().Send(
            Messages::ToggleClanNotification{.ChannelNotificationsEnabled = _clanChannelPushEnabled});
    return enabled;
}

bool SocialSystem::IsClanPushEnabled(ChatFilterType filter) const {
    const auto found = _clanChannelPushEnabled.find(ConvertToChannelType(filter, ChannelType::Invalid));
    return found != _clanChannelPushEnabled.end() && found->second;
}

} // namespace Tarvish
