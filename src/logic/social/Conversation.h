// One private chat room on the chat server: a one-to-one chat or a group. Its lines, members, push switch and
// unread badge; its own name and last read time are kept with the channel settings under the room's id.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Owner.h"
#include "logic/notification/CountableNotification.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tarvish::Messages {
struct Conversation;
}

namespace Tarvish::Logic::Social {

class ChatStruct;

class Conversation : public INotificationable, public Owner {
public:
    using Chat = std::shared_ptr<ChatStruct>;

    /// A line was added to some room.
    static inline Event<Conversation&> MessagesUpdated;

    /// A one-to-one room made when its first line arrives.
    Conversation(std::string id, const std::string& entityId);
    explicit Conversation(const Messages::Conversation& record);

    const std::string& Id() const { return _id; }
    const std::vector<Chat>& Messages() const { return _messages; }
    bool PushEnabled = true;

    int EntityCount() const { return static_cast<int>(_entitySet.size()); }
    bool IsIndividual() const { return EntityCount() == 2; }
    bool IsGroup() const { return EntityCount() > 2; }
    /// Only the player is left.
    bool IsEmpty() const { return EntityCount() == 1; }
    /// The other member of a one-to-one room; empty for a group, and for a room where only the player is left.
    const std::string& RepresentId();

    std::optional<std::string> CustomName() const;
    void SetCustomName(std::optional<std::string> name);
    double ReadAt() const;
    void SetReadAt(double readAt);

    Notification* GetNotification() override { return &_notification; }
    int NewCount() const { return _notification.Count(); }

    /// Whether the title was known at once; otherwise the callback runs when the partner's information arrives.
    bool GetTitle(Callback<void(const std::string&)> callback);

    void AddMessage(Chat chat);
    /// Takes a line out without a word to the screens; false when the room does not hold it.
    bool RemoveMessage(const Chat& chat) { return std::erase(_messages, chat) > 0; }
    void AddEntityIds(const std::vector<std::string>& ids);
    void RemoveEntityId(const std::string& id);
    std::vector<std::string> GetEntityIds() const { return {_entitySet.begin(), _entitySet.end()}; }
    void FillEntityIds(std::set<std::string>* ids) const;
    bool Contains(const std::string& id) const { return _entitySet.contains(id); }

    double GetLastestUpdateTime() const;
    void MarkAsRead();
    void UpdateNewCount();

    /// A room's lines are bounded as the channels' are.
    static constexpr std::size_t MaxMessageCount = 200;

private:
    Notification::Countable _notification{NotificationType::Important, Notification::View::Count};
    std::set<std::string> _entitySet;
    std::string _representId;
    double _makeAt = 0;
    std::string _id;
    std::vector<Chat> _messages;
};

} // namespace Tarvish::Logic::Social
