// The row of the HUD's bottom-left corner through which the player talks without words: the communication button (a
// click opens the emotion selector above it, a long press plays the last emoticon again, and it ends the drawing mode),
// the chat button with its quick phrases, a mark while an emotion is new and the count of rooms with unread lines.
#pragma once

#include "engine/scene/Component.h"
#include "ui/screens/chat/ChattingGroup_PC.h"

#include <string>
#include <string_view>

namespace Tarvish {

class CommunicationButtonBase;
class MenuListGroup_PC;
class NotificationControl;
class EmotionSelector;
class QuickChatSelector;
class Selectable;
class UIWidget;

namespace Logic::Social {
class Emoticon;
}

class BottomMenuWidgetBase : public Component {
    COMPONENT(BottomMenuWidgetBase, Component)

public:
    /// How long the drawing mode lasts once the pen is taken up.
    static constexpr float DrawTime = 10;

    bool IsEmotionSelectorVisible() const;
    CommunicationButtonBase* CommunicationButton() const { return _communicationButton.Get(); }
    Selectable* QuickChatButton() const { return _quickChatButton.Get(); }
    EmotionSelector* Selector() const;
    /// The selector's node of that emoticon, for the play guide's pointer.
    Node* FindEmoticonWidget(std::string_view emoticonKey) const;
    /// While it is on, the player's strokes on the screen are drawn for the players around.
    void EnableDrawMode(bool on);
    /// The icon of the emoticon that a long press plays.
    const Logic::Social::Emoticon* PlayedLastEmoticon() const { return _playedLastEmoticon; }

    /// A title and a comment just above the button, for that many seconds.
    static void SetButtonComment(UIWidget* button, const std::string& title, const std::string& comment, float seconds);

protected:
    void OnStart() override;
    void OnDestroy() override;

    virtual void RefreshCommunicationButton() {}
    virtual void OnClickCommunicationButton();
    virtual void OnClickQuickChat(std::string_view phrase);

    void OnLongpressComuunicationButton();
    /// None takes the first usable emoticon; nothing changes when there is none.
    void SetEmoticonButton(Logic::Social::Emoticon* emoticon, bool play);
    void RefreshNewMark();
    /// The chat button's quick phrases hang from it.
    void ShowQuickChats();

    Link<CommunicationButtonBase> _communicationButton;
    Link<Node> _emotionNewSprite;
    /// A click opens the chat window, or on the PC expands and shrinks it; a long press the quick chat phrases.
    Ref<Selectable> _quickChatButton;
    /// The rooms' unread lines.
    Ref<NotificationControl> _chatNewCount;
    Logic::Social::Emoticon* _playedLastEmoticon = nullptr;

private:
    void OnDrawModeEnded();
};

/// The phone's row, which also holds the button of the one-line chat input.
class BottomMenuWidget : public BottomMenuWidgetBase {
    COMPONENT(BottomMenuWidget, BottomMenuWidgetBase)

protected:
    void OnStart() override;

private:
    /// Opens the one-line chat input.
    Ref<Selectable> _keyboardButton;
};

/// The PC's row: key hints on hover, a mark for unread tabs, and the chat window that gives way to the selector.
class BottomMenuWidget_PC : public BottomMenuWidgetBase {
    COMPONENT(BottomMenuWidget_PC, BottomMenuWidgetBase)

public:
    /// The selector was opened and holds the chat window back; Enter in the chat clears it.
    bool ExistEmotionTooltip = false;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void RefreshCommunicationButton() override;
    void OnClickCommunicationButton() override;
    void OnClickQuickChat(std::string_view phrase) override;

private:
    void HoldChat(bool hold);
    void FollowChatState(ChattingGroup_PC::ChatVisibility visibility);
    void RefreshMenuButtons();

    /// A tab of the chat window has unread lines.
    Ref<Node> _chatNotification;
    Ref<ChattingGroup_PC> _chattingGroup;
    Ref<MenuListGroup_PC> _menuListGroup;
    ChattingGroup_PC::ChatVisibility _lastChatVisibility = ChattingGroup_PC::ChatVisibility::Hide;
};

} // namespace Tarvish
