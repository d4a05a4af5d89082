// The "my market" page of the island market: what the player sold, bought, listed, let expire and marked as a
// favourite, one tab each over one product list, with the action each tab allows and, on the sold tab, a bar that
// collects all sale money at once.
#pragma once

#include "logic/market/Commodities.h"
#include "logic/notification/Notification.h"
#include "ui/framework/effects/AnimationWidget.h"

#include <array>
#include <memory>

namespace Tarvish {

class CommodityList;
class HorizontalTabList;
class MarketFavoritesButton;
class SelectableButton;

class MarketHistoryWidget : public AnimationWidget {
    COMPONENT(MarketHistoryWidget, AnimationWidget)

public:
    using ProductType = Logic::Market::ProductType;
    using Item = std::shared_ptr<Logic::Market::Commodity>;

    /// The tabs' order.
    static constexpr std::array ProductTabsOrder{ProductType::Sold, ProductType::Purchased, ProductType::Registered,
                                                 ProductType::Expired, ProductType::Favorites};

    void Open(ProductType type);
    void Close(bool instant);
    bool IsOpen() const { return _isOpen; }
    bool IsOpenedInSoldTab() const { return _isOpen && _currentTab == ProductType::Sold; }
    ProductType CurrentTab() const { return _currentTab; }
    /// The products of the tab on show.
    Logic::Market::Commodities& Products() { return _commodities; }

    void SelectTab(ProductType type);
    void RefreshReceiveButtonBar();
    /// The product's row, or with an empty id every row, shows its money taken.
    void PaymentReceived(const std::string& productId);
    void SetNotification(ProductType type, bool on, NotificationType notificationType);

protected:
    void OnAwake() override;

private:
    void Init();
    void OnUpdateGoodsList();
    void OnCommoditySelected(const Item& commodity);
    void OnActionButtonClicked();
    void OnSearchButtonClicked();
    void OnReceiveAllButtonClicked();

    Link<HorizontalTabList> _tabList;
    Link<CommodityList> _commodityList;
    Link<AnimationWidget> _buttonContainer;
    Link<SelectableButton> _actionButton;
    Link<SelectableButton> _searchButton;
    Link<MarketFavoritesButton> _favoritesButton;
    Link<Node> _receiveButtonBar;
    Link<SelectableButton> _receiveAllButton;
    Link<SelectableButton> _searchButtonInReceiveBar;

    Logic::Market::Commodities _commodities;
    ProductType _currentTab = ProductType::Sold;
    bool _isOpen = false;
    bool _isInit = false;
};

} // namespace Tarvish
