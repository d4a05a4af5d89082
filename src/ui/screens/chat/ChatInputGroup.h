// The one-line chat input of the mobile interface. It rises above the on-screen keyboard, names the channel it says
// into, and previews that channel's newest lines above the input.
#pragma once

#include "core/shared/Chat.h"
#include "ui/framework/screens/UIBase.h"

#include <memory>
#include <vector>

namespace Tarvish {

namespace Logic::Social {
class ChatStruct;
class Conversation;
} // namespace Logic::Social

class ChatInputLineTextWidget;
class UIInput;
class UILabel;
class UISprite;
class UIWidget;

class ChatInputGroup : public UIBase {
    COMPONENT(ChatInputGroup, UIBase)

public:
    /// The key under which the HUD's screens are hidden while it is open.
    static constexpr auto HiddenKey = "ChatInput";

    bool Open() override;
    void ShowTextInput(bool isFocus);
    void SwitchChannel(int amount);
    /// The channel's name as the input shows it; empty for a room or no channel.
    static std::string ConvertToPlainText(Shared::Chat::ChannelType type);

protected:
    void OnStart() override;
    bool TryOpen() override;
    bool TryClose() override;
    void OnScreenResized() override;

private:
    using Chat = std::shared_ptr<Logic::Social::ChatStruct>;

    void OnSubmit();
    void OnChatAdded(const Chat& chat);
    void OnMessageUpdated(Logic::Social::Conversation& room);
    void AddChat(const Chat& chat);
    void OnUpdateKeyboardHeight(int height);
    void SetChannelName(const std::string& name, bool isRoom);
    void ShowPreview(const std::vector<Chat>& newestFirst);
    void StackPreview();

    Link<UISprite> _backgroundSprite;
    Link<UIWidget> _viewerWidget;
    Link<UIInput> _textInput;
    Link<UIWidget> _textListContainer;
    Link<ChatInputLineTextWidget> _textLineBase;
    Link<UILabel> _channelLabel;
    Link<Node> _touchBox;
    int _textListCount = 3;

    /// Newest first; hidden lines at the end.
    std::vector<ChatInputLineTextWidget*> _textList;
    std::vector<Ref<UIBase>> _hiddenWhenOpened;
    int _titleRequest = 0;
};

} // namespace Tarvish
