/*
 * Labels the action button for taking a product or, online, for buying it at its price, and passes
 * presses on as events for the owner to carry out. Showing a null product hides the bar, so a
 * cleared selection can be handed straight in.
 */
#include "ui/screens/market/CommodityListBottomBar.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/screens/market/MarketFavoritesButton.h"

namespace Tarvish {

DEFINE_COMPONENT(CommodityListBottomBar, _buyButton, _animationWidget, _searchButton, _favoritesButton);

using L10N::T::_;

void CommodityListBottomBar::Init() {
    if (std::exchange(_isInit, true)) return;
    _buyButton->Clicked.Add(this, [this] { BuyButtonClicked.Raise(); });
    _searchButton->Clicked.Add(this, [this] { PrototypeSearchClicked.Raise(); });
}

void CommodityListBottomBar::OnEnable() {
    // Show sets _isShow before it activates the node, so an enable caused by Show returns here and
    // does not blank the bar. Otherwise the bar starts out invisible, without a fade.
    if (_isShow) return;
    _animationWidget->SetAlpha(0, false);
}

void CommodityListBottomBar::Show(const Item& commodity, Callback<void(const Item&)> favoriteChanged) {
    if (!commodity) return Hide();
    Init();
    const bool online = GameManager::ClusterMode == ClusterMode::Online;
    if (!online) {
        _buyButton->SetText(_("받기"));
        _buyButton->SetDisabled(false);
    } else {
        _buyButton->SetText(_("{0} 구매", CurrencyText::CurrencyFormat(commodity->Price, commodity->CurrencyType)));
        // A price beyond the wallet leaves the button to say why when it is pressed.
        _buyButton->SetDisabled(false);
    }
    _isShow = true;
    GetNode()->SetActive(true);
    _animationWidget->SetAlpha(1);
    if (_favoritesButton) {
        // Favourites exist online alone; offline the callback is dropped unused.
        _favoritesButton->GetNode()->SetActive(online);
        if (online) _favoritesButton->Set(commodity, std::move(favoriteChanged));
    }
}

void CommodityListBottomBar::Hide() {
    _isShow = false;
    _animationWidget->SetAlpha(0);
}

} // namespace Tarvish
