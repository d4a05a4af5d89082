#include "ui/screens/chat/ChatRoomMaker.h"

#include "actors/player/PlayerBehavior.h"
#include "ui/framework/controls/selectables/Selectable.h"

namespace Tarvish {

DEFINE_COMPONENT(ChatRoomMaker, _button, _buttons, _buttonsTweener);

namespace {

constexpr int TribeChoice = 2;

} // namespace

void ChatRoomMaker::OnAwake() {
    _button->Clicked.Add(this, [this] { Open(!_isOpened); });
    for (int index = 0; index < static_cast<int>(_buttons.size()); ++index)
        _buttons[index]->Clicked.Add(this, [this, index] {
            Open(false);
            TabClicked.Raise(index);
        });
    _buttonsTweener->SetActive(false);
}

void ChatRoomMaker::Open(bool open) {
    if (open == _isOpened) return;
    _isOpened = open;
    _buttonsTweener->SetActive(open);
    _button->SetSelected(open);
    if (!open || static_cast<int>(_buttons.size()) <= TribeChoice) return;
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    _buttons[TribeChoice]->GetNode()->SetActive(local && local->HasClan());
}

} // namespace Tarvish
