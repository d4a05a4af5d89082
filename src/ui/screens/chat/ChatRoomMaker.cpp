/*
 * Opens and closes a small menu of choices and reports the chosen index through TabClicked. Open
 * is the single place that changes _isOpened, and the button, the Back command, a choice and a
 * press elsewhere all go through it. It also hides the tribe choice and shortens the frame for a
 * player without a tribe.
 */
#include "ui/screens/chat/ChatRoomMaker.h"

#include "actors/player/PlayerBehavior.h"
#include "logic/input/InputSystem.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/skin/UISound.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(ChatRoomMaker, _button, _buttons, _buttonsTweener);

namespace {

constexpr int TribeChoice = 2;

} // namespace

void ChatRoomMaker::OnAwake() {
    _button->SetClickSound(UISound::ClickType::ButtonMedium);
    _button->Clicked.Add(this, [this] { Open(!_isOpened); });
    InputSystem::Instance()->On(InputCommand::Back, this, [this] {
        if (_isOpened) Open(false);
    });
    for (int index = 0; index < static_cast<int>(_buttons.size()); ++index)
        _buttons[index]->Clicked.Add(this, [this, index] {
            // Closes first, so that a handler of TabClicked finds the menu shut.
            Open(false);
            TabClicked.Raise(index);
        });
    // Hidden directly, since Open(false) returns at once while _isOpened is still false.
    _buttonsTweener->SetActive(false);
}

void ChatRoomMaker::OnEnable() {
    Component::OnEnable();
    EventCamera::Pressed.Add(this, &ChatRoomMaker::OnAnyPress);
}

void ChatRoomMaker::OnDisable() {
    EventCamera::Pressed.Remove(this, &ChatRoomMaker::OnAnyPress);
    Component::OnDisable();
}

void ChatRoomMaker::OnAnyPress(Node* node, bool pressed) {
    if (!pressed || !_isOpened) return;
    // A press on the button or one of its choices is its own; any other closes the choices.
    for (const Node* at = node; at; at = at->Parent()) {
        if (at == GetNode() || at == _buttonsTweener.Get()) return;
    }
    EventCamera::TakePress();
    Open(false);
}

void ChatRoomMaker::Open(bool open) {
    if (open == _isOpened) return;
    _isOpened = open;
    _buttonsTweener->SetActive(open);
    _button->SetSelected(open);
    if (!open || static_cast<int>(_buttons.size()) <= TribeChoice) return;
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    const bool tribe = local && local->HasClan();
    _buttons[TribeChoice]->GetNode()->SetActive(tribe);
    // Without a tribe the frame ends below the friends' choice, with no empty row.
    auto* frame = _buttonsTweener->Get<UIWidget>();
    if (!frame) return;
    // Measured once, before SetHeight changes the frame; 0 means not measured yet. At a height of
    // 150 with the last two rows at -60 and -100 the step is 40, so the frame without a tribe is
    // 110 high.
    if (_fullHeight == 0) {
        _fullHeight = frame->Height();
        _rowStep = static_cast<int>(_buttons[TribeChoice - 1]->GetNode()->LocalPosition().y -
                                    _buttons[TribeChoice]->GetNode()->LocalPosition().y);
    }
    frame->SetHeight(tribe ? _fullHeight : _fullHeight - _rowStep);
}

} // namespace Tarvish
