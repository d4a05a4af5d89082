// The mobile chat window: a screen that opens over the game with the filter tabs and rooms down its side, the lines
// of the channel or room chosen, and the input. Its title bar has the room's options and the push and hide toggles.
#pragma once

#include "ui/screens/chat/ChattingGroupBase.h"

namespace Tarvish {

class ChatLineList;
class ChattingInputControl;
class ChattingTabList;
class Selectable;
class UISprite;
class UIWidget;

class ChattingGroup : public ChattingGroupBase {
    COMPONENT(ChattingGroup, ChattingGroupBase)

public:
    using ChattingGroupBase::Open;
    bool Open(ChatFilterType filterType, const std::string& filterId) override;
    bool Open(const Room& room) override;

protected:
    void OnStart() override;
    bool TryOpen() override;

    void ZevorazoroConnectUpdated(bool connected) override;
    void RefreshChattingTab() override;
    void OnConversationMemberUpdated(const std::string& conversationId) override;
    void SocialSystem_ChatAdded(const Chat& chat) override;
    void SocialSystem_ChatListChanged() override;
    void SocialSystem_NewConversation(const Room& room) override;
    void Conversation_MessageUpdated(Logic::Social::Conversation& room) override;
    void OnConversationRenamed() override;

private:
    bool OpenView();
    void RefreshChattingList();
    void RefreshTitle();
    void OnSubmit(const std::string& text);
    void OnPushToggle();
    void OnChatHideToggle();
    void OnMakeChatRoom();
    void ShowRoomOption();
    bool IsPushOn() const;

    Link<Selectable> _backButton;
    Link<UIWidget> _mainWidget;
    Link<Selectable> _chatRoomOptionButton;
    Link<Selectable> _pushToggle;
    Link<UISprite> _pushStateSprite;
    std::string _pushEnableSprite = "icon_chat_push_on";
    std::string _pushDisableSprite = "icon_chat_push_off";
    Link<Selectable> _hideToggle;
    Link<UISprite> _hideStateSprite;
    std::string _chatUnhideSprite = "icon_chat_show";
    std::string _chatHideSprite = "icon_chat_hide";
    Link<ChattingTabList> _tabList;
    Link<ChatLineList> _chatLineList;
    Link<ChattingInputControl> _chattingInputControl;
    int _titleButtonSpacing = 8;

    int _titleRequest = 0;
};

} // namespace Tarvish
