/*
 * Walks the player through a coin transfer in one popup by swapping the visible area and replacing
 * two stored handlers, _confirm and _cancel. Set shows the loading ring and requests the account,
 * OnAccount turns the reply into cards, and Select installs the handler that leads to the
 * confirmation step. That step hides the popup, sends the coins and lets the send callback open a
 * second popup with the result. The amount and the target flag are shared by the steps and
 * together decide whether the confirm button is enabled.
 */
#include "ui/screens/shop/TransferCoinPopup.h"

#include "actors/player/PlayerInfo.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/economy/WalletExtension.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/shop/ShopSystem.h"
#include "offline/clusters/Account.h"
#include "offline/clusters/Clusters.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/controls/tabs/SelectionMarker.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/NumberInputPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/shop/TransferCoinNode.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>
#include <limits>

namespace Tarvish {

DEFINE_COMPONENT(TransferCoinPopup, _coinInputButton, _selectedCoinAmountLabel, _emphasis, _selectedWidgetMarker,
                 _scroll, _contentArea, _coinSelectionArea, _confirmArea, _coinAmountCheckLabel, _transferTargetWidget,
                 _loadingRingWidget, _confirmButton, _cancelButton);
DEFINE_COMPONENT(TransferCoinConfirmPopup, _sendCoinText, _confirmButton, _targetPlayerInfo);

using L10N::T::_;
using Shared::Economy::Currency;

namespace {

constexpr float MessageSeconds = 3;

// Reads the wallet at each call, so the check and the label work with the balance of that moment.
std::int64_t CoinBalance() {
    return WalletExtension::GetBalance(InventorySystem::Wallet(), Currency::Coin);
}

} // namespace

// The buttons are bound here to lambdas that look up _confirm and _cancel at the click. A step
// changes what a button does by replacing the handler, without touching the binding.
void TransferCoinPopup::OnAwake() {
    TooltipBase::OnAwake();
    _coinInputButton->Clicked.Add(this, [this] {
        auto* input = UIManager::Popup()->Tooltip<NumberInputPopup>();
        if (!input) return;
        input->Show(_coinAmount, Currency::Coin, _("금액 설정"),
                    {this,
                     [this](std::int64_t value) {
                         // The result can be ignored because the check stores the amount itself, 0
                         // on refusal. The two lines after it read _coinAmount and must therefore
                         // follow it.
                         CheckCoinAmountValidity(value);
                         PinchSettingCoinAmount(_coinAmount < 1);
                         RefreshConfirmButton();
                     }},
                    MaxTypedAmount);
    });
    _confirmButton->Clicked.Add(this, [this] {
        if (!_confirmButton->IsDisabled() && _confirm) _confirm();
    });
    _cancelButton->Clicked.Add(this, [this] {
        if (_cancel) _cancel();
    });
}

void TransferCoinPopup::OnTryConfirmOnModal() {
    if (!_confirmButton->IsDisabled() && _confirm) _confirm();
}

// Shows one step and hides the others by comparing node pointers. The coin selection area has no
// call of its own: it follows _contentArea, so passing that node shows both.
void TransferCoinPopup::ActiveWidget(Node* area) {
    const bool choosing = area == _contentArea.Get();
    _contentArea->SetActive(choosing);
    _coinSelectionArea->SetActive(choosing);
    _confirmArea->SetActive(area == _confirmArea.Get());
    _loadingRingWidget->SetActive(area == _loadingRingWidget.Get());
    UIUtility::UpdateAnchors(GetNode());
}

void TransferCoinPopup::PinchSettingCoinAmount(bool on) {
    _emphasis->SetActive(on);
}

void TransferCoinPopup::SetConfirmButton(Callback<> handler) {
    _confirm = std::move(handler);
    RefreshConfirmButton();
}

// Needs a chosen target and a positive amount: a target with amount 0 leaves the button disabled,
// a target with 500 enables it. Call it after a change to either value.
void TransferCoinPopup::RefreshConfirmButton() {
    _confirmButton->SetDisabled(!(_isSendTargetSelected && _coinAmount > 0));
}

// Stores the amount as well as judging it. With a balance of 300, 500 is refused and stored as 0,
// 300 is accepted because only a larger amount fails, and 0 or less gets the second message and is
// stored as 0.
bool TransferCoinPopup::CheckCoinAmountValidity(std::int64_t amount) {
    if (CoinBalance() < amount) {
        UIManager::SystemMsg(_("타르비시 코인이 부족합니다."), MessageSeconds);
        SetCoin(0);
        return false;
    }
    if (amount > 0) {
        SetCoin(amount);
        return true;
    }
    UIManager::SystemMsg(_("보낼 코인으로 0 을 지정하셨습니다."), MessageSeconds);
    SetCoin(0);
    return false;
}

void TransferCoinPopup::SetCoin(std::int64_t amount) {
    // The minimum is taken in 64 bits before the cast, so 999,999,999,999 becomes 2,147,483,647
    // instead of a wrapped value. Only the upper end is limited.
    _coinAmount = static_cast<int>(std::min<std::int64_t>(amount, std::numeric_limits<int>::max()));
    // The amount that will be sent, which a typed amount beyond the wire's limit is not.
    _selectedCoinAmountLabel->SetText(L10N::T::Format("{0}[c=UIMoreLightGray]/{1}[-]", _coinAmount, CoinBalance()));
}

// Starts the flow and also serves as the way back from the confirmation step, so it resets marker,
// target and handlers. The amount is reset later, in OnAccount.
void TransferCoinPopup::Set() {
    _selectedWidgetMarker->GetNode()->SetActive(false);
    ActiveWidget(_loadingRingWidget.Get());
    PinchSettingCoinAmount(false);
    // Must precede SetConfirmButton, which recomputes the disabled state from this flag.
    _isSendTargetSelected = false;
    SetConfirmButton({this, [] { UIManager::SystemMsg(_("지금은 코인을 전송할 대상이 없습니다."), MessageSeconds); }});
    _cancel = {this, [this] { Hide(); }};
    Logic::Clusters::Clusters::RequestAccounts(
        GameManager::GatewayUrl,
        {this, [this](std::shared_ptr<Logic::Clusters::Account> account) { OnAccount(account); }});
}

void TransferCoinPopup::OnAccount(const std::shared_ptr<Logic::Clusters::Account>& account) {
    // An account that did not come is no account without other characters.
    if (!account) {
        UIManager::GetMessageBox()->Show(_("계정 정보를 불러오지 못했습니다."),
                                         MessageBox::OnOk{this, [this] { Hide(); }});
        return;
    }
    std::vector<std::string> others;
    int characters = 0;
    for (const auto& player : account->Players) {
        if (player.IsSoftDeleted()) continue;
        // Counts the current character too, while the next line leaves it out of the cards. Two
        // live characters and one deleted give a count of 2 and one card, the smallest case with
        // somebody to send to.
        ++characters;
        if (player.PlayerEntityId != GameManager::PlayerId) others.push_back(player.PlayerEntityId);
    }
    if (characters < 2) {
        UIManager::GetMessageBox()->Show(
            _("코인은 자기 캐릭터에게만 전송할 수 있습니다.\n지금은 코인을 전송할 대상이 없습니다."),
            MessageBox::OnOk{this, [this] { Hide(); }});
        return;
    }
    SetCoin(0);
    ActiveWidget(_contentArea.Get());
    _scroll->Nodes.BeginLoad();
    for (const std::string& id : others) {
        auto* card = _scroll->Nodes.GetNext()->Get<TransferCoinNode>();
        card->Set(id, {this, [this, card](const PlayerInfo& info) { Select(info, *card); }});
    }
    _scroll->Nodes.EndLoad();
    _scroll->ResetPosition();
}

// Picking another card runs this again and replaces the handler, so the last card picked is the
// target. The emphasis comes on if the amount is still to be entered.
void TransferCoinPopup::Select(const PlayerInfo& info, TransferCoinNode& card) {
    PinchSettingCoinAmount(_coinAmount < 1);
    _isSendTargetSelected = true;
    // The handler outlives the reference passed in, so it captures a copy.
    const PlayerInfo target = info;
    SetConfirmButton({this, [this, target] {
                          // Checked again at the press, since the balance may have fallen after
                          // the amount was typed. A refusal stores 0 and stays on this step.
                          if (!CheckCoinAmountValidity(_coinAmount)) return;
                          SwitchToConfirmWindow(target, _coinAmount);
                          _coinAmountCheckLabel->SetText(_("타르비시 코인 <coin></coin> <em>{0}</em> 을 전송합니다.",
                                                           std::to_string(_coinAmount)));
                      }});
    _selectedWidgetMarker->GetNode()->SetActive(true);
    _selectedWidgetMarker->Set(card);
}

// Takes the amount by value and captures it, so the amount sent and the amount reported afterwards
// are the same number.
void TransferCoinPopup::SwitchToConfirmWindow(const PlayerInfo& info, int amount) {
    ActiveWidget(_confirmArea.Get());
    _transferTargetWidget->Set(info.EntityId, {});
    const PlayerInfo target = info;
    SetConfirmButton({this, [this, target, amount] {
                          Hide();
                          // The callback is owned by the ShopSystem instance and captures only the
                          // target and amount, not this popup, which has just been hidden.
                          ShopSystem::SendTarvishCoin(target.EntityId, amount,
                                                      {ShopSystem::Instance().Get(), [target, amount] {
                                                           auto* done =
                                                               UIManager::Popup()->Tooltip<TransferCoinConfirmPopup>();
                                                           if (!done) return;
                                                           done->Set(target, amount);
                                                           done->Show();
                                                       }});
                      }});
    // Going back runs the whole start again, including the account request, so the target has to
    // be picked anew.
    _cancel = {this, [this] { Set(); }};
}

void TransferCoinConfirmPopup::OnAwake() {
    TooltipBase::OnAwake();
    _confirmButton->SetText(_("확인"));
    _confirmButton->Clicked.Add(this, [this] { Hide(); });
}

// Uses SetContent with the info already at hand, where the confirmation step passes only an entity
// id. No click handler is given.
void TransferCoinConfirmPopup::Set(const PlayerInfo& info, int amount) {
    _targetPlayerInfo->SetContent(info, {});
    _sendCoinText->SetText(
        _("타르비시 코인 {0} <em>{1}</em> 이 전송되었습니다.", "[icon=tarvish_coin]", std::to_string(amount)));
}

void TransferCoinConfirmPopup::UpdateLayout() {
    UIUtility::UpdateAnchors(GetNode());
    GetNode()->SetLocalPosition({0, 0, 0});
}

} // namespace Tarvish
