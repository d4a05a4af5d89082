/*
 * Shows the player's own market dealings in one list and switches between tabs by changing the
 * request type of a single product set. Open prepares the parts once and selects a tab; SelectTab
 * asks for that tab's products, and OnUpdateGoodsList fills the list when they come and brings the
 * buttons in line with its selection. What the action button offers depends on the current tab,
 * and a click reads the tab and the selected product again. On the sold tab a bar for collecting
 * money takes the place of the single-product action.
 */
#include "ui/screens/market/MarketHistoryWidget.h"

#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "logic/items/ItemData.h"
#include "logic/market/MarketSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/tabs/HorizontalTabList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/market/CommodityList.h"
#include "ui/screens/market/MarketFavoritesButton.h"
#include "ui/screens/market/MarketGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(MarketHistoryWidget, _tabList, _commodityList, _buttonContainer, _actionButton, _searchButton,
                 _favoritesButton, _receiveButtonBar, _receiveAllButton, _searchButtonInReceiveBar);

using L10N::T::_;
using ProductType = Logic::Market::ProductType;

namespace {

constexpr int TabWidth = 150;
/// Between the list and the bar below it.
constexpr int BarGap = 8;

std::string TabText(ProductType type) {
    switch (type) {
    case ProductType::Sold: return _("판매 내역");
    case ProductType::Purchased: return _("구매 내역");
    case ProductType::Registered: return _("등록된 물품");
    case ProductType::Expired: return _("만료된 물품");
    case ProductType::Favorites: return _("찜 목록");
    default: return {};
    }
}

// The inverse of ProductTabsOrder: Sold gives 0 and Favorites 4. A type without a tab gives -1,
// which SetNotification relies on to ignore it.
int TabIndex(ProductType type) {
    const auto found = std::ranges::find(MarketHistoryWidget::ProductTabsOrder, type);
    return found == MarketHistoryWidget::ProductTabsOrder.end()
               ? -1
               : static_cast<int>(found - MarketHistoryWidget::ProductTabsOrder.begin());
}

} // namespace

void MarketHistoryWidget::OnAwake() {
    AnimationWidget::OnAwake();
    Init();
}

void MarketHistoryWidget::Init() {
    // OnAwake and Open both come here and whichever is first does the work; a second pass would
    // attach the handlers and add the tabs again.
    if (std::exchange(_isInit, true)) return;
    _commodityList->Init();
    if (auto* bar = _buttonContainer->GetNode()->Get<UIRect>())
        _commodityList->SetScrollEndPadding(static_cast<int>(bar->GetHeight()));
    _commodityList->CommoditySelected.Add(this, &MarketHistoryWidget::OnCommoditySelected);
    _commodities.GoodsListUpdated.Add(this, &MarketHistoryWidget::OnUpdateGoodsList);
    _commodities.Request.Condition = _commodityList->GetSortCondition();
    _actionButton->Clicked.Add(this, &MarketHistoryWidget::OnActionButtonClicked);
    _searchButton->Clicked.Add(this, &MarketHistoryWidget::OnSearchButtonClicked);
    _searchButtonInReceiveBar->Clicked.Add(this, &MarketHistoryWidget::OnSearchButtonClicked);
    _receiveAllButton->Clicked.Add(this, &MarketHistoryWidget::OnReceiveAllButtonClicked);
    _tabList->BeginLoad();
    // Added in the order of ProductTabsOrder, so the click handler below can turn an index back
    // into its type with the same array.
    for (const ProductType type : ProductTabsOrder) _tabList->AddText(TabText(type));
    _tabList->EndLoadByFixedSize(TabWidth);
    _tabList->Clicked.Add(this, [this](int index) {
        if (index >= 0 && index < std::ssize(ProductTabsOrder)) SelectTab(ProductTabsOrder[index]);
    });
}

void MarketHistoryWidget::Open(ProductType type) {
    Init();
    // Set before SelectTab, since OnUpdateGoodsList drops products that arrive while the page is
    // closed.
    _isOpen = true;
    FadeIn(false, 0);
    SelectTab(type);
}

void MarketHistoryWidget::Close(bool instant) {
    // An instant close goes through even when the page is already closed; a fading one is then
    // skipped.
    if (!instant && !_isOpen) return;
    _isOpen = false;
    FadeOut(instant);
}

void MarketHistoryWidget::SelectTab(ProductType type) {
    // Comes first because RefreshReceiveButtonBar and OnCommoditySelected go by it. The request's
    // type must likewise be set before Get.
    _currentTab = type;
    RefreshReceiveButtonBar();
    _tabList->Select(TabIndex(type));
    _commodities.Request.Type = type;
    _commodityList->SetLoading();
    _commodityList->SetProductType(type);
    _commodities.Get(true);
}

void MarketHistoryWidget::RefreshReceiveButtonBar() {
    const bool sold = _currentTab == ProductType::Sold;
    if (_receiveButtonBar->IsActiveSelf() != sold) {
        _receiveButtonBar->SetActive(sold);
        // The list ends above the bar while it shows.
        auto* list = _commodityList->GetNode()->Get<UIRect>();
        auto* bar = _receiveButtonBar->Get<UIRect>();
        if (list && bar) {
            // With a bar 60 high the list's bottom anchor moves to 68; on the other tabs it
            // returns to 0. The enclosing test limits this to a change of the bar's visibility.
            list->BottomAnchor.Absolute = sold ? static_cast<int>(bar->GetHeight()) + BarGap : 0;
            list->UpdateAnchors();
        }
    }
    if (sold) _receiveAllButton->SetDisabled(!MarketSystem::Instance()->HasCollectiblePayment);
}

void MarketHistoryWidget::OnUpdateGoodsList() {
    if (!_isOpen) return;
    _commodityList->Set(&_commodities);
    // The new list may have another selection or none, so the buttons are set again from what is
    // selected now.
    OnCommoditySelected(_commodityList->Selected);
}

void MarketHistoryWidget::OnCommoditySelected(const Item& commodity) {
    if (!commodity) {
        _buttonContainer->SetAlpha(0);
        _searchButtonInReceiveBar->SetDisabled(true);
        return;
    }
    if (_currentTab == ProductType::Sold) {
        _searchButtonInReceiveBar->SetDisabled(false);
        return;
    }
    _buttonContainer->GetNode()->SetActive(true);
    _buttonContainer->SetAlpha(1);
    // Stays empty on the purchased tab, which hides the action button. These labels must match the
    // cases in OnActionButtonClicked: a new action needs an entry in both switches.
    std::string action;
    switch (_currentTab) {
    case ProductType::Registered: action = L10N::T::GetParticularString("market", "등록 취소"); break;
    case ProductType::Expired: action = _("받기"); break;
    case ProductType::Favorites: action = _("<t_stone> {0} 구매", L10N::T::Format("{0:N0}", commodity->Price)); break;
    default: break;
    }
    _actionButton->GetNode()->SetActive(!action.empty());
    if (!action.empty()) _actionButton->SetText(action);
    _favoritesButton->Set(_currentTab == ProductType::Favorites ? commodity : nullptr,
                          {this, [this](const Item& changed) { _commodityList->UpdateCommodity(changed); }});
}

void MarketHistoryWidget::OnActionButtonClicked() {
    // The shared pointer is copied, and the confirmation below captures that copy, so the product
    // the player was asked about is the one bought, even if the selection has changed by then.
    const Item commodity = _commodityList->Selected;
    if (!commodity) return;
    switch (_currentTab) {
    case ProductType::Registered: _commodities.Unregister(commodity); return;
    case ProductType::Expired: _commodities.Withdraw(commodity); return;
    case ProductType::Favorites: {
        const ItemData* item = commodity->GetItem();
        MessageBox* box = UIManager::GetMessageBox();
        if (!item || !box) return;
        const std::string price = CurrencyText::CurrencyFormat(commodity->Price, Shared::Economy::Currency::TStone);
        // The name stands inside markup, so it is escaped to keep its own characters from being
        // read as tags.
        box->Show(_("{0:으로} <em>{1}</em>{1:-을} 구매합니다", price, EscapeMarkup(item->Name)),
                  MessageBox::OnOk{this, [this, commodity] { _commodities.Buy(commodity); }}, _("확인"));
        return;
    }
    default: return;
    }
}

void MarketHistoryWidget::OnSearchButtonClicked() {
    const Item commodity = _commodityList->Selected;
    const ItemData* item = commodity ? commodity->GetItem() : nullptr;
    if (!item) return;
    // Copied while the commodity is at hand, so the new search does not depend on anything the
    // closing screen lets go.
    const std::string prototypeId = item->PrototypeId;
    if (auto* screen = UIManager::FindScript<MarketGroup>()) screen->Close();
    MarketGroup::OpenAndSearch(prototypeId);
}

void MarketHistoryWidget::OnReceiveAllButtonClicked() {
    // The empty id marks every row as paid, and the refresh in PaymentReceived then reads again
    // whether the button still has money to collect.
    MarketSystem::Instance()->CollectAllPayments({this, [this] { PaymentReceived({}); }});
}

void MarketHistoryWidget::PaymentReceived(const std::string& productId) {
    _commodityList->PaymentReceived(productId);
    RefreshReceiveButtonBar();
}

void MarketHistoryWidget::SetNotification(ProductType type, bool on, NotificationType notificationType) {
    if (const int index = TabIndex(type); index >= 0) _tabList->SetNotification(index, on, notificationType);
}

} // namespace Tarvish
