// The title's menu on the PC interface: a start button, which also retries, and a way out of the game.
#pragma once

#include "ui/screens/title/menu/TitleMenuUserControlBase.h"

namespace Tarvish {

class SelectableButton;

class TitleMenuUserControl_PC : public TitleMenuUserControlBase {
    COMPONENT(TitleMenuUserControl_PC, TitleMenuUserControlBase)

public:
    void OnConfirm() override;
    void OnStateChanged(LoginState state) override;
    bool ShowMaintenance() override;

protected:
    void OnStart() override;
    void OnClusterAccountUpdated(std::shared_ptr<Account> account) override;
    void UpdateButtonLayout(bool showPlayerButton) override;
    void HideOutlinks() override;
    void OnReceiveBackMessage() override;

private:
    void UpdateStartButton();
    void AskToExit();

    Link<SelectableButton> _startButton;
    // Captions, which lie on their buttons and show with them.
    Link<UILabel> _serverSelectionLabel;
    Link<UILabel> _playerSelectionLabel;
    Link<UILabel> _exitGameLabel;
    // What the last layout and the last account showed. While a server's account loads again, the start button stays
    // as it was when both choices are on offer, rather than blinking off for the moment of the request.
    bool _showPlayerButton = false;
    bool _showClusterButton = false;
};

} // namespace Tarvish
