/*
 * Wires the PC's communication and chat buttons to the emotion selector, the chat window and the
 * menu list's quick buttons. The selector's opened and closed events drive HoldChat, which hides
 * the chat window while the selector is up and afterwards restores it from _lastChatVisibility.
 * ExistEmotionTooltip carries the same fact to the click handler, so that the next click closes
 * the selector instead of opening it. OnStart finds the windows and makes the subscriptions on
 * which the other methods depend.
 */
#include "ui/screens/hud/BottomMenuWidget.h"

#include "core/text/L10N.h"
#include "logic/input/InputSystem.h"
#include "ui/framework/controls/keys/HoverShortcutViewer.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ButtonInfoTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/QuickChatSelector.h"
#include "ui/screens/emotions/EmotionSelector.h"
#include "ui/screens/hud/CommunicationButtonBase.h"
#include "ui/screens/menu/MenuListGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(BottomMenuWidget_PC, _chatNotification);

using Visibility = ChattingGroup_PC::ChatVisibility;

void BottomMenuWidget_PC::OnStart() {
    BottomMenuWidgetBase::OnStart();
    _communicationButton->GetNode()->GetOrAdd<HoverShortcutViewer>()->Set(InputCommand::CommunicationMenuButtonAction,
                                                                          L10N::T::_("이모티콘"));
    if (_quickChatButton)
        _quickChatButton->GetNode()->GetOrAdd<HoverShortcutViewer>()->Set(InputCommand::PopChatImmediately,
                                                                          L10N::T::_("채팅"));
    // The key raises the button's Clicked event instead of calling OnClickCommunicationButton, so
    // the button's own handler still plays its sound and switches its state before the row acts.
    InputSystem::Instance()->On(InputCommand::CommunicationMenuButtonAction, this,
                                [this] { _communicationButton->Button().Clicked.Raise(); });
    _chattingGroup = UIManager::FindScript<ChattingGroup_PC>();
    _menuListGroup = UIManager::FindScript<MenuListGroup_PC>();
    EmotionSelector::TooltipOpened.Add(this, [this] {
        HoldChat(true);
        RefreshMenuButtons();
    });
    EmotionSelector::TooltipClosed.Add(this, [this] {
        _communicationButton->ToggleOn(false);
        HoldChat(false);
        RefreshMenuButtons();
    });
    if (_quickChatButton && _chattingGroup) {
        _quickChatButton->Clicked.Add(this, [this] {
            if (_chattingGroup) _chattingGroup->OnPressEnter();
        });
        _quickChatButton->LongPressed.Add(this, &BottomMenuWidget_PC::ShowQuickChats);
        QuickChatSelector::QuickChatClicked.Add(this, &BottomMenuWidget_PC::OnClickQuickChat);
        _chattingGroup->ShowStateChanged.Add(this, &BottomMenuWidget_PC::FollowChatState);
    }
    if (_chattingGroup) {
        _chattingGroup->EnterPressed.Add(this, [this] { ExistEmotionTooltip = false; });
        if (_chatNotification) {
            // The mark starts hidden and then follows each report from the window's tabs.
            _chatNotification->SetActive(false);
            _chattingGroup->TabNotificationStateChaged.Add(
                this, [this](bool unread) { _chatNotification->SetActive(unread); });
        }
    }
    // Opening or closing a UI can change which one is current, so both events recheck the button;
    // the direct call below covers the UI that is already up.
    UIBase::UIOpened.Add(this, &BottomMenuWidget_PC::RefreshCommunicationButton);
    UIBase::UIClosed.Add(this, &BottomMenuWidget_PC::RefreshCommunicationButton);
    RefreshCommunicationButton();
}

void BottomMenuWidget_PC::OnDestroy() {
    UIBase::UIOpened.RemoveAll(this);
    UIBase::UIClosed.RemoveAll(this);
    BottomMenuWidgetBase::OnDestroy();
}

void BottomMenuWidget_PC::RefreshCommunicationButton() {
    const UIBase* current = UIBase::CurrentUI();
    // With no current UI the button shows; only a fullscreen one hides it.
    _communicationButton->GetNode()->SetActive(!current || current->Anchor() != AnchorType::Fullscreen);
}

void BottomMenuWidget_PC::OnClickCommunicationButton() {
    // The button has switched itself already; the selector follows it.
    if (InputSystem::Instance()->DrawMode()) {
        // This click has just switched the button on, so it is switched back off: ending the
        // drawing does not open the selector.
        _communicationButton->ToggleOn(false);
        return EnableDrawMode(false);
    }
    EmotionSelector* selector = Selector();
    if (!selector) return;
    // The flag is read and cleared in one step. The selector's own state is tested as well,
    // because Enter in the chat clears the flag and HoldChat does not set it when there is no chat
    // window.
    if (std::exchange(ExistEmotionTooltip, false) || selector->State() == TooltipBase::VisibleState::Show) {
        _communicationButton->ToggleOn(false);
        return selector->Hide();
    }
    _communicationButton->ToggleOn(true);
    BottomMenuWidgetBase::OnClickCommunicationButton();
    // Now that it shows, the quick buttons make room for it.
    RefreshMenuButtons();
}

void BottomMenuWidget_PC::OnClickQuickChat(std::string_view phrase) {
    BottomMenuWidgetBase::OnClickQuickChat(phrase);
    auto* hint = UIManager::Popup() ? UIManager::Popup()->FindTooltip<ButtonInfoTooltip>() : nullptr;
    if (hint) hint->Hide();
}

/// The chat window gives way to the selector, and comes back as it was.
void BottomMenuWidget_PC::HoldChat(bool hold) {
    if (!_chattingGroup) return;
    if (hold) {
        ExistEmotionTooltip = true;
        // The state must be read before Hide changes it. A shrunk window is remembered as Shrink
        // here and shrunk again on release.
        _lastChatVisibility = _chattingGroup->Visibility;
        _chattingGroup->Hide();
        _chattingGroup->HoldShowState = true;
        return;
    }
    // Closed, by the button or beside it: the next click opens it again.
    ExistEmotionTooltip = false;
    // The hold is lifted before the window is brought back. If the window was hidden when the
    // selector opened, neither branch runs and it stays hidden.
    _chattingGroup->HoldShowState = false;
    if (_lastChatVisibility == Visibility::Shrink)
        _chattingGroup->Shrink();
    else if (_lastChatVisibility == Visibility::Full)
        _chattingGroup->Show(false);
}

void BottomMenuWidget_PC::FollowChatState(Visibility visibility) {
    if (_quickChatButton) {
        // Only a fully open window presses the button; shrunk and hidden both count as Normal.
        const auto state = visibility == Visibility::Full ? Selectable::State::Pressed : Selectable::State::Normal;
        if (_quickChatButton->GetState() != state) _quickChatButton->SetState(state);
    }
    RefreshMenuButtons();
}

void BottomMenuWidget_PC::RefreshMenuButtons() {
    if (_menuListGroup) _menuListGroup->RefreshLastButtonsLayout();
}

} // namespace Tarvish
