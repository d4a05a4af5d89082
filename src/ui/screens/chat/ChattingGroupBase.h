// What the chat windows of both interfaces share: the filter or room being shown and where typed lines go, the
// lines and rooms that arrive, starting and leaving rooms, what a link in a line opens, and whether the chat server
// can be reached.
#pragma once

#include "logic/social/ChatFilterType.h"
#include "ui/framework/screens/UIBase.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

namespace Logic::Social {
class ChatStruct;
class Conversation;
} // namespace Logic::Social

class UIWidget;

class ChattingGroupBase : public UIBase {
    COMPONENT(ChattingGroupBase, UIBase)

public:
    std::string_view UriKey() const override { return "Chat"; }
    using Chat = std::shared_ptr<Logic::Social::ChatStruct>;
    using Room = std::shared_ptr<Logic::Social::Conversation>;
    using ChatFilterType = Logic::Social::ChatFilterType;

    NESTED_ENUM(MakeChatMode, NewChat, InviteCurrentChat);
    /// What the next pick of players is for.
    struct MakeChatParams {
        MakeChatMode Modes = MakeChatMode::NewChat;
        Room Conversation;
        void SetNew(Room room) { Modes = MakeChatMode::NewChat, Conversation = std::move(room); }
        void SetInvite(Room room) { Modes = MakeChatMode::InviteCurrentChat, Conversation = std::move(room); }
    };

    /// The last room shown, else the last filter, or the default one when that is no longer allowed.
    bool Open() override;
    virtual bool Open(ChatFilterType filterType, const std::string& filterId) = 0;
    virtual bool Open(const Room& room) = 0;
    /// Chats with one player: their room at once when there is one, else when the chat server has made it.
    void Open(const std::string& entityId);
    /// Whether a one-to-one room that `Open` with an entity id asked for is still awaited from the chat server.
    bool AwaitsRoom() const { return !_awaitedPartner.empty(); }

    ChatFilterType FilterType() const { return _filterType; }
    const Room& CurrentConv() const { return _conversation; }
    /// Only that speaker's lines, when it is not empty.
    std::string FilterId;
    Room LastConversation;
    MakeChatParams NewRoomParams;
    bool IsConnectionClosed = false;

    static void ShowToggleButtonTooltip(const std::string& text, UIWidget* parent, Vector3 offset);
    /// The social system's rooms, in its order.
    static std::vector<Room> AllRooms();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    bool BaseOpen() { return UIBase::Open(); }
    /// Moves the channel that typed lines go to along with the filter.
    void SetFilterType(ChatFilterType filterType);
    void SetCurrentConv(Room room);
    /// In the room shown, or else in the social system's current channel.
    void Say(const std::string& text);

    void OnClickFilterTab(ChatFilterType filter) { Open(filter, {}); }
    void OnClickChatRoom(const Room& room) { Open(room); }
    void OnConversationInvite();
    void StartSearchChattingTarget();
    void OnConversationExit();
    void OnChatLinkClick(const Chat& chat);
    void OnConversationRename();

    virtual void ZevorazoroConnectUpdated(bool connected) = 0;
    virtual void RefreshChattingTab() = 0;
    virtual void OnConversationMemberUpdated(const std::string& conversationId) = 0;
    virtual void SocialSystem_ChatAdded(const Chat& chat) = 0;
    virtual void SocialSystem_ChatListChanged() = 0;
    virtual void SocialSystem_NewConversation(const Room& room) = 0;
    virtual void Conversation_MessageUpdated(Logic::Social::Conversation& room) = 0;
    /// After a room was renamed.
    virtual void OnConversationRenamed() { RefreshChattingTab(); }
    /// Every filter whose channel is allowed, with its listener count.
    virtual std::vector<std::pair<ChatFilterType, unsigned>> GetVisibleFilterList() const;

    /// Whether the room is the one-to-one room that `Open` with an entity id asked the chat server for, which opens
    /// the window when it comes even if the window is closed by then; it is awaited no more.
    bool TakeAwaitedRoom(const Room& room);
    /// The room with one player that the player asked for, from a profile or a menu: shown as `Open` shows it.
    virtual void OpenAsked(const Room& room) { Open(room); }

    ChatFilterType _defaultFilterType = ChatFilterType::Region;

private:
    void OnConnectionClosed();
    void OnPicked(const std::vector<std::string>& entityIds);

    Room _conversation;
    /// The player whose one-to-one room the chat server is making, if any.
    std::string _awaitedPartner;
    ChatFilterType _filterType = ChatFilterType::Region;
};

} // namespace Tarvish
