/*
 * Adapts the title menu to a start button and an exit button. The overrides pass changes of state,
 * account and button layout on to UpdateStartButton, which works out the start button's
 * visibility, caption and enabled state from the shared flags. After an error the same button
 * retries or quits instead of starting.
 */
#include "ui/screens/title/menu/TitleMenuUserControl_PC.h"

#include "app/platform/Platform.h"
#include "core/text/ManualTranslator.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(TitleMenuUserControl_PC, _startButton, _serverSelectionLabel, _playerSelectionLabel, _exitGameLabel);

namespace Texts = L10N::ManualTranslator;

void TitleMenuUserControl_PC::OnStart() {
    Base::OnStart();
    // OnConfirm is virtual, so the click on the main content that the base registers ends in the
    // same override as this button.
    _startButton->Clicked.Add(this, &TitleMenuUserControl_PC::OnConfirm);
    _logoutButton->Clicked.Add(this, &TitleMenuUserControl_PC::AskToExit);
    _exitGameLabel->SetText(Texts::ExitGame());
    _serverSelectionLabel->SetText(Texts::SelectServer());
    _playerSelectionLabel->SetText(Texts::SelectCharacter());
}

// After an error a press confirms no server: it either quits or raises RetryConnect for the login
// to pick up.
void TitleMenuUserControl_PC::OnConfirm() {
    if (_lastState != LoginState::Error) return Base::OnConfirm();
    _isAccountReady = false;
    if (QuitWhenErrorOccurred) return Platform::Instance().Quit();
    RetryConnect = true;
}

void TitleMenuUserControl_PC::OnStateChanged(LoginState state) {
    Base::OnStateChanged(state);
    UpdateStartButton();
}

void TitleMenuUserControl_PC::OnClusterAccountUpdated(std::shared_ptr<Account> account) {
    // This is set first because the base call runs UpdateButtonLayout, and through it
    // UpdateStartButton, which reads the flag.
    _showPlayerButton = OffersCharacterChoice(account.get());
    Base::OnClusterAccountUpdated(std::move(account));
    // The base raises _isAccountReady only after its own layout call, so without this second
    // update the button could stay disabled.
    UpdateStartButton();
}

void TitleMenuUserControl_PC::UpdateButtonLayout(bool showPlayerButton) {
    _showClusterButton = _clusters.Count() > 1;
    Base::UpdateButtonLayout(showPlayerButton);
    UpdateStartButton();
}

void TitleMenuUserControl_PC::UpdateStartButton() {
    const bool hasFailed = _lastState == LoginState::Error;
    const bool isChoosing = _lastState == LoginState::SelectCluster;
    // An error needs an answer, so the button is shown even if the flag was not set before.
    if (hasFailed) IsLoginProcess = true;
    UIExtension::Show(_startButton, IsLoginProcess);
    // While another server's account loads, _showPlayerButton still holds the last answer, so the
    // button can stay enabled during the change.
    const bool canStart = _isAccountReady || (_showClusterButton && _showPlayerButton);
    // A press while the account still loads does nothing: the confirmation waits for it.
    _startButton->SetDisabled(!hasFailed && !(isChoosing && canStart));
    _startButton->SetText(!hasFailed ? Texts::Start() : QuitWhenErrorOccurred ? Texts::Close() : Texts::Retry());
    // While the player chooses, the status line would ask for a tap, unless there is no account to start with.
    UIExtension::Show(_explainLabel, !isChoosing || !_isAccountReady);
    UpdateBottomLayout();
}

bool TitleMenuUserControl_PC::ShowMaintenance() {
    // The button is hidden first because, with no notice to show, the base calls HideOutlinks,
    // whose override decides its visibility anew.
    UIExtension::Show(_startButton, false);
    return Base::ShowMaintenance();
}

void TitleMenuUserControl_PC::HideOutlinks() {
    UIExtension::Show(_startButton, IsLoginProcess);
    Base::HideOutlinks();
}

void TitleMenuUserControl_PC::OnReceiveBackMessage() {
    // The main content is hidden while the server list is open, so back closes the list there and
    // asks about leaving elsewhere.
    if (UIExtension::IsShown(_mainContent)) return AskToExit();
    Base::OnReceiveBackMessage();
}

void TitleMenuUserControl_PC::AskToExit() {
    ShowMessageBox({
        .Title = Texts::ExitGame(),
        .Text = Texts::WantToQuit(),
        .OnOk = {this, [] { Platform::Instance().Quit(); }},
        .OnCancel = {this, &TitleMenuUserControl_PC::CloseMessageBox},
        .OkCaption = Texts::ExitGame(),
    });
}

} // namespace Tarvish
