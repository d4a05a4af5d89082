/*
 * Runs the shop screen: it keeps the selected category or the purchases page, fills the matching
 * page and keeps the badges up to date. Tabs, URI methods and commodity ids all set the same
 * selection fields, and Refresh turns these into what is shown. Opening asks the shop for its
 * list; the answer rebuilds the tabs before Refresh runs, since the subcategory map is filled
 * along with them. Shop events are followed from OnAwake on, so badge states change while the
 * screen is closed, whereas the event handlers refresh the pages only while it is open.
 */
#include "ui/screens/shop/ShopGroup.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/shop/Commodities.h"
#include "data/shop/ShopCategories.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/shop/Purchase.h"
#include "logic/shop/ShopSystem.h"
#include "ui/framework/controls/currency/CurrencyWidget.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/links/UriMethods.h"
#include "ui/framework/popups/BusyIconHolders.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/shop/PromotionBannerList.h"
#include "ui/screens/shop/PurchasedPage.h"
#include "ui/screens/shop/PurchasesPage.h"
#include "ui/screens/shop/ShopCommoditiesPage.h"
#include "ui/screens/shop/ShopTabList.h"
#include "ui/screens/shop/SubCommoditiesPopup.h"
#include "ui/screens/shop/TransferCoinPopup.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ShopGroup, _titleWidget, _tabList, _promotionWidget, _mainWidget, _mainLayout, _purchasedPage,
                 _commoditiesPageWidget, _commoditiesPage, _purchasesPage, _currencyBase);

using L10N::T::_;
using Shared::Economy::Currency;
using ConditionType = Yaml::CommodityCondition::Type;

namespace {

constexpr float QuestAlarmSeconds = 3600;
constexpr float CurrencyGap = 5;

ShopSystem& Shop() {
    return *ShopSystem::Instance();
}

// Online the screen keeps the menu's badge and tells of rewards reached from the start, so it is made with the
// others; on a local island, which sells nothing, it is made the first time it is wanted.
const bool hooked = ScreenHooks::Add("ShopGroup", [](const Owner&) {
    if (GameManager::ClusterMode == ClusterMode::Online) UIManager::FindScript<ShopGroup>();
});

} // namespace

void ShopGroup::OnStart() {
    UIBase::OnStart();
}

// The screen follows the shop's events from the start, whether it is open or not.
void ShopGroup::OnAwake() {
    UIBase::OnAwake();
    if (auto* title = _titleWidget->Object()) title->SetTitle(_("상점"));
    _tabList->Selected.Add(this, [this](const Category& category) { Open(category); });
    _tabList->PurchaseSelected.Add(this, &ShopGroup::OpenPurchases);

    _currencyWidgets.BaseObject = _currencyBase.Get();
    _currencyWidgets.UseBase = true;
    _currencyWidgets.Init();
    _currencyWidgets.Clear();

    _notification.AddChild(&_purchsesNotifiaction);
    _notification.AddChild(&_acceptableSubPurchaseNotifiaction);
    _notification.AddChild(&_hasNewCommodityNotification);
    _purchsesNotifiaction.Changed.Add(this, &ShopGroup::UpdatePurchaseNotification);
    UpdatePurchaseNotification();
    _acceptableSubPurchaseNotifiaction.Changed.Add(this, &ShopGroup::RefreshNotification);

    OnOpenSucceed.Add(this, &ShopGroup::OnOpened);
    OnCloseSucceed.Add(this, &ShopGroup::OnClosed);
    auto& shop = Shop();
    shop.PurchasesUpdated.Add(this, &ShopGroup::OnUpdatePurchases);
    shop.AcceptableSubPurchasesUpdated.Add(this, &ShopGroup::OnAcceptableSubPurchasesUpdated);
    shop.UserFirstPurchaseHistoryUpdated.Add(this, &ShopGroup::OnUserFirstPurchaseHistoryUpdated);
    shop.AcceptableSubPurchaseItem.Add(this, &ShopGroup::OnNewAcceptableSubPurchaseItem);
    shop.ReadCommoditiesChanged.Add(this, &ShopGroup::OnChangeReadCommodities);
    InventorySystem::Instance()->WalletUpdated.Add(this, &ShopGroup::OnUpdateWallet);

    _commoditiesPage->ListChanged.Add(this, &ShopGroup::UpdateCurrencyWidgets);
    _commoditiesPage->CategorySelected.Add(this, &ShopGroup::SelectSubCategory);
    _commoditiesPage->Selected.Add(this, &ShopGroup::SelectCommodity);
    _commoditiesPage->CoinTransferClicked.Add(this, [] {
        auto* popup = UIManager::Popup()->Tooltip<TransferCoinPopup>();
        if (!popup) return;
        popup->Set();
        popup->Show();
    });
    // Run once by hand, because the shop may have loaded its purchases before the handlers were
    // attached.
    OnUpdatePurchases();
    OnAcceptableSubPurchasesUpdated();
}

void ShopGroup::AddUriMethods(UriMethods& methods) {
    UIBase::AddUriMethods(methods);
    methods.Add("Purchases", this, &ShopGroup::OpenPurchases);
    methods.Add("Category/{key}", this, &ShopGroup::OpenCategory);
    methods.Add("Commodity/{id}", this, &ShopGroup::CommodityUri);
}

bool ShopGroup::Open() {
    // Refresh runs whatever the base call returns, so a new selection is shown even when that
    // reports false.
    const bool opened = UIBase::Open();
    Refresh(true);
    return opened;
}

// Categories are compared by address, so the argument has to be an element of the category data,
// not a copy. A top category clears the subcategory and leaves Refresh to pick one; otherwise the
// parent is looked up among the direct children of each top category. If there is none, the call
// returns false and the selected categories stay as they were.
bool ShopGroup::Open(const Category& category) {
    _isPurchasePage = false;
    HidePurchasedPage();
    const auto tops = Yaml::ShopCategories::GetCategories();
    const auto isTop = std::ranges::any_of(tops, [&](const Category& top) { return &top == &category; });
    if (isTop) {
        _selectedMainCategory = &category;
        _selectedSubCategory = nullptr;
    } else {
        const Category* parent = nullptr;
        for (const Category& top : tops) {
            if (std::ranges::any_of(top.Childs, [&](const Category& child) { return &child == &category; })) {
                parent = &top;
                break;
            }
        }
        if (!parent) return false;
        _selectedMainCategory = parent;
        _selectedSubCategory = &category;
    }
    return Open();
}

void ShopGroup::Open(const std::string& commodityId, bool select) {
    Commodity* commodity = Shop().GetCommodity(commodityId);
    HidePurchasedPage();
    if (!commodity) {
        Open();
        return;
    }
    const auto& tabs = _tabList->Categories();
    const Category* found = nullptr;
    // The tabs are searched from the last to the first, so a commodity listed under several opens
    // under the last of them.
    for (auto tab = tabs.rbegin(); tab != tabs.rend() && !found; ++tab) {
        found = Yaml::ShopCategories::FindCategory(std::span<const Category>(*tab, 1), [&](const Category& leaf) {
            return IsValidCommodity(leaf, *commodity);
        });
    }
    if (found) {
        // The id is reserved before opening, because the list may still have to load:
        // OnPurchasbleCommodities moves to it once the list is there. When Open reports false, the
        // commodity is sought in the current list at once.
        _reservedSelectCommodity = commodityId;
        if (!Open(*found)) _commoditiesPage->SelectAndMoveTo(commodityId);
    } else {
        Open();
    }
    if (select) SelectCommodity(commodityId);
}

void ShopGroup::OpenCategory(const std::string& key) {
    if (key.empty()) return;
    if (const Category* category = Yaml::ShopCategories::FindCategory(key)) Open(*category);
}

void ShopGroup::OpenPurchases() {
    // With both categories cleared GetCurrentCategory returns null, and Refresh then marks the
    // commodities of the category just left as read.
    _selectedMainCategory = nullptr;
    _selectedSubCategory = nullptr;
    _isPurchasePage = true;
    HidePurchasedPage();
    if (IsOpened())
        Refresh(true);
    else
        Open();
}

// Closes one layer at a time: a purchased page on show is hidden first, and false keeps the screen
// open. The coin transfer tooltip goes together with the screen.
bool ShopGroup::TryClose() {
    if (_purchasedPage->IsShow) {
        HidePurchasedPage();
        return false;
    }
    if (auto* transfer = UIManager::Popup() ? UIManager::Popup()->FindTooltip<TransferCoinPopup>() : nullptr)
        transfer->Hide();
    return UIBase::TryClose();
}

const ShopGroup::Category* ShopGroup::GetCurrentCategory() const {
    return _selectedSubCategory ? _selectedSubCategory : _selectedMainCategory;
}

void ShopGroup::SelectSubCategory(const Category& category) {
    _selectedSubCategory = &category;
    Refresh(true);
}

// Runs when a category is left or the screen closes, not when the list appears, so commodities are
// not marked as read while the player is still looking at them.
void ShopGroup::MarkFilteredRead() {
    Shop().AddReadCommodities(_filteredCommodities);
}

// Callers pass true after a selection or a fresh load and false when a shop event changed the
// data; the flag goes on to the page being shown.
void ShopGroup::Refresh(bool reset) {
    if (!_isPurchasePage) {
        const auto tops = Yaml::ShopCategories::GetCategories();
        // The defaults are the first top category and then its first subcategory with something to
        // sell. A category missing from _subCategories stays selected itself.
        if (!_selectedMainCategory && !tops.empty()) _selectedMainCategory = &tops.front();
        if (_selectedMainCategory && !_selectedSubCategory) {
            const auto subs = _subCategories.find(_selectedMainCategory);
            if (subs != _subCategories.end() && !subs->second.empty()) _selectedSubCategory = subs->second.front();
        }
    }
    const Category* current = GetCurrentCategory();
    // This has to come before the list below is cleared, because _filteredCommodities still holds
    // what the previous category showed.
    if (_lastSelectedCategory && _lastSelectedCategory != current) MarkFilteredRead();
    _lastSelectedCategory = current;

    const bool showBanners = !_isPurchasePage && current && current->IsShowPromotion();
    if (showBanners && Yaml::Commodities::Instance())
        _promotionWidget->Set(Yaml::Commodities::Instance()->PromotionLinks);
    else
        _promotionWidget->GetNode()->SetActive(false);

    _filteredCommodities.clear();
    if (_isPurchasePage || !current) {
        _tabList->SelectPurchaseTab();
        _purchasesPage->Show(reset);
        _commoditiesPageWidget->SetActive(false);
    } else {
        _tabList->SelectCategory(*_selectedMainCategory);
        FilterCommodities(*current, _filteredCommodities);
        _commoditiesPage->Set(*current, _filteredCommodities, reset);
        const auto subs = _subCategories.find(_selectedMainCategory);
        _commoditiesPage->SetSubCategories(subs == _subCategories.end() ? nullptr : &subs->second,
                                           _selectedSubCategory);
        _commoditiesPageWidget->SetActive(true);
        _purchasesPage->Hide();
    }
    LayOutPage();
}

void ShopGroup::LayOutPage() {
    _mainLayout->UpdateLayout();
    UIUtility::UpdateAnchors(_mainWidget->GetNode());
}

void ShopGroup::OnScreenResized() {
    UIBase::OnScreenResized();
    // The page's rows keep the sizes that the last layout gave them: the banner strip and the list take the new
    // window's width only when the page is laid out again.
    if (IsOpened()) LayOutPage();
}

// Clears and fills the caller's list and returns it, so that callers can test the result directly.
// The screen keeps two: _filteredCommodities holds what is shown and will be marked read, while
// _bufferCommodities serves for checks that must not disturb it.
ShopGroup::CommodityList& ShopGroup::FilterCommodities(const Category& category, CommodityList& list) {
    list.clear();
    if (const auto* purchasable = Shop().PurchasableList()) {
        for (Commodity* commodity : *purchasable) {
            if (IsValidCommodity(category, *commodity)) list.push_back(commodity);
        }
    }
    std::ranges::stable_sort(list, [](const Commodity* a, const Commodity* b) { return a->CompareTo(*b) < 0; });
    return list;
}

bool ShopGroup::IsValidCommodity(const Category& category, const Commodity& commodity) {
    return commodity.IsVisible() && category.IsValidCommodity(commodity.Id, *commodity.Data);
}

void ShopGroup::OnOpened() {
    _isBuying = false;
    _isCheckingBoughtItems = false;
    // The old content is hidden by alpha while the list loads; HidePurchasedPage below switches
    // the node itself on, so the two do not interfere.
    _mainWidget->SetAlpha(0);
    HidePurchasedPage();
    BusyIconHolders::Set(*this, true);
    Shop().GetPurchasableCommodities({this, [this](const CommodityList&) { OnPurchasbleCommodities(); }});
    Shop().GetPurchases();
}

void ShopGroup::OnPurchasbleCommodities() {
    BusyIconHolders::Set(*this, false);
    _mainWidget->SetAlpha(1);
    // The order matters: RefreshTabList fills the tabs and _subCategories that Refresh chooses
    // from, and SelectAndMoveTo needs the list that Refresh sets.
    RefreshTabList();
    Refresh(true);
    if (!_reservedSelectCommodity.empty()) _commoditiesPage->SelectAndMoveTo(_reservedSelectCommodity);
}

void ShopGroup::OnClosed() {
    _buyReservedCommodity.clear();
    _reservedSelectCommodity.clear();
    _selectedMainCategory = _selectedSubCategory = _lastSelectedCategory = nullptr;
    MarkFilteredRead();
    _filteredCommodities.clear();
    // The screen can close before the shop has answered, so the busy sign is taken down here too.
    BusyIconHolders::Set(*this, false);
}

// Top categories without a visible commodity get no tab, and children without one are left out of
// _subCategories. With no children left there is no entry, and Refresh stays on the top category.
void ShopGroup::RefreshTabList() {
    _subCategories.clear();
    _tabList->SettingBegin();
    for (const Category& top : Yaml::ShopCategories::GetCategories()) {
        if (FilterCommodities(top, _bufferCommodities).empty()) continue;
        _tabList->AddTab(top);
        std::vector<const Category*> children;
        for (const Category& child : top.Childs) {
            if (!FilterCommodities(child, _bufferCommodities).empty()) children.push_back(&child);
        }
        if (!children.empty()) _subCategories.emplace(&top, std::move(children));
    }
    _tabList->SettingFinish();
    RefreshNotification();
}

// Commodities sold for the three common currencies alone show all three. An extra currency or a
// voucher narrows the row to the common currency met last, followed by the extras and the
// vouchers, each once, in order of appearance. Two commodities, one for Gem and one for Coin that
// also takes voucher A, show Coin and A.
void ShopGroup::UpdateCurrencyWidgets(const CommodityList& commodities) {
    _currencyWidgets.BeginLoad();
    Currency main = Currency::TStone;
    std::vector<Currency> extras;
    std::vector<std::string> vouchers;
    for (const Commodity* commodity : commodities) {
        const Currency price = commodity->Data->PriceCurrency;
        if (commodity->Money.Currency == Currency::TStone || commodity->Money.Currency == Currency::Gem ||
            commodity->Money.Currency == Currency::Coin)
            main = price;
        else if (std::ranges::find(extras, price) == extras.end())
            extras.push_back(price);
        const std::string& voucher = commodity->Data->VoucherId;
        if (!voucher.empty() && std::ranges::find(vouchers, voucher) == vouchers.end()) vouchers.push_back(voucher);
    }
    const auto addCurrency = [this](Currency currency) {
        CurrencyWidget* widget = _currencyWidgets.GetNext();
        widget->GetNode()->SetActive(true);
        widget->SetCurrencyType(currency);
    };
    if (!extras.empty() || !vouchers.empty()) {
        addCurrency(main);
        for (const Currency extra : extras) addCurrency(extra);
        for (const std::string& voucher : vouchers) {
            CurrencyWidget* widget = _currencyWidgets.GetNext();
            widget->GetNode()->SetActive(true);
            widget->SetVoucherType(voucher);
        }
    } else {
        for (const Currency currency : {Currency::TStone, Currency::Gem, Currency::Coin}) addCurrency(currency);
    }
    _currencyWidgets.EndLoad();
    // A row going left from the template's place.
    float right = 0;
    // Widgets 100 and 80 wide put the second at -105 and a third at -190. A node without a
    // UIWidget counts as 0 wide.
    for (CurrencyWidget* widget : _currencyWidgets) {
        auto* rect = widget->GetNode()->Get<UIWidget>();
        widget->GetNode()->SetLocalPosition({right, 0, 0});
        right -= static_cast<float>(rect ? rect->Width() : 0) + CurrencyGap;
    }
}

// ---- Badges ----

void ShopGroup::OnChangeReadCommodities() {
    const auto* list = Shop().PurchasableList();
    if (!list || list->empty()) return;
    // The tabs are rebuilt first because the loop goes over them. RefreshTabList has shown the
    // badges from the old set, so they are refreshed again once the set is up to date.
    RefreshTabList();
    for (const Category* category : _tabList->Categories()) CheckHasNewCommodity(*category, *list);
    _hasNewCommodityNotification.SetOn(!_hasNewCommodityCategories.empty());
    RefreshNotification();
}

// A category with children is new when one of them is; its own commodities are looked at when it
// has no children. The set follows both ways, so a category that has been read loses its entry.
bool ShopGroup::CheckHasNewCommodity(const Category& category, const CommodityList& list) {
    bool isNew = false;
    if (category.Childs.empty()) {
        isNew = std::ranges::any_of(list, [&](const Commodity* commodity) {
            return IsValidCommodity(category, *commodity) && !Shop().IsReadCommodity(commodity->Id);
        });
    } else {
        // The recursive call stands before isNew so that every child is visited and recorded. The
        // other way round, a new first child would leave the entries of its siblings out of date.
        for (const Category& child : category.Childs) isNew = CheckHasNewCommodity(child, list) || isNew;
    }
    if (isNew)
        _hasNewCommodityCategories.insert(&category);
    else
        _hasNewCommodityCategories.erase(&category);
    return isNew;
}

void ShopGroup::GetCategoryNotifiaction(const Category& category, bool& on, NotificationType& type) const {
    on = _hasNewCommodityCategories.contains(&category);
    type = on ? _hasNewCommodityNotification.GetType() : NotificationType::Normal;
}

void ShopGroup::RefreshNotification() {
    // A closed screen needs no badges on its tabs: RefreshTabList sets them once the list has
    // loaded after the next opening.
    if (!IsOpened()) return;
    const auto& tabs = _tabList->Categories();
    for (size_t index = 0; index < tabs.size(); ++index) {
        bool on = false;
        NotificationType type = NotificationType::Normal;
        GetCategoryNotifiaction(*tabs[index], on, type);
        _tabList->SetNotification(static_cast<int>(index), on, type);
    }
    _commoditiesPage->RefreshCategoryNotification();
}

void ShopGroup::UpdatePurchaseNotification() {
    _tabList->UpdatePurchaseNotification(_purchsesNotifiaction.Count() > 0);
}

// A purchase without sub commodities waits for as long as it is listed. One bound to levels waits
// while a sub commodity can be accepted and has not been: with a and b acceptable and a accepted,
// b keeps the badge on. Other kinds do not count.
void ShopGroup::OnUpdatePurchases() {
    const auto& shop = Shop();
    const bool waiting = std::ranges::any_of(shop.Purchases(), [&](const auto& purchase) {
        if (!purchase->HasSubCommodities) return true;
        if (purchase->SubCommodityConditionType() != ConditionType::Level) return false;
        const auto* acceptable = shop.GetAcceptableSubPurchase(purchase->Id);
        return acceptable && std::ranges::any_of(acceptable->AcceptableSubIds, [&](const std::string& subId) {
                   return !purchase->GetSubAcceptedAt(subId);
               });
    });
    _purchsesNotifiaction.SetOn(waiting);
    if (IsOpened() && _isPurchasePage) Refresh(false);
}

void ShopGroup::OnAcceptableSubPurchasesUpdated() {
    _acceptableSubPurchaseNotifiaction.SetOn(Shop().HasAcceptableSubPurchase(ConditionType::Level));
    if (!IsOpened() || _isPurchasePage || !GetCurrentCategory()) return;
    // The check uses the buffer, as _filteredCommodities still stands for what the page shows. A
    // category without a level quest is not refreshed.
    FilterCommodities(*GetCurrentCategory(), _bufferCommodities);
    if (std::ranges::any_of(_bufferCommodities, [](const Commodity* commodity) {
            return commodity->IsQuestPurchase(ConditionType::Level);
        }))
        Refresh(false);
}

void ShopGroup::OnUserFirstPurchaseHistoryUpdated() {
    if (IsOpened()) Refresh(false);
}

void ShopGroup::OnNewAcceptableSubPurchaseItem(const std::string& purchaseId, const std::string& commodityId,
                                               const std::string& subId) {
    const Commodity* commodity = Shop().GetCommodity(commodityId);
    if (!commodity || !commodity->IsQuestPurchase(ConditionType::Level)) return;
    const auto sub = std::ranges::find(commodity->SubCommodities, subId, &Commodity::Id);
    if (sub == commodity->SubCommodities.end()) return;
    UIManager::Alarm()->ShowNotify(_("<em>{0}</em>{0:-을} 달성했습니다. 상점에서 <em>{1}</em>의 보상을 수령해주세요.",
                                     sub->Title(), commodity->Title()),
                                   "icon_mainhud_shop", true, QuestAlarmSeconds,
                                   {this,
                                    [this, purchaseId] {
                                        OpenPurchases();
                                        // The purchase is looked up by id at the click, because
                                        // the alarm may outlive the object; ShowSubCommodityStatus
                                        // accepts a null result.
                                        ShowSubCommodityStatus(Shop().GetPurchase(purchaseId));
                                    }},
                                   ToSubPurchaseKey(purchaseId, subId));
}

// Purchase 12 and sub commodity 7 give Purchase.12.7, so each reached reward has a key of its own.
std::string ShopGroup::ToSubPurchaseKey(const std::string& purchaseId, const std::string& subId) {
    return L10N::T::Format("Purchase.{0}.{1}", purchaseId, subId);
}

void ShopGroup::ShowSubCommodityStatus(Logic::Shop::Purchase* purchase) {
    if (!purchase) return;
    if (auto* popup = UIManager::Popup()->Tooltip<SubCommoditiesPopup>()) {
        popup->Set(*purchase);
        popup->Show();
    }
}

// The page takes the place of the main widget, and HidePurchasedPage reverses both steps.
// OnOpened, OpenPurchases and the Open overloads that take a target call it, so that the main
// widget is not left switched off.
void ShopGroup::ShowPurchasedPage(Commodity& commodity, const std::vector<Messages::Purchase>& purchases,
                                  bool withVoucher) {
    _purchasedPage->Show(commodity, purchases, withVoucher);
    _mainWidget->GetNode()->SetActive(false);
}

void ShopGroup::HidePurchasedPage() {
    _purchasedPage->Hide();
    _mainWidget->GetNode()->SetActive(true);
}

} // namespace Tarvish
