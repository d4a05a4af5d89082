// The PC chat window. It stays open on the island and changes its state: full, with the input focused; shrunk to the
// newest rows, which hides itself after a while; or hidden. Lines that arrive show it shrunk, and Enter expands it.
// Besides each channel and room it has the all-channel view, which merges every one that the player has not hidden.
#pragma once

#include "engine/base/Callback.h"
#include "ui/screens/chat/ChattingGroupBase.h"

namespace Tarvish {

class ChatChannelSelector;
class ChatLineList_PC;
class ChattingChannelOption;
class ChattingInputControl_PC;
class ChatRoomMaker;
class ChattingTabList_PC;
class PlayerInfo;
class PositionSharer;
class UISprite;
class UIWidget;

class ChattingGroup_PC : public ChattingGroupBase {
    COMPONENT(ChattingGroup_PC, ChattingGroupBase)

public:
    NESTED_ENUM(ChatVisibility, Full, Shrink, Hide);

    Event<ChatVisibility> ShowStateChanged;
    /// Whether any tab has unread lines.
    Event<bool> TabNotificationStateChaged;
    /// Enter, or the bottom menu's chat button, asked for the window.
    Event<> EnterPressed;

    using ChattingGroupBase::Open;
    bool Open(ChatFilterType filterType, const std::string& filterId) override;
    bool Open(const Room& room) override;

    void Show(bool isFocus);
    void Shrink();
    void Hide();
    /// Enter, and the bottom menu's chat button.
    void OnPressEnter();

    bool IsCurrentlyAllChannel() const { return FilterType() == ChatFilterType::All && !CurrentConv(); }
    bool IsCurrentlySystemChannel() const { return FilterType() == ChatFilterType::System && !CurrentConv(); }

    /// A room's own name, "빈 그룹" or "그룹 채팅"; empty for a one-to-one room, whose name is its partner's.
    static std::string GetConversationName(const Logic::Social::Conversation& room);
    /// The first member who is not the local player.
    static void RequestPartnerName(Logic::Social::Conversation& room, Callback<void(const PlayerInfo&)> callback);

    ChatVisibility Visibility = ChatVisibility::Hide;
    /// While set, Show, Shrink and Hide do nothing.
    bool HoldShowState = false;

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnScreenResized() override;

    void ZevorazoroConnectUpdated(bool connected) override;
    void RefreshChattingTab() override;
    void OnConversationMemberUpdated(const std::string& conversationId) override;
    void SocialSystem_ChatAdded(const Chat& chat) override;
    void SocialSystem_ChatListChanged() override;
    void SocialSystem_NewConversation(const Room& room) override;
    void OpenAsked(const Room& room) override;
    void Conversation_MessageUpdated(Logic::Social::Conversation& room) override;
    std::vector<std::pair<ChatFilterType, unsigned>> GetVisibleFilterList() const override;

private:
    bool OpenInternal();
    void RefreshChannel();
    void SelectCurrentTab();
    void OnSubmit(const std::string& text);
    void OnInputChannelSelect();
    void RefreshPositionSharer(bool all, bool system);
    void OnChatLinePositionUpdate();
    void UpdateWindowHeight(bool isShrink);
    void SetState(ChatVisibility visibility);
    void SetWidgetsAlpha(bool shrink, bool hide);
    void LeaveFull(bool wasFull);
    void ClosePopups();

    Link<ChattingTabList_PC> _chatTabList;
    /// Starts a new room from the player search; absent on a local island, which has no rooms.
    Ref<ChatRoomMaker> _chatRoomMaker;
    Link<ChattingChannelOption> _channelOption;
    Ref<ChatChannelSelector> _inputChannelSelector;
    Link<ChatLineList_PC> _chatLineList;
    Link<ChattingInputControl_PC> _chatInputCtrl;
    Link<UIWidget> _windowWidget;
    Link<UISprite> _windowBgExpand;
    Link<UISprite> _windowBgShrink;
    std::vector<Ref<UIWidget>> _hideOnShrinks;
    std::vector<Ref<UIWidget>> _hideOnHides;
    float _waitTimeUntilHide = 8;
    /// The newest rows that the shrunk window shows.
    int _chatLineCountOnShrink = 4;
    /// The window's frame around its lines: the shrunk window keeps the input's room, empty.
    int _shrinkPadding = 64;
    int _fullHeight = 320;

    double _hiddenTime = 0;
    int _inputLeftMargin = -1;
    /// Beside the input, online only.
    Ref<PositionSharer> _positionSharer;
};

} // namespace Tarvish
