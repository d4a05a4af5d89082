// Asks whether to block a player, or to lift the block; blocking also sends the player away from the own land.
#pragma once

#include "engine/base/Callback.h"
#include "ui/framework/popups/TooltipBase.h"

#include <memory>

namespace Tarvish {

class PlayerInfo;
class SelectableButton;
class UILabel;
class UITexture;

class BlockPopup : public TooltipBase {
    COMPONENT(BlockPopup, TooltipBase)

public:
    /// Reads now whether the player is blocked; the message after success says what was asked then.
    void Set(std::shared_ptr<const PlayerInfo> player, Callback<> onSuccess);

protected:
    void OnAwake() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnHide() override;
    ShortcutButton GetConfirmButton() const override;
    void OnTryConfirmOnModal() override { OnYes(); }

private:
    void OnYes();

    Link<UILabel> _labelTitle;
    Link<UITexture> _texture;
    Link<UILabel> _textUserName;
    Link<Node> _warningWidget;
    Link<SelectableButton> _buttonYes;
    Link<SelectableButton> _buttonNo;

    /// The card's height with the warning shown, as the template makes it.
    int _fullHeight = 0;
    bool _isBlocked = false;
    std::shared_ptr<const PlayerInfo> _playerInfo;
    Callback<> _onSuccess;
};

} // namespace Tarvish
