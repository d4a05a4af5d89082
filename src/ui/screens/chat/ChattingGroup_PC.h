// The PC chat window. It stays open on the island and changes its state: full, with the input focused; shrunk to the
// newest rows, which hides itself after a while; or hidden. Lines that arrive show it shrunk, and Enter expands it.
#pragma once

#include "ui/screens/chat/ChattingGroupBase.h"

namespace Tarvish {

class ChatLineList_PC;
class UIInput;
class UISprite;
class UIWidget;

class ChattingGroup_PC : public ChattingGroupBase {
    COMPONENT(ChattingGroup_PC, ChattingGroupBase)

public:
    NESTED_ENUM(ChatVisibility, Full, Shrink, Hide);

    Event<ChatVisibility> ShowStateChanged;

    using ChattingGroupBase::Open;
    bool Open(ChatFilterType filterType, const std::string& filterId) override;

    void Show(bool isFocus);
    void Shrink();
    void Hide();
    /// Enter, and the bottom menu's chat button.
    void OnPressEnter();

    ChatVisibility Visibility = ChatVisibility::Hide;
    /// While set, Show, Shrink and Hide do nothing.
    bool HoldShowState = false;

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnScreenResized() override;

    void ZevorazoroConnectUpdated(bool connected) override;
    void SocialSystem_ChatAdded(const Chat& chat) override;
    void SocialSystem_ChatListChanged() override;

private:
    void RefreshChannel();
    void OnSubmit();
    void OnChatLinePositionUpdate();
    void UpdateWindowHeight(bool isShrink);
    void SetState(ChatVisibility visibility);
    void SetWidgetsAlpha(bool shrink, bool hide);

    Link<ChatLineList_PC> _chatLineList;
    Link<UIInput> _input;
    Link<UIWidget> _windowWidget;
    Link<UISprite> _windowBgExpand;
    Link<UISprite> _windowBgShrink;
    std::vector<Ref<UIWidget>> _hideOnShrinks;
    std::vector<Ref<UIWidget>> _hideOnHides;
    float _waitTimeUntilHide = 8;
    /// The newest lines that the shrunk window shows.
    int _chatLineCountOnShrink = 4;
    /// The window's frame around its lines: the shrunk window keeps the input's room, empty.
    int _shrinkPadding = 64;
    int _fullHeight = 320;

    double _hiddenTime = 0;
    int _placedHeight = -1;
};

} // namespace Tarvish
