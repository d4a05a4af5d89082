/*
 * Gathers currencies and a caption through chainable setters, then shows one column per currency
 * with its total, paid and unpaid balance. The setters just store what they are given; FillData
 * reads the stored list, takes a pooled column for each entry and spreads the columns over the
 * popup's width. OnHide empties the list and the caption, so both have to be set again before the
 * next filling.
 */
#include "ui/screens/shop/PaidCurrencyInfoPopup.h"

#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/WalletExtension.h"
#include "logic/inventory/InventorySystem.h"
#include "net/messages/items/Wallet.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(PaidCurrencyInfoWidget, _currencyNameLabel, _currencyIconSprite, _totalAmountLabel, _paidLabel,
                 _paidAmountLabel, _unpaidLabel, _unpaidAmountLabel);
DEFINE_COMPONENT(PaidCurrencyInfoPopup, _titleLabel, _infoBase, _captionLabel, _confirmButton);

using L10N::T::_;
using Shared::Economy::Currency;

namespace {

constexpr int Gap = 20;

} // namespace

void PaidCurrencyInfoWidget::OnStart() {
    UIWidget::OnStart();
    _paidLabel->SetText(_("유료분"));
    _unpaidLabel->SetText(_("무료분"));
}

void PaidCurrencyInfoWidget::Set(Currency currency) {
    // Name and icon come from the normalised currency, while the three balances are looked up with
    // the currency as it was passed in.
    const Currency normal = WalletExtension::Normalize(currency);
    const auto& wallet = InventorySystem::Wallet();
    _currencyNameLabel->SetText(L10N::T::GetName(normal));
    _currencyIconSprite->SetSpriteName(CurrencyText::GetIcon(normal));
    _totalAmountLabel->SetText(CurrencyText::CurrencyFormat(WalletExtension::GetBalance(wallet, currency)));
    _paidAmountLabel->SetText(CurrencyText::CurrencyFormat(WalletExtension::GetPaidBalance(wallet, currency)));
    _unpaidAmountLabel->SetText(CurrencyText::CurrencyFormat(WalletExtension::GetUnpaidBalance(wallet, currency)));
}

void PaidCurrencyInfoPopup::OnAwake() {
    TooltipBase::OnAwake();
    _titleLabel->SetText(_("소지재화 확인"));
    _confirmButton->SetText(_("확인"));
    _confirmButton->Clicked.Add(this, [this] { Hide(); });
    _infos.BaseObject = _infoBase.Get();
    _infos.UseBase = true;
    _infos.Init();
}

PaidCurrencyInfoPopup& PaidCurrencyInfoPopup::DefaultSetting() {
    SetCurrency(Currency::Coin);
    SetCurrency(Currency::Gem);
    return SetCaption(_("유료분부터 먼저 소비됩니다."));
}

// Appends without looking for duplicates: naming Gem again after DefaultSetting gives a third
// column. The columns stand from left to right in the order of the calls.
PaidCurrencyInfoPopup& PaidCurrencyInfoPopup::SetCurrency(Currency currency) {
    _types.push_back(currency);
    return *this;
}

PaidCurrencyInfoPopup& PaidCurrencyInfoPopup::SetCaption(std::string caption) {
    _caption = std::move(caption);
    return *this;
}

void PaidCurrencyInfoPopup::OnHide() {
    // Each opening names its currencies again.
    _types.clear();
    _caption.clear();
    TooltipBase::OnHide();
}

void PaidCurrencyInfoPopup::FillData() {
    const int count = static_cast<int>(_types.size());
    const int width = GetNode()->Get<UIWidget>()->Width();
    _infos.BeginLoad();
    for (const Currency currency : _types) _infos.GetNext()->Set(currency);
    _infos.EndLoad();
    // With no currency there is nothing to place, and the divisions by count below would fail.
    if (count > 0) {
        // Example: width 600 and two columns give each (600 - 60) / 2 = 270 and spare (600 - 540)
        // / 3 = 20. The first column starts at -300 + 20 = -280 with its centre at -145, the
        // second at 10 with its centre at 145. Taking spare from what is really left also spreads
        // the units lost to the integer division.
        const int each = (width - (Gap * count + Gap)) / count;
        const float spare = static_cast<float>(width - count * each) / static_cast<float>(count + 1);
        float x = -width / 2.0f + spare;
        for (PaidCurrencyInfoWidget* info : _infos) {
            info->SetWidth(each);
            info->GetNode()->SetLocalPosition({x + each / 2.0f, info->GetNode()->LocalPosition().y, 0});
            x += each + spare;
        }
    }
    // The label's parent is switched, so anything else under that parent disappears along with an
    // empty caption.
    _captionLabel->GetNode()->Parent()->SetActive(!_caption.empty());
    _captionLabel->SetText(_caption);
}

void PaidCurrencyInfoPopup::UpdateLayout() {
    UIUtility::UpdateAnchors(GetNode());
    GetNode()->SetLocalPosition({0, 0, 0});
}

} // namespace Tarvish
