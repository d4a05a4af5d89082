// The cash shop: tabs of the categories that hold commodities and the storage box at their end, the promotion banners,
// the commodities of the chosen category or the purchases waiting in the storage, and after a random box its results.
// It keeps the new-commodity badges and starts every purchase, which only the server's answer completes.
#pragma once

#include "logic/notification/NotificationContainer.h"
#include "logic/notification/ToggleNotification.h"
#include "logic/shop/Commodity.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tarvish {

namespace Logic::Shop {
class Purchase;
}
namespace Messages {
struct Purchase;
struct Purchased;
} // namespace Messages
namespace Yaml {
struct ShopCategory;
}

class CurrencyWidget;
class PromotionBannerList;
class PurchasedPage;
class PurchasesPage;
class RectLayoutComponent;
class ShopCommoditiesPage;
class ShopTabList;
class UITitle;

// A purchase runs BuyCommodity, BuyCommodityCalled, OnBuyCommodity, then OnBought or OnBuyFailed.
// Two flags and one reserved id carry it across the waits between these steps: _isBuying covers
// the requests, _isCheckingBoughtItems the bought popup, and _buyReservedCommodity a purchase that
// waits for money.
class ShopGroup : public UIBase, public INotificationable {
    COMPONENT(ShopGroup, UIBase)

public:
    using Commodity = Logic::Shop::Commodity;
    using Category = Yaml::ShopCategory;
    using CommodityList = std::vector<Commodity*>;

    Notification* GetNotification() override { return &_notification; }
    std::string_view UriKey() const override { return "Shop"; }

    bool Open() override;
    bool Open(const Category& category);
    void Open(const std::string& commodityId, bool select);
    void OpenCategory(const std::string& key);
    void CommodityUri(const std::string& commodityId) { Open(commodityId, true); }
    void OpenPurchases();
    void Refresh(bool reset);
    void SelectSubCategory(const Category& category);
    const Category* GetCurrentCategory() const;
    /// Whether the category holds a commodity that the player has not seen, and how urgent that is.
    void GetCategoryNotifiaction(const Category& category, bool& on, NotificationType& type) const;

    // The purchase flow.
    void SelectCommodity(const std::string& commodityId);
    // Does nothing while a request is pending or the bought popup is showing. The caller gets no
    // result, so a return from here does not mean that a confirmation was opened.
    void BuyCommodity(Commodity& commodity);
    void ShowPurchasedPage(Commodity& commodity, const std::vector<Messages::Purchase>& purchases, bool withVoucher);
    void HidePurchasedPage();
    // Also true while the account data for a character slot is being fetched, before there is any
    // purchase to confirm.
    bool IsBuying() const { return _isBuying; }

    static void ShowSubCommodityStatus(Logic::Shop::Purchase* purchase);
    static std::string ToSubPurchaseKey(const std::string& purchaseId, const std::string& subId);
    static CommodityList& FilterCommodities(const Category& category, CommodityList& list);
    static bool IsValidCommodity(const Category& category, const Commodity& commodity);

protected:
    void OnAwake() override;
    void OnStart() override;
    bool TryClose() override;
    void AddUriMethods(UriMethods& methods) override;
    void OnScreenResized() override;

private:
    void OnOpened();
    void LayOutPage();
    void OnClosed();
    void OnPurchasbleCommodities();
    void RefreshTabList();
    void UpdateCurrencyWidgets(const CommodityList& commodities);
    void OnChangeReadCommodities();
    bool CheckHasNewCommodity(const Category& category, const CommodityList& list);
    void RefreshNotification();
    void UpdatePurchaseNotification();
    void OnUpdatePurchases();
    void OnAcceptableSubPurchasesUpdated();
    void OnUserFirstPurchaseHistoryUpdated();
    void OnNewAcceptableSubPurchaseItem(const std::string& purchaseId, const std::string& commodityId,
                                        const std::string& subId);
    void MarkFilteredRead();

    void BuyCommodityCalled(Commodity& commodity);
    void OnBuyCommodity(Commodity& commodity);
    // The title comes from the moment before the request, because the commodity's own may have
    // changed once the purchase is recorded.
    void OnBought(const std::string& commodityId, const std::string& title, const Messages::Purchased& purchased,
                  bool withVoucher);
    void OnBuyFailed(const std::string& commodityId);
    // Use this rather than writing _isBuying directly, or the busy icon falls out of step with the
    // flag.
    void SetIsBuying(bool buying);
    // Offers a pack for Gem and Coin prices only; for other currencies it returns without a word.
    void ShowCommdityLackCurrency(const Commodity& commodity);
    // Resumes the reserved purchase when the balance has reached its price, and otherwise leaves
    // the reservation as it is.
    void OnUpdateWallet();
    void OnBoughtConfirmFinished();

    Link<UITitle> _titleWidget;
    Link<ShopTabList> _tabList;
    Link<PromotionBannerList> _promotionWidget;
    Link<UIWidget> _mainWidget;
    Link<RectLayoutComponent> _mainLayout;
    Link<PurchasedPage> _purchasedPage;
    Link<Node> _commoditiesPageWidget;
    Link<ShopCommoditiesPage> _commoditiesPage;
    Link<PurchasesPage> _purchasesPage;
    Link<CurrencyWidget> _currencyBase;

    bool _isPurchasePage = false;
    ListObjectPool<CurrencyWidget> _currencyWidgets;
    // Keyed by address: a category is found only through the same object, not an equal copy, and
    // iteration follows addresses rather than display order.
    std::map<const Category*, std::vector<const Category*>> _subCategories;
    const Category* _selectedMainCategory = nullptr;
    const Category* _selectedSubCategory = nullptr;
    const Category* _lastSelectedCategory = nullptr;
    CommodityList _bufferCommodities;
    CommodityList _filteredCommodities;
    bool _isBuying = false;
    // Raised for the bought popup but not for a random box. While it is set, BuyCommodity refuses
    // and OnUpdateWallet holds back the reserved purchase.
    bool _isCheckingBoughtItems = false;
    std::string _reservedSelectCommodity;
    Notification::Container _notification;
    Notification::Toggle _purchsesNotifiaction{NotificationType::Important};
    Notification::Toggle _acceptableSubPurchaseNotifiaction{NotificationType::Important};
    Notification::Toggle _hasNewCommodityNotification{NotificationType::Important};
    // Holds a category at most once, however many new commodities it has.
    std::set<const Category*> _hasNewCommodityCategories;
    // Id of the commodity that the player could not afford, empty when none waits. It is set just
    // before the covering pack is opened and emptied just before the commodity itself is opened
    // again.
    std::string _buyReservedCommodity;
};

} // namespace Tarvish
