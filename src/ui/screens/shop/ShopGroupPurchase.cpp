// The shop screen's purchase flow: from the player's choice through the confirmation to the bought popup, or for a
// random box its cut-scene and results; a player short of money is offered the pack that covers it.
#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/WalletExtension.h"
#include "data/shop/Commodities.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/shop/Purchase.h"
#include "logic/shop/ShopSystem.h"
#include "net/messages/shop/Shop.h"
#include "offline/clusters/Account.h"
#include "offline/clusters/Clusters.h"
#include "render/cutscene/RandomBoxScene.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/shop/ShopBoughtPopup.h"
#include "ui/screens/shop/ShopBuyConfirmPopup.h"
#include "ui/screens/shop/ShopGroup.h"

#include "ui/framework/popups/BusyIconHolders.h"
#include <algorithm>
#include <limits>

namespace Tarvish {

using L10N::T::_;
using Shared::Economy::Currency;
using Type = Shared::Purchaser::CommodityType;

namespace {

// Decides which ending OnBought gives a purchase. A box type missing from this list would get the
// ordinary bought popup instead of the cut-scene and results.
bool IsRandomBox(Type type) {
    return type == Type::RandomItemBox || type == Type::RandomEmotionBox || type == Type::RandomBoxBundle;
}

std::int64_t Balance(Currency currency) {
    return WalletExtension::GetBalance(InventorySystem::Wallet(), currency);
}

/// What the wallet lacks for the price, as the client already knows it; 0 when it is enough, or when a voucher or a
/// store pays.
std::int64_t Shortfall(const Logic::Shop::Commodity& commodity) {
    if (commodity.IsProduct()) return 0;
    if (commodity.VoucherPurchasable() &&
        WalletExtension::PurchasableVoucherCount(InventorySystem::Wallet(), *commodity.Data) > 0)
        return 0;
    // With a price of 300 and a balance of 120 this gives 180; with a balance of 500 the
    // difference is -200 and is raised to 0.
    return std::max<std::int64_t>(0, commodity.Data->PriceAmount - Balance(commodity.Data->PriceCurrency));
}

} // namespace

// A commodity with a quest purchase of the Level condition shows the status of that purchase
// instead of starting a new one. An id that the shop system does not know is ignored.
void ShopGroup::SelectCommodity(const std::string& commodityId) {
    Commodity* commodity = ShopSystem::Instance()->GetCommodity(commodityId);
    if (!commodity) return;
    if (auto* purchase = commodity->GetQuestPurchase(Yaml::CommodityCondition::Type::Level))
        ShowSubCommodityStatus(purchase);
    else
        BuyCommodity(*commodity);
}

void ShopGroup::BuyCommodity(Commodity& commodity) {
    if (_isBuying || _isCheckingBoughtItems) return;
    // Only a character slot needs the account looked up first; everything else goes straight to
    // the confirmation.
    if (commodity.Data->Type != Type::PlayerSlot) return BuyCommodityCalled(commodity);
    // Raised for the account request too, so that a second tap during the wait is dropped by the
    // check above.
    SetIsBuying(true);
    // The answer comes later, so the callback keeps the id and looks the commodity up again
    // instead of holding the reference.
    const std::string id = commodity.Id;
    Logic::Clusters::Clusters::RequestAccounts(
        GameManager::GatewayUrl,
        {this, [this, id](std::shared_ptr<Logic::Clusters::Account> account) {
             // Lowered before any of the returns below; otherwise a failed account request would
             // leave the shop refusing every further purchase.
             SetIsBuying(false);
             Commodity* slot = ShopSystem::Instance()->GetCommodity(id);
             if (!account) return UIManager::SystemMsg(_("계정 정보를 불러오지 못했습니다."));
             if (!slot) return;
             const int characters = static_cast<int>(account->Players.size());
             const int slots = account->PlayerSlotCount;
             // With 4 characters and 4 slots, one more slot gives room for a new character, so no
             // warning is needed. With 5 characters and 3 slots the warning names 5 - 3 + 1 = 3
             // slots: two to catch up with the characters and one for the new one.
             if (slots >= characters) return BuyCommodityCalled(*slot);
             MessageBox& box = *UIManager::GetMessageBox();
             box.AddKeyValueInfo(_("현재 보유한 캐릭터"), L10N::T::Format("<alert>{0}</alert>", characters));
             box.AddKeyValueInfo(_("캐릭터 슬롯 수"), L10N::T::Format("{0}", slots));
             box.Show(_("캐릭터 슬롯을 구매하시겠습니까?"),
                      _("[icon=icon_make_alert] 캐릭터 슬롯의 개수보다 캐릭터 개수가 더 많기 때문에, 지금 이상품을 "
                        "구입하셔도 <alert>즉시 추가 캐릭터를 생성할 수 없습니다.</alert>\n[icon=icon_make_alert] 기존 "
                        "캐릭터를 삭제하거나, {0}개의 추가 슬롯을 구입하면 새 캐릭터를 생성할 수 있습니다.",
                        characters - slots + 1),
                      MessageBox::OnOkCancel{this, [this, id](bool confirmed) {
                                                 // The box may stay open for a while, so the
                                                 // commodity is looked up once more before its
                                                 // confirmation is shown.
                                                 Commodity* again = ShopSystem::Instance()->GetCommodity(id);
                                                 if (confirmed && again) BuyCommodityCalled(*again);
                                             }});
         }});
}

// Nothing is requested yet. The popup hands the confirmed commodity to OnBuyCommodity, and closing
// it without confirming needs no cleanup because no flag has been raised.
void ShopGroup::BuyCommodityCalled(Commodity& commodity) {
    auto* popup = UIManager::Popup()->Tooltip<ShopBuyConfirmPopup>();
    if (!popup) return;
    popup->Set(commodity, {this, [this](Commodity& confirmed) { OnBuyCommodity(confirmed); }});
    popup->Show();
}

void ShopGroup::OnBuyCommodity(Commodity& commodity) {
    // The wallet is known here: a purchase that it cannot pay for is not asked for, and the player is told why.
    if (const std::int64_t lacking = Shortfall(commodity); lacking > 0) {
        SoundManager::PlayEvent("ui_menu_store_item_buy_fail");
        UIManager::SystemMsg(_("잔액이 부족합니다. 부족한 금액: {0}",
                               CurrencyText::CurrencyFormat(lacking, commodity.Data->PriceCurrency)));
        return ShowCommdityLackCurrency(commodity);
    }
    // Both callbacks below start by lowering this again, so it spans exactly the wait for the
    // answer.
    SetIsBuying(true);
    // Before the purchase is recorded, which may take a first-purchase bonus from the title.
    const std::string title = commodity.Title();
    const std::string id = commodity.Id;
    ShopSystem::Instance()->PurchaseCommodity(
        commodity,
        {this, [this, id, title](const Messages::Purchased& purchased,
                                 bool withVoucher) { OnBought(id, title, purchased, withVoucher); }},
        {this, [this, id] { OnBuyFailed(id); }});
}

void ShopGroup::OnBought(const std::string& commodityId, const std::string& title, const Messages::Purchased& purchased,
                         bool withVoucher) {
    // Comes first so that the return for an unknown commodity cannot leave the screen busy.
    SetIsBuying(false);
    SoundManager::PlayEvent("ui_menu_store_item_buy_success");
    Commodity* commodity = ShopSystem::Instance()->GetCommodity(commodityId);
    if (!commodity) return;
    if (!IsRandomBox(commodity->Data->Type)) {
        // Raised before the popup is shown, so a wallet update arriving meanwhile cannot open the
        // reserved purchase over it.
        _isCheckingBoughtItems = true;
        if (auto* popup = UIManager::Popup()->Tooltip<ShopBoughtPopup>()) {
            popup->Set(*commodity, title);
            popup->Show();
            popup->AddOnFinished({this, &ShopGroup::OnBoughtConfirmFinished});
        } else {
            // Without a popup there is no finish callback to clear the flag, and BuyCommodity
            // would go on refusing.
            _isCheckingBoughtItems = false;
        }
    } else {
        using Box = Cutscene::RandomBoxScene::BoxType;
        // Ten or more results play the X10 scene; nine or fewer play X1.
        const Box box = purchased.Purchases.size() > 9 ? Box::X10 : Box::X1;
        // A copy for the callback, which runs after the scene has loaded, when the message behind
        // the reference may be gone.
        const std::vector<Messages::Purchase> results = purchased.Purchases;
        Cutscene::RandomBoxScene::Load({this,
                                        [this, commodityId, results, withVoucher] {
                                            if (Commodity* bought = ShopSystem::Instance()->GetCommodity(commodityId))
                                                ShowPurchasedPage(*bought, results, withVoucher);
                                        }},
                                       box);
    }
    // The purchase may have changed what can still be bought, so the list is fetched again. The
    // answer can arrive after the screen has closed, hence the check before refreshing.
    ShopSystem::Instance()->GetPurchasableCommodities({this,
                                                       [this](const CommodityList&) {
                                                           if (IsOpened()) Refresh(false);
                                                       }},
                                                      true);
    // Deals are fetched again only when the bought commodity has a special-deal banner.
    if (Yaml::SpecialDealBannersDict::Get(commodityId)) ShopSystem::Instance()->GetSpecialDeals();
}

void ShopGroup::OnBuyFailed(const std::string& commodityId) {
    SetIsBuying(false);
    SoundManager::PlayEvent("ui_menu_store_item_buy_fail");
    const Commodity* commodity = ShopSystem::Instance()->GetCommodity(commodityId);
    if (!commodity) return;
    const auto& remaining = commodity->CommodityInfo.MaxPurchasableCount;
    // At the purchase limit more money would not help, so no pack is offered. A commodity without
    // a count goes on to the balance check.
    if (remaining && *remaining < 1) return;
    // The request may have failed for reasons other than money; a pack is offered only if the
    // balance is below the price now.
    if (Balance(commodity->Data->PriceCurrency) < commodity->Data->PriceAmount) ShowCommdityLackCurrency(*commodity);
}

void ShopGroup::ShowCommdityLackCurrency(const Commodity& commodity) {
    const Currency currency = commodity.Data->PriceCurrency;
    if (currency != Currency::Gem && currency != Currency::Coin) return;
    // Above 0, since both callers have already found the price higher than the balance. A pack
    // that gives none of this currency therefore drops out in the loop without a check of its own.
    const std::int64_t shortfall = commodity.Data->PriceAmount - Balance(currency);
    const auto* list = ShopSystem::Instance()->PurchasableList();
    if (!list) return;
    const Commodity* best = nullptr;
    std::int64_t bestExcess = std::numeric_limits<std::int64_t>::max();
    for (const Commodity* pack : *list) {
        if (!pack->IsVisible()) continue;
        const std::int64_t amount = currency == Currency::Coin ? pack->CoinAmount() : pack->Data->GemAmount;
        // Keeps the pack with the least left over. For a shortfall of 180 and packs of 100, 200
        // and 500, the first is too small, the second leaves 20 over, and the third leaves 320 and
        // is passed by. On a tie the earlier pack stays.
        if (amount < shortfall || amount - shortfall >= bestExcess) continue;
        best = pack;
        bestExcess = amount - shortfall;
    }
    if (!best) return;
    // Reserved only once a covering pack has been found, and before it is opened, so that the
    // wallet update after buying it finds the id.
    _buyReservedCommodity = commodity.Id;
    Open(best->Id, true);
}

void ShopGroup::OnBoughtConfirmFinished() {
    // Must be cleared before OnUpdateWallet, which returns at once while it is set.
    _isCheckingBoughtItems = false;
    // A pack bought to cover a purchase leads on to that purchase now.
    OnUpdateWallet();
}

void ShopGroup::OnUpdateWallet() {
    // The pack's own bought popup is still showing: the purchase that it covers follows when that closes.
    if (_buyReservedCommodity.empty() || _isBuying || _isCheckingBoughtItems) return;
    const Commodity* reserved = ShopSystem::Instance()->GetCommodity(_buyReservedCommodity);
    // A balance still short of the price keeps the reservation for a later update.
    if (!reserved || Balance(reserved->Data->PriceCurrency) < reserved->Data->PriceAmount) return;
    // Emptied before opening, so that a further wallet update does not open the same commodity
    // again.
    const std::string id = std::exchange(_buyReservedCommodity, {});
    Open(id, true);
}

void ShopGroup::SetIsBuying(bool buying) {
    _isBuying = buying;
    BusyIconHolders::Set(*this, buying);
}

} // namespace Tarvish
