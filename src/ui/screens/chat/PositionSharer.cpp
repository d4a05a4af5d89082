/*
 * Unfolds and folds the share buttons and hands the chosen one on to the map group. Whether it
 * stands open is kept in the widget's selected state, and Open changes that state and the button
 * holder together, so a click, Back, a press elsewhere, disabling and a finished share all go
 * through it. The handlers for presses and Back are attached only while the widget is enabled.
 */
#include "ui/screens/chat/PositionSharer.h"

#include "logic/input/InputSystem.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/toolkit/events/EventCamera.h"

namespace Tarvish {

DEFINE_COMPONENT(PositionSharer, _buttons, _buttonsTweener);

void PositionSharer::OnInit() {
    SelectableWidget::OnInit();
    SetClickSound(UISound::ClickType::ButtonMedium);
    Clicked.Add(this, [this] {
        if (_enabled) Open(!IsOpened());
    });
    // A button's place in the list is its ButtonType: 0 shares the current position, 1 picks one
    // on the map. An empty slot is skipped without shifting the later ones.
    for (std::size_t index = 0; index < _buttons.size(); ++index)
        if (Selectable* button = _buttons[index].Get())
            button->Clicked.Add(this, [this, index] { Share(static_cast<ButtonType>(index)); });
    _buttonsTweener->GetNode()->SetActive(false);
}

void PositionSharer::OnEnable() {
    SelectableWidget::OnEnable();
    EventCamera::Pressed.Add(this, &PositionSharer::OnAnyPress);
    InputSystem::Instance()->On(InputCommand::Back, this, &PositionSharer::OnBack, InputSystem::Priority::Default);
}

void PositionSharer::OnDisable() {
    EventCamera::Pressed.Remove(this, &PositionSharer::OnAnyPress);
    if (InputSystem::HasInstance()) InputSystem::Instance()->Off(InputCommand::Back, this, &PositionSharer::OnBack);
    SelectableWidget::OnDisable();
}

void PositionSharer::SetEnabled(bool enabled) {
    _enabled = enabled;
    SetDisabled(!enabled);
    if (!enabled) Open(false);
}

void PositionSharer::Open(bool open) {
    // Without this a repeated call would play the unfolding again.
    if (open == IsOpened()) return;
    Node* holder = _buttonsTweener->GetNode();
    holder->SetActive(open);
    if (open) _buttonsTweener->Play();
    SetSelected(open);
}

void PositionSharer::OnBack() {
    if (!IsOpened()) return;
    Open(false);
    // Back is consumed only when it folded something; a closed sharer has returned above and lets
    // it through.
    InputSystem::Instance()->StopPropagation();
}

void PositionSharer::OnAnyPress(Node* pressed, bool down) {
    if (!down || !IsOpened()) return;
    // The sharer and its buttons take their own taps, which are handled before it folds; a press on the world folds it.
    if (pressed && pressed->IsUnder(GetNode())) return;
    for (const Ref<Selectable>& button : _buttons)
        if (pressed && button && pressed->IsUnder(button->GetNode())) return;
    EventCamera::TakePress();
    Open(false);
}

void PositionSharer::Share(ButtonType button) {
    std::optional<Shared::Chat::ChannelType> channel;
    std::string conversation;
    // On a channel's own tab both stay empty.
    if (IsAllChatChannel) {
        channel = SpecifiedChannelType;
        conversation = SpecifiedConversationId;
    }
    if (button == ButtonType::ShareCurrentPos) {
        WorldMapGroup::ShareCurrentPos(channel, conversation);
    } else if (auto* map = UIManager::FindScript<WorldMapGroup>()) {
        map->OpenForSharePos(channel, std::move(conversation));
    }
    Open(false);
}

} // namespace Tarvish
