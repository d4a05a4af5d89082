// The island market: players of the island list items for sale, buy what others listed and collect the money of
// what they sold. On a local island it is only the goods page of the island's free market. It is made when first
// opened: a hook beside it tells of sales and payments while the player does something else, and the market system
// keeps the menu's badge.
#pragma once

#include "logic/market/Commodities.h"
#include "net/messages/market/Market.h"
#include "ui/framework/screens/UIBase.h"

#include <memory>
#include <vector>

namespace Tarvish {

class CommodityListWidget;
class IconTabList;
class MarketHistoryWidget;
class OrTagFilter;
class SellItemWidget;
class UITitle;

class MarketGroup : public UIBase {
    COMPONENT(MarketGroup, UIBase)

public:
    std::string_view UriKey() const override { return "Market"; }
    NESTED_ENUM(Menu, Buy, MyMarket, Sell);

    static void OpenAndSearch(const OrTagFilter* tagFilter, const OrTagFilter* materialFilter, int level);
    static void OpenAndSearch(const std::string& prototypeId);
    static void OpenAndSearch(const std::string& prototypeId, int prototypeLevel, const std::string& itemTag);

    void ShowMainPage(bool reset);
    void SelectMenuTab(Menu menu);
    /// One page at a time: the goods, the trade history on a tab, or the sell form.
    void OpenGoodsList();
    void OpenHistoryList(Logic::Market::ProductType type);
    void OpenSellItem();
    Menu SelectedTab() const { return _selectedTab; }
    CommodityListWidget& GoodsList() const { return *_goodsList; }
    MarketHistoryWidget& HistoryList() const { return *_historyList; }

protected:
    void OnAwake() override;
    void OnStart() override;
    bool TryOpen() override;
    bool TryClose() override;

private:
    static MarketGroup* OpenForSearch();
    /// The island's name online; offline the name of the menu entry that opens it.
    static std::string Title();
    /// A local island's market has only the goods page, and no tabs.
    void ApplyClusterMode();
    void MenuSelected(int index);
    void UpdateNotifiactionMarkers();
    void OnProductCollectiblePaymentExists(bool has);
    void OnProductStateUpdated(const Messages::ProductStateUpdated& update);
    int TabIndex(Menu menu) const;

    Link<UITitle> _titleWidget;
    Link<Node> _menuLinker;
    Link<IconTabList> _menuList;
    Link<CommodityListWidget> _goodsList;
    Link<MarketHistoryWidget> _historyList;
    Link<SellItemWidget> _sellItemWidget;

    std::vector<Menu> _menus;
    Menu _selectedTab = Menu::Buy;
};

} // namespace Tarvish
