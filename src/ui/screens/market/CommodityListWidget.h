// The goods page of the market: the category grid, then the goods list of a category or search with its
// sub-categories, criteria chips and buy bar, and the search panel over either.
#pragma once

#include "logic/market/Commodities.h"
#include "logic/market/SearchOption.h"
#include "ui/framework/effects/AnimationWidget.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tarvish {

class CommodityList;
class CommodityListBottomBar;
class MarketCategoriesWidget;
class MarketSearchWidget;
class MarketSubCatecoriesWidget;
class OrTagFilter;
class SearchInfoWidget;
class Selectable;
class UIPanel;

class CommodityListWidget : public AnimationWidget {
    COMPONENT(CommodityListWidget, AnimationWidget)

public:
    static constexpr int CategoryPage = 0;
    static constexpr int CommoditiesPage = 1;

    /// Browses from the categories.
    void Open(bool instant);
    void Open(const std::string& prototypeId, bool instant);
    void Open(const std::string& prototypeId, int prototypeLevel, const std::string& itemTag, bool instant);
    /// The search of a material slot: keeps the other criteria.
    void Open(const OrTagFilter* tagFilter, const OrTagFilter* materialFilter, int level, bool instant);
    /// Shows the page again as it was left, on the same page and search.
    void OpenPage(bool instant);
    /// True when there was nothing to step back from and the page is closed.
    bool Back();
    void Close(bool instant);
    void ShowCategoryPage(bool instant) { ShowPage(CategoryPage, instant); }
    void ShowCommoditiesPage(bool instant) { ShowPage(CommoditiesPage, instant); }
    void SearchCommodities(bool instant);
    void Refersh();

    int CurrentPage() const { return _currentPageIndex; }
    bool IsOpened() const { return _isOpened; }
    Logic::Market::SearchOption& Option() { return _searchOption; }
    Logic::Market::Commodities& Products() { return _commodities; }

    /// What the player is asked before buying a product of that price, named by its seller.
    static std::string BuyQuestion(std::int64_t price, const std::string& name);
    /// What the player is told once it is in the bag.
    static std::string BoughtText(const std::string& name);

protected:
    void OnAwake() override;

private:
    void Init();
    void ShowPage(int index, bool instant);
    void OnMainCategory(const Logic::Market::Category::Main* main);
    void OnSubCategory(const Logic::Market::Category::Sub* sub);
    void OnBuy();
    void OnPrototypeSearch();

    Link<UIPanel> _parent;
    Link<MarketCategoriesWidget> _categoriesWidget;
    Link<MarketSubCatecoriesWidget> _subCategoriesWidget;
    Link<CommodityList> _commodityList;
    Link<CommodityListBottomBar> _bottomBar;
    Link<MarketSearchWidget> _searchWidget;
    Link<AnimationWidget> _categoryPage;
    Link<AnimationWidget> _goodsPage;
    Link<SearchInfoWidget> _searchInfo;
    Link<Selectable> _reSearchButton;
    bool _isOpened = false;
    bool _isInit = false;
    int _currentPageIndex = CategoryPage;
    Logic::Market::Commodities _commodities;
    Logic::Market::SearchOption _searchOption;
};

} // namespace Tarvish
