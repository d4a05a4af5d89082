// The communication button of the HUD's bottom-left row: a click opens the emotion selector above it, a long press
// plays the last emoticon again, its icon is the emoticon last used, and a mark shows while an emotion is new.
#pragma once

#include "engine/scene/Component.h"
#include "ui/screens/chat/ChattingGroup_PC.h"

namespace Tarvish {

class CommunicationButtonBase;
class NotificationControl;
class EmotionSelector;
class QuickChatSelector;
class Selectable;
class UISprite;

namespace Logic::Social {
class Emoticon;
}

class BottomMenuWidget : public Component {
    COMPONENT(BottomMenuWidget, Component)

public:
    bool IsEmotionSelectorVisible() const;
    CommunicationButtonBase* CommunicationButton() const { return _communicationButton.Get(); }
    EmotionSelector* Selector() const;
    /// PC: the selector was opened and holds the chat window back; Enter in the chat clears it.
    bool ExistEmotionTooltip = false;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnClickCommunicationButton();
    void OnLongpressComuunicationButton();
    /// None takes the first usable emoticon; nothing changes when there is none.
    void SetEmoticonButton(Logic::Social::Emoticon* emoticon, bool play);
    void RefreshNewMark();
    void HoldChat(bool hold);
    void OnClickChatButton();
    void OnLongPressChatButton();
    void OnClickQuickChat(std::string_view phrase);

    Link<CommunicationButtonBase> _communicationButton;
    Link<Node> _emotionNewSprite;
    /// A click opens the chat window, or on the PC expands and shrinks it; a long press the quick chat phrases.
    Ref<Selectable> _quickChatButton;
    /// The rooms' unread lines.
    Ref<NotificationControl> _chatNewCount;
    /// PC: a tab of the chat window has unread lines.
    Ref<Node> _chatNotification;
    /// Mobile: opens the one-line chat input.
    Ref<Selectable> _keyboardButton;
    Logic::Social::Emoticon* _playedLastEmoticon = nullptr;
    ChattingGroup_PC::ChatVisibility _lastChatVisibility = ChattingGroup_PC::ChatVisibility::Hide;
};

} // namespace Tarvish
