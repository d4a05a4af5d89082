/*
 * Shows the purchases that wait in the shop's storage and receives the one the player clicks. Show
 * does the one-time wiring, rebuilds the button bar, sorts the purchases of ShopSystem into the
 * page's own list and hands this to the scroll view. Rows report their clicks to OnClickPurchase,
 * which sends a purchase with sub-commodities to its status view, a coin commodity to a popup that
 * asks first, and the others straight to ShopSystem. The list is rebuilt only in Show, so a
 * received purchase stays in it until Show runs again.
 */
#include "ui/screens/shop/PurchasesPage.h"

#include "app/platform/Platform.h"
#include "app/platform/VexaCountry.h"
#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "logic/shop/Purchase.h"
#include "logic/shop/ShopSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/shop/PaidCurrencyInfoPopup.h"
#include "ui/screens/shop/PurchaseWidget.h"
#include "ui/screens/shop/ShopCoinAcceptPopup.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/screens/shop/ShopVouchersPopup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(PurchasesPage, _mainList, _scrollView, _warningLabel, _buttonBase, _noData);

using L10N::T::_;
using ConditionType = Yaml::CommodityCondition::Type;

namespace {

constexpr float MessageSeconds = 3;
constexpr int ButtonGap = 10;

// Both ways of accepting use this, and only after the acceptance has succeeded.
void PlayReceived() {
    SoundManager::PlayEvent("ui_menu_store_item_recieve");
}

} // namespace

// Runs on each Show. std::exchange sets the flag and returns its former value, so only the first
// call gets past this check and the click handlers are wired once.
void PurchasesPage::Init() {
    if (std::exchange(_isInit, true)) return;
    _view = _scrollView->Initialize<PurchasePtr, PurchaseWidget>(
        [](PurchaseWidget& row, const PurchasePtr& purchase) { row.Set(purchase); },
        [this](PurchaseWidget& row) { row.Clicked.Add(this, &PurchasesPage::OnClickPurchase); });
    _warningLabel->SetText(_("상품은 시간이 지나면 사라집니다."));

    _buttons.BaseObject = _buttonBase.Get();
    _buttons.UseBase = true;
    _buttons.Init();
}

void PurchasesPage::FillButtons() {
    _buttons.BeginLoad();
    if (Platform::Instance().Country() == VexaCountry::Japan) {
        SelectableButton* balances = _buttons.GetNext();
        balances->SetText(_("소지재화 확인"));
        // A pooled button may come back with the handler of an earlier pass, so this page's
        // handlers go before the new one is added. Otherwise one click could open a popup twice,
        // or the popup of the button's former role.
        balances->Clicked.RemoveAll(this);
        balances->Clicked.Add(this, [] {
            if (auto* popup = UIManager::Popup()->Tooltip<PaidCurrencyInfoPopup>()) popup->DefaultSetting().Show();
        });
    }
    SelectableButton* vouchers = _buttons.GetNext();
    vouchers->SetText(_("이용권 보기"));
    vouchers->Clicked.RemoveAll(this);
    vouchers->Clicked.Add(this, [] {
        if (auto* popup = UIManager::Popup()->Tooltip<ShopVouchersPopup>()) popup->Show(std::nullopt);
    });
    _buttons.EndLoad();
    LayOutButtons();
}

void PurchasesPage::LayOutButtons() {
    // Leftwards from the right edge of the template's parent, each tied to it at its own distance.
    Node* bar = _buttonBase->GetNode()->Parent();
    // `right` is the right edge of the next button, counted from the bar's right edge. With widths
    // of 200 and 150 the first button spans -200 to 0, then `right` becomes -210 and the second
    // spans -360 to -210.
    int right = 0;
    for (SelectableButton* button : _buttons) {
        const int width = button->Widget()->Width();
        const int height = button->Widget()->Height();
        // The top is the height less the halved height, so an odd height loses nothing to integer
        // division: 45 gives -22 and 23.
        button->Widget()->SetAnchor(bar, 1.f, right - width, 0.5f, -height / 2, 1.f, right, 0.5f, height - height / 2);
        right -= width + ButtonGap;
    }
}

void PurchasesPage::Show(bool reset) {
    Init();
    // The buttons follow the account's country, which the configuration may name after the page was first built.
    FillButtons();
    _list.clear();
    const auto& purchases = ShopSystem::Instance()->Purchases();
    for (const auto& purchase : purchases) {
        // Level purchases come first, the plain ones follow in the second loop. A purchase with
        // sub-commodities under another condition type matches neither loop and is not listed.
        if (purchase->HasSubCommodities && purchase->SubCommodityConditionType() == ConditionType::Level)
            _list.push_back(purchase);
    }
    for (const auto& purchase : purchases) {
        if (!purchase->HasSubCommodities) _list.push_back(purchase);
    }
    GetNode()->SetActive(true);
    _view->SetList(_list);
    if (!purchases.empty()) {
        if (reset)
            _scrollView->ResetPosition();
        else
            _scrollView->Reposition(false, false);
    }
    _mainList->SetActive(!purchases.empty());
    _noData->SetActive(purchases.empty());
    UIUtility::UpdateAnchors(GetNode());
}

void PurchasesPage::Hide() {
    GetNode()->SetActive(false);
}

void PurchasesPage::OnClickPurchase(const PurchasePtr& purchase) {
    if (purchase->HasSubCommodities) return ShopGroup::ShowSubCommodityStatus(purchase.get());
    const auto* commodity = ShopSystem::Instance()->GetCommodity(purchase->CommodityId);
    // Coins are store products: opening one gives up its refund, so the player is asked first. A coin commodity that
    // is not a store product cannot be opened here, and its popup does not show.
    if (commodity && commodity->CoinAmount() > 0) {
        // The callback copies the purchase's id, as the reference passed in here may be gone by
        // the time the player answers.
        if (auto* popup = PopupGroup::Take<ShopCoinAcceptPopup>())
            popup->Show(purchase, {this, [this, id = purchase->Id] {
                                       ShopSystem::Instance()->AcceptPurchase(id, {this, [](bool success) {
                                                                                       if (success) PlayReceived();
                                                                                   }});
                                   }});
        return;
    }
    // Taken first: receiving a motion makes it owned, which changes the text.
    const std::string description = purchase->GetAcceptPurchaseDescription();
    // The result comes through a callback, so the description travels in it as a copy. A failed
    // acceptance makes no sound and shows no message from here.
    ShopSystem::Instance()->AcceptPurchase(purchase->Id, {this, [description](bool success) {
                                                              if (!success) return;
                                                              PlayReceived();
                                                              UIManager::SystemMsg("AcceptPurchase", description,
                                                                                   MessageSeconds);
                                                          }});
}

} // namespace Tarvish
