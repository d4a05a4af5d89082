/*
 * Asks whether a bought coin package should be opened and shows what that does to the balance.
 * Show stores the purchase, the commodity's id and the callback before it calls the base class,
 * because FillData and Accept work from them. The popup does not accept the purchase itself:
 * Accept only runs the callback that the caller gave.
 */
#include "ui/screens/shop/ShopCoinAcceptPopup.h"

#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/WalletExtension.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/shop/Commodity.h"
#include "logic/shop/Purchase.h"
#include "logic/shop/ShopSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ShopCoinAcceptPopup, _descriptionWidget, _descriptionText, _currencyIcons, _prevLabel, _nextLabel,
                 _cancelButton, _acceptButton);

using L10N::T::_;
using Shared::Economy::Currency;

namespace {

/// The description's box is this much taller than its text.
constexpr int DescriptionPadding = 60;

} // namespace

void ShopCoinAcceptPopup::OnAwake() {
    TooltipBase::OnAwake();
    _cancelButton->SetText(_("취소"));
    _cancelButton->Clicked.Add(this, [this] { Hide(); });
    _acceptButton->SetText(_("개봉"));
    _acceptButton->Clicked.Add(this, &ShopCoinAcceptPopup::Accept);
    for (const auto& icon : _currencyIcons) {
        if (icon) icon->SetSpriteName(CurrencyText::GetIcon(Currency::Coin));
    }
}

void ShopCoinAcceptPopup::Show(std::shared_ptr<Purchase> purchase, Callback<> accepted) {
    // A null purchase and an unknown commodity end the same way as a commodity that is no product:
    // the popup stays shut and the callback is never run.
    const auto* commodity = purchase ? ShopSystem::Instance()->GetCommodity(purchase->CommodityId) : nullptr;
    // Only a store product can be refunded before it is opened; other coin commodities never ask.
    if (!commodity || !commodity->IsProduct()) return;
    _purchase = std::move(purchase);
    _commodityId = commodity->Id;
    _accepted = std::move(accepted);
    TooltipBase::Show();
}

void ShopCoinAcceptPopup::FillData() {
    const auto* commodity = ShopSystem::Instance()->GetCommodity(_commodityId);
    if (!_purchase || !commodity) return;
    _descriptionText->SetText(L10N::T::Format(
        "<em>{0}</em>\n[size=10] \n[/size][size=20][B8B09DC6]{1}[-][/size]", _purchase->GetName(),
        _("개봉한 상품은 환불이 가능하지 않습니다.\n결제 문의는 [게임 내 고객 센터 > 1:1문의하기]로 접수해주세요.")));
    const std::int64_t before = WalletExtension::GetBalance(InventorySystem::Wallet(), Currency::Coin);
    std::int64_t after = before + commodity->CoinAmount();
    // The bonus is checked for this very purchase. With 100 coins, a package of 50 and a bonus of
    // 50, the labels read 100 and 200, or 100 and 150 if the bonus does not apply.
    if (commodity->IsFirstPurchaseBonus(_purchase->Id)) after += commodity->Data->CoinFirstPurchaseBonus;
    _prevLabel->SetText(std::to_string(before));
    _nextLabel->SetText(std::to_string(after));
}

void ShopCoinAcceptPopup::UpdateLayout() {
    // The printed height is that of the text set in FillData, so the text must be in place by now.
    // It is rounded up so that the last line is not cut: 81.2 becomes 82, and the box 142. The
    // anchors are updated after that, with the new height.
    if (auto* box = _descriptionWidget->Get<UIWidget>())
        box->SetHeight(static_cast<int>(std::ceil(_descriptionText->PrintedSize().y)) + DescriptionPadding);
    UIUtility::UpdateAnchors(GetNode());
    GetNode()->SetLocalPosition({0, 0, 0});
}

void ShopCoinAcceptPopup::Accept() {
    Hide();
    // The callback is taken out of the member before it runs, so a Show called from inside it can
    // store a new one without losing it.
    std::exchange(_accepted, {})();
}

} // namespace Tarvish
