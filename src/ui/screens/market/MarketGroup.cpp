/*
 * Runs the market screen, which switches between the goods list, the player's own market history
 * and the sell page. SelectMenuTab opens one of the three and closes the others, while
 * _selectedTab remembers the choice and _menus holds the tabs that exist, just Buy on a local
 * island. Opening the screen resets it to the goods, so callers that want another tab or a search
 * must open it first and choose afterwards. Hooks registered at start-up report sales and payments
 * even while the screen is closed.
 */
#include "ui/screens/market/MarketGroup.h"

#include "app/GameManager.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "logic/explore/Region.h"
#include "logic/market/MarketSystem.h"
#include "logic/options/OptionSystem.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/StackableAlarm.h"
#include "ui/screens/market/CommodityListWidget.h"
#include "ui/screens/market/MarketHistoryWidget.h"
#include "ui/screens/market/SellItemWidget.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/widgets/UIRect.h"

namespace Tarvish {

DEFINE_COMPONENT(MarketGroup, _titleWidget, _menuLinker, _menuList, _goodsList, _historyList, _sellItemWidget);

using L10N::T::_;

namespace {

constexpr float MessageSeconds = 3;
constexpr float SoldAlarmSeconds = 1.8f;

// This table and the next are filled during static initialisation; ApplyClusterMode reads both for
// each tab it adds.
const bool menuIcons = IconMap::Register({{MarketGroup::Menu::Buy, "icon_market_buy"},
                                          {MarketGroup::Menu::MyMarket, "icon_market_mine"},
                                          {MarketGroup::Menu::Sell, "icon_market_sell"}});
const bool menuNames = L10N::T::NameEnumerators(
    {{MarketGroup::Menu::Buy, "구입"}, {MarketGroup::Menu::MyMarket, "내 장터"}, {MarketGroup::Menu::Sell, "판매"}});

// The count includes the named item: three sales name one and mention 2 others.
std::string SoldText(const Messages::ProductSold& sold, int count) {
    const auto name = EscapeMarkup(sold.Item.Name);
    return count < 2 ? _("<em>{0}</em> 아이템이 팔렸습니다.", name)
                     : _("<em>{0}</em> 외 {1}개 아이템이 팔렸습니다.", name, count - 1);
}

void AddSystemChat(const std::string& text) {
    SocialSystem::Instance()->AddSystemChat(text, "", true, SocialSystem::ChannelType::System);
}

void TellOfPayment(const Messages::MarketPaymentReceived& payment) {
    const auto name = EscapeMarkup(payment.FirstItemName);
    const auto total = CurrencyText::CurrencyFormat(payment.TotalPrice, Shared::Economy::Currency::TStone);
    // As with sales, the named item is taken off the count, so 4 items read as one and 3 others.
    const auto text = payment.ItemCount > 1
                          ? _("(수수료 제외) <em>{0}</em> 외 {1}개의 아이템을 팔아 <em>{2}</em>을 받았습니다.", name,
                              payment.ItemCount - 1, total)
                          : _("(수수료 제외) <em>{0}</em> 아이템을 팔아 <em>{1}</em>을 받았습니다.", name, total);
    UIManager::SystemMsg(text, MessageSeconds);
    AddSystemChat(text);
}

// A function rather than a pointer, because the market may not exist yet; until it does there is
// no badge.
const bool badge = ScreenHooks::AddBadge("MarketGroup", []() -> Notification* {
    return MarketSystem::HasInstance() ? &MarketSystem::Instance()->Badge : nullptr;
});

// The market tells of sales and payments while the player does something else.
const bool hooked = ScreenHooks::Add("MarketGroup", [](const Owner& owner) {
    using SoldAlarm = StackableAlarm<std::string, Messages::ProductSold>;
    // The sale handler below captures this pointer, which keeps the alarm alive as long as the
    // handler is registered.
    auto sold = std::make_shared<SoldAlarm>("ProductSold", SoldText, "alarm_market", true, SoldAlarmSeconds,
                                            [](const Messages::ProductSold&) {
                                                auto* screen = UIManager::FindScript<MarketGroup>();
                                                if (!screen) return;
                                                // Opening goes before choosing the tab, because
                                                // TryOpen resets the screen to the Buy tab.
                                                if (!screen->IsOpened()) screen->Open();
                                                screen->SelectMenuTab(MarketGroup::Menu::MyMarket);
                                            });
    auto& market = *MarketSystem::Instance();
    market.OnProductSold.Add(&owner, [sold](const Messages::ProductSold& product) {
        sold->Add(product.Item.Id, product);
        // The chat gets a line with the price for each sale, whereas the alarm can sum up several
        // in one text.
        AddSystemChat(_("<em>{0}</em> 아이템이 <em>{1}</em>에 팔렸습니다.", EscapeMarkup(product.Item.Name),
                        CurrencyText::CurrencyFormat(product.Price, Shared::Economy::Currency::TStone)));
    });
    market.OnProductPaymentReceived.Add(&owner, TellOfPayment);
});

} // namespace

void MarketGroup::OnAwake() {
    UIBase::OnAwake();
    auto& market = *MarketSystem::Instance();
    // These notices also arrive while the screen is closed, so the handlers test IsOpened before
    // they touch the sold tab.
    market.HasExpired.Changed.Add(this, [this](const bool&) { UpdateNotifiactionMarkers(); });
    market.OnProductCollectiblePaymentExists.Add(this, &MarketGroup::OnProductCollectiblePaymentExists);
    market.OnProductStateUpdated.Add(this, &MarketGroup::OnProductStateUpdated);
}

void MarketGroup::OnStart() {
    UIBase::OnStart();
    _menuList->Clicked.Add(this, &MarketGroup::MenuSelected);
}

void MarketGroup::ApplyClusterMode() {
    const bool online = GameManager::ClusterMode == ClusterMode::Online;
    // One menu means local and three mean online. If the mode still matches, the tabs are left
    // alone rather than built again; an empty list means they were never set up.
    if (!_menus.empty() && online == (_menus.size() > 1)) return;
    _menuLinker->SetActive(online);
    auto* goods = _goodsList->GetNode()->Get<UIRect>();
    if (!online) {
        _menus = {Menu::Buy};
        // Without the tabs the goods take their room.
        if (goods) goods->SetAnchor(_goodsList->GetNode()->Parent(), 0, 0, 0, 0);
        return;
    }
    _menus = {Menu::Buy, Menu::MyMarket, Menu::Sell};
    _menuList->BeginLoad();
    for (auto menu : _menus) _menuList->Add(IconMap::Get(menu), L10N::T::GetName(menu));
    _menuList->EndLoad();
}

bool MarketGroup::TryOpen() {
    if (!UIBase::TryOpen()) return false;
    // Must run before the main page is shown, which looks up the Buy tab in _menus.
    ApplyClusterMode();
    ShowMainPage(true);
    UpdateNotifiactionMarkers();
    return true;
}

bool MarketGroup::TryClose() {
    // Back returns false when it stepped back within the goods, and the close is then refused. The
    // market closes only once there is nothing left to step back from.
    if (!_goodsList->Back()) return false;
    return UIBase::TryClose();
}

// Opens the screen if needed and returns null when there is none. The searches start after this
// call, since opening puts the goods list back to its categories.
MarketGroup* MarketGroup::OpenForSearch() {
    auto* screen = UIManager::FindScript<MarketGroup>();
    if (screen && !screen->IsOpened()) screen->Open();
    return screen;
}

void MarketGroup::OpenAndSearch(const OrTagFilter* tagFilter, const OrTagFilter* materialFilter, int level) {
    if (auto* screen = OpenForSearch()) screen->_goodsList->Open(tagFilter, materialFilter, level, true);
}

void MarketGroup::OpenAndSearch(const std::string& prototypeId) {
    if (auto* screen = OpenForSearch()) screen->_goodsList->Open(prototypeId, true);
}

void MarketGroup::OpenAndSearch(const std::string& prototypeId, int prototypeLevel, const std::string& itemTag) {
    if (auto* screen = OpenForSearch()) screen->_goodsList->Open(prototypeId, prototypeLevel, itemTag, true);
}

// Gives -1 for a menu without a tab: on a local island Buy is 0 and the other two are -1.
int MarketGroup::TabIndex(Menu menu) const {
    const auto found = std::ranges::find(_menus, menu);
    return found == _menus.end() ? -1 : static_cast<int>(found - _menus.begin());
}

// Without reset only the title is renewed, and the pages and the selected tab stay as they are.
void MarketGroup::ShowMainPage(bool reset) {
    if (reset) {
        // Only an online server switches its market off for maintenance: a local island's warp ruins are its own
        // server's goods, which no maintenance closes.
        if (GameManager::ClusterMode == ClusterMode::Online && !OptionSystem::IsMarketEnabled())
            UIManager::SystemMsg(_("현재 섬 장터를 점검하고 있습니다. 이용에 불편을 드려 죄송합니다."), MessageSeconds);
        _goodsList->Open(true);
        _historyList->Close(true);
        _sellItemWidget->Close(true);
        // On a local island the tabs are hidden and none were added, so there is nothing to
        // select.
        if (_menuLinker->IsActiveSelf()) _menuList->Select(TabIndex(Menu::Buy));
        _selectedTab = Menu::Buy;
    }
    if (auto* title = _titleWidget->Object()) title->SetTitle(Title());
}

std::string MarketGroup::Title() {
    // A local island's market is the goods of the warp ruins, which the menu names so.
    if (GameManager::ClusterMode != ClusterMode::Online) return _("워프 유적");
    // Without a region, or with an unnamed one, the title falls back to the general name of the
    // island market.
    const std::string island = GameManager::Region ? GameManager::Region->Name : "";
    return island.empty() ? _("섬 장터") : _("{0} 섬", island);
}

void MarketGroup::MenuSelected(int index) {
    // The list's index is checked against _menus, so -1 or a tab that does not exist is ignored.
    if (index >= 0 && index < std::ssize(_menus)) SelectMenuTab(_menus[index]);
}

void MarketGroup::OpenGoodsList() {
    // Open again, so that Back steps back through the goods before it closes the market.
    _goodsList->OpenPage(false);
    _historyList->Close(false);
    _sellItemWidget->Close(false);
}

void MarketGroup::OpenHistoryList(Logic::Market::ProductType type) {
    _goodsList->Close(false);
    _historyList->Open(type);
    _sellItemWidget->Close(false);
    // The history list carries markers on its own tabs, so they are renewed as it opens.
    UpdateNotifiactionMarkers();
}

void MarketGroup::OpenSellItem() {
    _goodsList->Close(false);
    _historyList->Close(false);
    _sellItemWidget->Open(false);
}

void MarketGroup::SelectMenuTab(Menu menu) {
    switch (menu) {
    case Menu::Buy:
        // Coming from another tab, the goods return as they were left. Choosing Buy while it is
        // already selected starts over from the categories instead.
        if (_selectedTab != Menu::Buy) {
            _menuList->Select(TabIndex(Menu::Buy));
            OpenGoodsList();
            _selectedTab = Menu::Buy;
            HasBack = true;
        } else {
            ShowMainPage(true);
            HasBack = false;
        }
        return;
    case Menu::MyMarket:
        _menuList->Select(TabIndex(menu));
        OpenHistoryList(Logic::Market::ProductType::Sold);
        _selectedTab = menu;
        HasBack = false;
        return;
    case Menu::Sell:
        _menuList->Select(TabIndex(menu));
        OpenSellItem();
        _selectedTab = menu;
        HasBack = false;
        return;
    }
    // Reached only by a value outside the three menus, as each case returns.
    throw std::out_of_range("menu");
}

void MarketGroup::UpdateNotifiactionMarkers() {
    const auto& market = *MarketSystem::Instance();
    // The menu tab shows the market's overall badge, while the history tabs below tell expired
    // goods and collectible payments apart.
    const bool on = market.Badge.On();
    if (_menuLinker->IsActiveSelf())
        _menuList->SetNotification(TabIndex(Menu::MyMarket), on, NotificationType::Important);
    _historyList->SetNotification(Logic::Market::ProductType::Expired, market.HasExpired, NotificationType::Important);
    _historyList->SetNotification(Logic::Market::ProductType::Sold, market.HasCollectiblePayment,
                                  NotificationType::Important);
}

// The argument is not used: the markers are read from the market itself.
void MarketGroup::OnProductCollectiblePaymentExists(bool) {
    UpdateNotifiactionMarkers();
    if (IsOpened() && _historyList->IsOpenedInSoldTab()) _historyList->RefreshReceiveButtonBar();
}

void MarketGroup::OnProductStateUpdated(const Messages::ProductStateUpdated& update) {
    // Only a received payment matters here. It is passed on just while the sold tab is showing.
    if (update.State != Shared::Market::ProductState::PaymentReceived) return;
    if (IsOpened() && _historyList->IsOpenedInSoldTab()) _historyList->PaymentReceived(update.ProductId);
}

} // namespace Tarvish
