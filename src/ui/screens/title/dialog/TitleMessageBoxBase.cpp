/*
 * Fills the box from a TitleMessage and holds its two actions until a button is pressed. The OK
 * button runs the first; the cancel button and the Back command run the second, and Back is
 * listened for only while the box is enabled. Where an action is missing, the press closes the
 * box.
 */
#include "ui/screens/title/dialog/TitleMessageBoxBase.h"

#include "app/GameManager.h"
#include "core/text/ManualTranslator.h"
#include "logic/input/InputSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(TitleMessageBoxBase, _okButton, _cancelButton, _title, _message);

void TitleMessageBoxBase::OnAwake() {
    _okButton->Clicked.Add(this, &TitleMessageBoxBase::OnOk);
    _cancelButton->Clicked.Add(this, &TitleMessageBoxBase::OnCancel);
}

void TitleMessageBoxBase::OnEnable() {
    InputSystem::Instance()->On(InputCommand::Back, this, &TitleMessageBoxBase::OnCancel);
}

void TitleMessageBoxBase::OnDisable() {
    // When the scene is torn down the input system may be gone first; then there is nothing to
    // unsubscribe from.
    if (InputSystem::HasInstance())
        InputSystem::Instance()->Off(InputCommand::Back, this, &TitleMessageBoxBase::OnCancel);
}

void TitleMessageBoxBase::Show(TitleMessage message) {
    namespace Texts = L10N::ManualTranslator;
    _okButton->SetText(message.OkCaption.empty() ? Texts::Confirm() : message.OkCaption);
    _cancelButton->SetText(message.CancelCaption.empty() ? Texts::Cancel() : message.CancelCaption);
    // Asked before the action is moved out below, since a moved-from callback may no longer tell.
    // A box without this button still answers Back, which then closes it.
    _cancelButton->GetNode()->SetActive(static_cast<bool>(message.OnCancel));
    _onOk = std::move(message.OnOk);
    _onCancel = std::move(message.OnCancel);
    _title->SetText(message.Title);
    _message->SetText(GameManager::LimitText(message.Text));
    GetNode()->SetActive(true);
}

void TitleMessageBoxBase::Close() {
    GetNode()->SetActive(false);
}

} // namespace Tarvish
