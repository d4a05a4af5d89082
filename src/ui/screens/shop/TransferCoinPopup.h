// Sends coins to another character of the player's own account: the characters to choose from, the amount, a step
// that confirms both, and, once the server has sent them, a popup that tells what went to whom.
#pragma once

#include "engine/base/Callback.h"
#include "ui/framework/popups/TooltipBase.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tarvish {

namespace Logic::Clusters {
class Account;
}

class PlayerInfo;
class QScrollView;
class SelectableButton;
class SelectableWidget;
class SelectionMarker;
class TransferCoinNode;
class UILabel;

class TransferCoinPopup : public TooltipBase {
    COMPONENT(TransferCoinPopup, TooltipBase)

public:
    // Wider than the int that holds the amount. A typed value first has to pass the balance check,
    // and SetCoin then limits it to the int range.
    static constexpr std::int64_t MaxTypedAmount = 999'999'999'999;

    bool DragLock() const override { return true; }
    // Ignores the request, so the drag lock reported above stays on whatever a caller sets.
    void SetDragLock(bool) override {}
    void Set();
    // True only when the amount was stored. On false a message has been shown and CoinAmount() is
    // 0.
    bool CheckCoinAmountValidity(std::int64_t amount);
    void SetCoin(std::int64_t amount);
    int CoinAmount() const { return _coinAmount; }

private:
    void OnAwake() override;
    void OnTryConfirmOnModal() override;
    ShortcutButton GetConfirmButton() const override { return {_confirmButton.Get(), true}; }
    ShortcutButton GetCancelButton() const override { return {_cancelButton.Get(), true}; }
    // Expects one of _contentArea, _confirmArea or _loadingRingWidget; a different node would hide
    // all the steps.
    void ActiveWidget(Node* area);
    void SetConfirmButton(Callback<> handler);
    void RefreshConfirmButton();
    void PinchSettingCoinAmount(bool on);
    void OnAccount(const std::shared_ptr<Logic::Clusters::Account>& account);
    void Select(const PlayerInfo& info, TransferCoinNode& card);
    void SwitchToConfirmWindow(const PlayerInfo& info, int amount);

    Link<SelectableWidget> _coinInputButton;
    Link<UILabel> _selectedCoinAmountLabel;
    Link<Node> _emphasis;
    Link<SelectionMarker> _selectedWidgetMarker;
    Link<QScrollView> _scroll;
    Link<Node> _contentArea;
    Link<Node> _coinSelectionArea;
    Link<Node> _confirmArea;
    Link<UILabel> _coinAmountCheckLabel;
    Link<TransferCoinNode> _transferTargetWidget;
    Link<Node> _loadingRingWidget;
    Link<SelectableButton> _confirmButton;
    Link<SelectableButton> _cancelButton;
    // Written by SetCoin, which clamps 64-bit input to this type.
    int _coinAmount = 0;
    // Cleared by Set and raised by Select. Without it the confirm button stays disabled.
    bool _isSendTargetSelected = false;
    // What the confirm button does in the current step. Replace it through SetConfirmButton, which
    // also refreshes the disabled state.
    Callback<> _confirm;
    // Hides the popup while a target is chosen, and returns to Set from the confirmation step.
    Callback<> _cancel;
};

// Opened from the callback of the send request with the target and amount captured before it. Its
// button and the modal confirm both just hide it.
class TransferCoinConfirmPopup : public TooltipBase {
    COMPONENT(TransferCoinConfirmPopup, TooltipBase)

public:
    bool DragLock() const override { return true; }
    void Set(const PlayerInfo& info, int amount);

private:
    void OnAwake() override;
    void UpdateLayout() override;
    void OnTryConfirmOnModal() override { Hide(); }
    ShortcutButton GetConfirmButton() const override { return {_confirmButton.Get(), true}; }

    Link<UILabel> _sendCoinText;
    Link<SelectableButton> _confirmButton;
    Link<TransferCoinNode> _targetPlayerInfo;
};

} // namespace Tarvish
