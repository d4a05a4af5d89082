/*
 * Keeps one chat room: its members, its latest lines and the number of unread ones. A room starts
 * from its partner's id or from a server record that brings a history, and AddMessage then appends
 * to it. The custom name and the read time live in SocialSystem's channel settings under the
 * room's id, so SocialSystem must exist before a room is built from a record, which counts its
 * unread lines at once.
 */
#include "logic/social/Conversation.h"

#include "actors/player/PlayerInfo.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/PlayerInfoManager.h"
#include "logic/social/SocialSystem.h"
#include "net/Connections.h"
#include "net/messages/social/Chat.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <algorithm>

namespace Tarvish::Logic::Social {

namespace {

double ServerNow() {
    return Connections::Frontend().GetPredictedServerTime();
}

ChatChannelInfo& Settings() {
    return SocialSystem::Instance()->ChannelInfo;
}

} // namespace

Conversation::Conversation(std::string id, const std::string& entityId)
    : _entitySet{GameManager::PlayerId, entityId}, _representId(entityId), _makeAt(ServerNow()), _id(std::move(id)) {}

Conversation::Conversation(const Messages::Conversation& record)
    : PushEnabled(record.Notification), _entitySet(record.EntityIds.begin(), record.EntityIds.end()),
      _makeAt(ServerNow()), _id(record.Id) {
    for (const auto& message : record.Messages)
        _messages.push_back(ChatStruct::Make(message, Shared::Chat::ChannelType::Conversation));
    // A room's history is bounded as the channels' are.
    if (_messages.size() > MaxMessageCount)
        _messages.erase(_messages.begin(), _messages.end() - static_cast<std::ptrdiff_t>(MaxMessageCount));
    // Comes last because it needs the id and the trimmed list. Of 250 lines in a record the first
    // 50 are dropped, and unread ones among them are not counted.
    UpdateNewCount();
}

const std::string& Conversation::RepresentId() {
    static const std::string none;
    // Tested before the remembered id, since a room made for one partner can have grown into a
    // group through AddEntityIds.
    if (EntityCount() >= 3) return none;
    if (!_representId.empty()) return _representId;
    for (const std::string& id : _entitySet) {
        if (id != GameManager::PlayerId) return _representId = id;
    }
    return none;
}

std::optional<std::string> Conversation::CustomName() const {
    return Settings().GetCustomName(_id);
}

void Conversation::SetCustomName(std::optional<std::string> name) {
    Settings().SetCustomName(_id, std::move(name));
}

double Conversation::ReadAt() const {
    return Settings().GetReadAt(_id);
}

void Conversation::SetReadAt(double readAt) {
    Settings().SetReadAt(_id, readAt);
}

// The first title that fits wins: custom name, then the empty room, then the group with its head
// count, and last the partner's name, which may have to be fetched.
bool Conversation::GetTitle(Callback<void(const std::string&)> callback) {
    if (const auto name = CustomName(); name && !name->empty()) {
        callback(*name);
        return true;
    }
    if (IsEmpty()) {
        callback(L10N::T::_("빈 그룹"));
        return true;
    }
    if (!IsIndividual()) {
        callback(L10N::T::_("그룹 채팅 {0}명", EntityCount()));
        return true;
    }
    // Shared with the callback, which can run after this method has returned; a reference to a
    // local flag would then dangle.
    auto answered = std::make_shared<bool>(false);
    PlayerInfoManager::Instance()->RequestPlayerInfo(
        RepresentId(), {this, [callback, answered](const PlayerInfoManager::Info& info) {
                            *answered = true;
                            callback(info->Valid
                                         ? L10N::T::Format("{0} {1:0000} kHz", EscapeMarkup(info->Name), info->Freq)
                                         : L10N::T::_("알수없음"));
                        }});
    return *answered;
}

void Conversation::AddMessage(Chat chat) {
    // The player's own lines do not raise the badge, the same rule as in UpdateNewCount.
    if (chat->EntityId != GameManager::PlayerId) _notification.SetCount(_notification.Count() + 1);
    _messages.push_back(std::move(chat));
    if (_messages.size() > MaxMessageCount) _messages.erase(_messages.begin());
    // Raised last, so that listeners find both the list and the badge up to date.
    MessagesUpdated.Raise(*this);
}

void Conversation::AddEntityIds(const std::vector<std::string>& ids) {
    _entitySet.insert(ids.begin(), ids.end());
}

void Conversation::RemoveEntityId(const std::string& id) {
    _entitySet.erase(id);
    // Forgetting the id makes RepresentId search again: when A leaves a room of the player, A and
    // B, the partner becomes B.
    if (id == _representId) _representId.clear();
}

void Conversation::FillEntityIds(std::set<std::string>* ids) const {
    if (ids) ids->insert(_entitySet.begin(), _entitySet.end());
}

double Conversation::GetLastestUpdateTime() const {
    // Takes the last line as the newest; a room without lines counts from when this object was
    // made.
    return _messages.empty() ? _makeAt : _messages.back()->Time;
}

void Conversation::MarkAsRead() {
    _notification.SetCount(0);
    // The read time is that of the last line, not the present. UpdateNewCount looks for later
    // times, so with lines at 100 and 120 it becomes 120 and neither is unread.
    SetReadAt(GetLastestUpdateTime());
}

void Conversation::UpdateNewCount() {
    const double readAt = ReadAt();
    const auto unread = std::ranges::count_if(
        _messages, [&](const Chat& chat) { return chat->EntityId != GameManager::PlayerId && chat->Time > readAt; });
    _notification.SetCount(static_cast<int>(unread));
}

} // namespace Tarvish::Logic::Social
