// The message box's ready-made questions: about using protected items, and about paying.
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/economy/Costs.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/Vouchers.h"
#include "data/economy/WalletExtension.h"
#include "engine/base/Strings.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/items/Wallet.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"

#include <algorithm>

namespace Tarvish {
namespace {

using L10N::T::_;

// `others` counts the items beside the named one, so three items give 2 and a single one gives 0,
// which picks the wording without a number. A level other than the two handled here yields an
// empty text.
std::string LockQuestion(const std::string& name, int others, SafeLevel safeLevel) {
    if (safeLevel == SafeLevel::Protected) {
        return others > 0
                   ? _("<em>임무</em> 수행에 필요한 <em>{0}</em> 외 {1}개 물품을 사용하시겠습니까?", name, others)
                   : _("<em>임무</em> 수행에 필요한 <em>{0}</em>{0:-을} 사용하시겠습니까?", name);
    }
    if (safeLevel == SafeLevel::Locked) {
        return others > 0 ? _("<em>잠금</em> 설정된 <em>{0}</em> 외 {1}개 물품을 사용하시겠습니까?", name, others)
                          : _("<em>잠금</em> 설정된 <em>{0}</em>{0:-을} 사용하시겠습니까?", name);
    }
    return {};
}

std::string OrConfirm(const std::string& caption) {
    return caption.empty() ? _("확인") : caption;
}

} // namespace

// An item of level None skips the box: the callback runs before this method returns, so the caller
// must be ready for that.
void MessageBox::ShowLockConfirm(const ItemData& item, OnOk onOk) {
    if (item.SafeLevel == SafeLevel::None) return onOk();
    ShowLockItemConfirm(std::move(onOk), item.Name, 1, item.SafeLevel);
}

void MessageBox::ShowLockConfirm(std::span<const ItemData* const> items,
                                 Callback<void(const std::vector<std::string>&)> onOk) {
    // The callback receives the ids of the whole list, in its order, not just those of the
    // protected or locked items.
    std::vector<std::string> ids;
    for (const ItemData* item : items) ids.push_back(item->Id);
    // The first item that has a level gives the question its name and wording. The count passed on
    // is that of the whole list: with three items of which the second is locked, the question
    // names the second and speaks of 2 others. An empty list finds nothing and calls back at once
    // with no ids.
    const auto kept = std::ranges::find_if(items, [](auto* item) { return item->SafeLevel != SafeLevel::None; });
    if (kept == items.end()) return onOk(ids);
    // The ids are captured by copy, since the answer comes after this call has returned and its
    // local list is gone.
    ShowLockItemConfirm({this, [onOk, ids] { onOk(ids); }}, (*kept)->Name, static_cast<int>(items.size()),
                        (*kept)->SafeLevel);
}

void MessageBox::ShowLockItemConfirm(OnOk onOk, const std::string& lockedItemName, int count, SafeLevel safeLevel) {
    ShowImplement(LockQuestion(lockedItemName, count - 1, safeLevel), {}, std::move(onOk),
                  {Button(_("확인"), PresetButton::Style::Solid), Button(_("취소"))});
}

void MessageBox::ShowCostConfirm(const Yaml::Cost* cost, const std::string& comment, const std::string& subText,
                                 OnOkCancel onOkCancel, const std::string& confirm, const std::string& cancel) {
    // Without a cost this is a plain question, with no price on the button and no balance to show.
    if (!cost) return Show(comment, subText, std::move(onOkCancel), confirm, cancel);
    const Messages::Wallet& wallet = InventorySystem::Wallet();
    // Holding just the vouchers that it takes is enough: that is what the payment then spends.
    if (cost->Payable(wallet).ByVoucher) {
        // The voucher form takes no caption for cancelling, so that button keeps its default one.
        ShowPayConfirmWithVoucher(cost->VoucherAmount, cost->VoucherId, comment, subText, onOkCancel, confirm);
    } else {
        ShowPayConfirm(cost->GetAmount(), cost->Currency, comment, subText, onOkCancel, confirm, cancel);
    }
}

void MessageBox::ShowPayConfirmWithVoucher(int cost, const std::string& voucherId, const std::string& comment,
                                           const std::string& subText, OnOkCancel onOkCancel,
                                           const std::string& confirm) {
    const Yaml::Voucher* voucher = Yaml::Vouchers::Get(voucherId);
    // An unknown or invalid voucher ends in a system message; no box opens and the callback is not
    // called.
    if (!voucher || !voucher->IsValid()) return UIManager::SystemMsg(_("잘못된 이용권입니다."));
    std::string caption = OrConfirm(confirm);
    if (cost > 0) caption += "  " + voucher->GetEmphasisCostFormat(cost);
    // Has to precede Show, as it prepares the next show and nothing later.
    SetVoucherInfo(voucherId);
    Show(comment, subText, std::move(onOkCancel), caption);
}

void MessageBox::ShowPayConfirm(std::int64_t cost, Currency currency, const std::string& comment, OnOkCancel onOkCancel,
                                const std::string& confirm, const std::string& cancel) {
    ShowPayConfirm(cost, currency, comment, std::string(), std::move(onOkCancel), confirm, cancel);
}

void MessageBox::ShowPayConfirm(std::int64_t cost, Currency currency, const std::string& comment,
                                const std::string& subText, OnOkCancel onOkCancel, const std::string& confirm,
                                const std::string& cancel) {
    std::string caption = OrConfirm(confirm);
    if (cost > 0 && currency != Currency::Invalid)
        caption = CurrencyText::ToCurrencyButtonText(caption, cost, currency);
    // Set ahead of the branch below, so that the balance appears whether or not it covers the
    // price.
    SetCurrencyInfo(currency);
    const std::int64_t lacking = Shortfall(cost, currency);
    // A price of 500 against a balance of 300 lacks 200 and goes on to the warning; against 800
    // the result is -300 and the ordinary question is enough.
    if (lacking <= 0) return Show(comment, subText, std::move(onOkCancel), caption, cancel);
    // The server would refuse the payment: the box says how much is missing, and the balance in its header offers to
    // buy more where the shop sells it.
    const std::string shortfall =
        Concat("<alert>", _("잔액이 부족합니다. 부족한 금액: {0}", CurrencyText::CurrencyFormat(lacking, currency)),
               "</alert>");
    // A lower text that the caller prepared is kept, and the shortfall goes on a line below it.
    SetLowerText(_next.LowerText.empty() ? shortfall : Concat(_next.LowerText, "\n", shortfall));
    ShowImplement(comment, subText, std::move(onOkCancel),
                  {Button(caption, PresetButton::Style::Solid, {}, true), cancel.empty() ? _("취소") : cancel});
}

/// Only an online world keeps a wallet that the server charges.
std::int64_t MessageBox::Shortfall(std::int64_t cost, Currency currency) {
    // Returning 0 skips the warning for a free price, an invalid currency or a world that is not
    // online.
    if (cost <= 0 || currency == Currency::Invalid || GameManager::ClusterMode != ClusterMode::Online) return 0;
    // Goes below zero when the balance exceeds the price, which is why the caller tests for <= 0
    // and not for 0.
    return cost - WalletExtension::GetBalance(InventorySystem::Wallet(), currency);
}

} // namespace Tarvish
