/*
 * Reports a finished purchase and leads on from it. Set keeps the commodity's id instead of a
 * pointer, and FillData and OnConfirm each look it up again and handle the case that it is gone.
 * Both sort the commodity into the same three cases, a level quest, one accepted automatically and
 * one that waits in storage, so the button's text and what it does have to be changed together.
 */
#include "ui/screens/shop/ShopBoughtPopup.h"

#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/WalletExtension.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/shop/ShopSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/screens/shop/SubCommoditiesPopup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(ShopBoughtPopup, _headerLabel, _titleLabel, _iconTexture, _currencyWidget, _currencyIcons,
                 _prevCurrencyLabel, _nextCurrencyLabel, _captionWidget, _captionLabel, _closeButton, _confirmButton);

using L10N::T::_;
using Shared::Economy::Currency;
using Shared::Purchaser::Tags;
using ConditionType = Yaml::CommodityCondition::Type;

void ShopBoughtPopup::OnAwake() {
    TooltipBase::OnAwake();
    _closeButton->SetText(_("닫기"));
    _closeButton->Clicked.Add(this, [this] { Hide(); });
    _confirmButton->Clicked.Add(this, &ShopBoughtPopup::OnConfirm);
    _headerLabel->SetText(_("아이템이 지급되었습니다."));
}

void ShopBoughtPopup::Set(Commodity& commodity, std::string title) {
    _commodityId = commodity.Id;
    _title = std::move(title);
    // A server may tell the new wallet after the purchase itself: the balances shown follow it.
    auto& walletUpdated = InventorySystem::Instance()->WalletUpdated;
    // Set can run again on the same popup for another purchase. Removing the handler first keeps
    // it registered once, however often that happens.
    walletUpdated.Remove(this, &ShopBoughtPopup::OnWalletUpdated);
    walletUpdated.Add(this, &ShopBoughtPopup::OnWalletUpdated);
}

void ShopBoughtPopup::OnWalletUpdated() {
    MarkAsChanged();
}

void ShopBoughtPopup::FillData() {
    Commodity* commodity = ShopSystem::Instance()->GetCommodity(_commodityId);
    // An unknown id leaves the widgets as they were.
    if (!commodity) return;
    _iconTexture->SetIcon(commodity->GetIcon(true), false);
    _iconTexture->GetNode()->SetActive(true);
    _titleLabel->SetText(_title.empty() ? commodity->Title() : _title);
    FillCurrencyWidget(*commodity);
    // The quest test comes first, here and in OnConfirm, so a level quest that also carries the
    // automatic tag is treated as a quest. In the first two cases the close button is hidden, and
    // only the confirm button remains.
    if (commodity->IsQuestPurchase(ConditionType::Level)) {
        _confirmButton->SetText(_("확인"));
        SetCaption({});
        _closeButton->GetNode()->SetActive(false);
    } else if (commodity->HasTag(Tags::AcceptAutomatically)) {
        _confirmButton->SetText(_("확인"));
        SetCaption(commodity->PurchasedCaption());
        _closeButton->GetNode()->SetActive(false);
    } else {
        _confirmButton->SetText(_("보관함 열기"));
        SetCaption(_("구매한 아이템은 보관함에서 확인 가능합니다."));
        _closeButton->GetNode()->SetActive(true);
    }
}

// An empty caption hides the whole widget and leaves the old text in the label, where it is not
// seen.
void ShopBoughtPopup::SetCaption(const std::string& caption) {
    _captionWidget->SetActive(!caption.empty());
    if (!caption.empty()) _captionLabel->SetText(caption);
}

// Shows one currency at most: the first repair-piece or gem entry with a positive amount. Further
// entries are not added up, and without a match the widget is hidden.
void ShopBoughtPopup::FillCurrencyWidget(const Commodity& commodity) {
    const Yaml::MoneyContent* bought = nullptr;
    for (const auto& money : const_cast<Commodity&>(commodity).Contents().Money) {
        if ((money.currency == Currency::RPiece || money.currency == Currency::Gem) && money.amount > 0) {
            bought = &money;
            break;
        }
    }
    _currencyWidget->SetActive(bought != nullptr);
    if (!bought) return;
    // The wallet holds the bought amount already.
    const std::int64_t after = WalletExtension::GetBalance(InventorySystem::Wallet(), bought->currency);
    _nextCurrencyLabel->SetText(CurrencyText::CurrencyFormat(after));
    // The earlier balance is worked out backwards: a wallet of 1500 after buying 300 reads as 1200
    // before and 1500 after.
    _prevCurrencyLabel->SetText(CurrencyText::CurrencyFormat(after - bought->amount));
    for (const auto& icon : _currencyIcons) {
        if (icon) icon->SetSpriteName(CurrencyText::GetIcon(bought->currency));
    }
}

void ShopBoughtPopup::OnConfirm() {
    Hide();
    auto* shop = UIManager::FindScript<ShopGroup>();
    Commodity* commodity = ShopSystem::Instance()->GetCommodity(_commodityId);
    // Without the commodity its case cannot be told, so the shop is opened in general, if its
    // screen is found.
    if (!commodity) {
        if (shop) shop->Open();
        return;
    }
    // The quest status is reached through a static call and needs no shop screen, while the
    // storage box opens only if one was found. A commodity accepted automatically needs no further
    // step, so the popup just closes.
    if (commodity->IsQuestPurchase(ConditionType::Level)) {
        ShopGroup::ShowSubCommodityStatus(commodity->GetQuestPurchase(ConditionType::Level));
    } else if (!commodity->HasTag(Tags::AcceptAutomatically) && shop) {
        shop->OpenPurchases();
    }
}

void ShopBoughtPopup::UpdateLayout() {
    UIUtility::UpdateAnchors(GetNode());
    GetNode()->SetLocalPosition({0, 0, 0});
}

} // namespace Tarvish
