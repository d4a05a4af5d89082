/*
 * Joins the market's categories, search, goods list and bottom bar into one browser with a
 * category page and a goods page. The widgets' events edit a single shared search option, and
 * SearchCommodities then sends the request and turns to the goods page. Results come back through
 * GoodsListUpdated into the list, whose selection drives the bar and, from there, buying or a
 * search for the same prototype. Requests and results are passed to the list only while the widget
 * is open.
 */
#include "ui/screens/market/CommodityListWidget.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/WalletExtension.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/TagFilter.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/market/CommodityList.h"
#include "ui/screens/market/CommodityListBottomBar.h"
#include "ui/screens/market/MarketCategoriesWidget.h"
#include "ui/screens/market/MarketSearchWidget.h"
#include "ui/screens/market/MarketSubCatecoriesWidget.h"
#include "ui/screens/market/SearchInfoWidget.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/widgets/UIPanel.h"

namespace Tarvish {

DEFINE_COMPONENT(CommodityListWidget, _parent, _categoriesWidget, _subCategoriesWidget, _commodityList, _bottomBar,
                 _searchWidget, _categoryPage, _goodsPage, _searchInfo, _reSearchButton);

using L10N::T::_;
using Logic::Market::Category;
using Logic::Market::ProductType;

namespace {

constexpr float OpenDelay = 0.2f;
constexpr float MessageSeconds = 3;

} // namespace

void CommodityListWidget::OnAwake() {
    AnimationWidget::OnAwake();
    Init();
}

void CommodityListWidget::Init() {
    // Both OnAwake and the Open overloads call this, so opening does not depend on which comes
    // first, and the handlers are added once.
    if (std::exchange(_isInit, true)) return;
    // The goods, the search panel and the search info are all given the address of this one
    // option. It is therefore edited in place and has to live as long as they use it.
    _commodities.SearchOption = &_searchOption;
    _commodities.OnRequestGoodsList.Add(this, [this](bool reset) {
        if (_isOpened && reset) _commodityList->SetLoading();
    });
    _commodities.GoodsListUpdated.Add(this, [this] {
        if (!_isOpened) return;
        _commodityList->Set(&_commodities);
        // A selection that was already empty raises no event when it is cleared again, so a bar
        // left on show is hidden here.
        if (!_commodityList->Selected && _bottomBar->IsShown()) _bottomBar->Hide();
    });
    _categoriesWidget->MainCategorySelected.Add(this, &CommodityListWidget::OnMainCategory);
    _categoriesWidget->SearchSelected.Add(this, [this] {
        _searchOption.Clear();
        _searchWidget->Open(&_searchOption);
        Refersh();
    });
    _reSearchButton->Clicked.Add(this, [this] { _searchWidget->Open(&_searchOption); });
    _subCategoriesWidget->SubCategorySelected.Add(this, &CommodityListWidget::OnSubCategory);
    _commodityList->CommoditySelected.Add(this, [this](const CommodityList::Item& item) {
        _bottomBar->Show(
            item, {this, [this](const CommodityList::Item& changed) { _commodityList->UpdateCommodity(changed); }});
    });
    _bottomBar->BuyButtonClicked.Add(this, &CommodityListWidget::OnBuy);
    _bottomBar->PrototypeSearchClicked.Add(this, &CommodityListWidget::OnPrototypeSearch);
    _searchWidget->Enabled.Add(this, [this](bool enabled) { _parent->SetAlpha(enabled ? 0 : 1); });
    _searchWidget->SearchClicked.Add(this, [this] { SearchCommodities(false); });
    _searchInfo->SearchClicked.Add(this, [this] { SearchCommodities(false); });

    _commodityList->Init();
    // Runs at each refill of the list, so it follows the current option, and a product that is no
    // longer Registered drops out at the next refill.
    _commodityList->SetFilter([this](const Logic::Market::Commodity& product) {
        if (product.State != Shared::Market::ProductState::Registered) return false;
        const ItemData* item = product.GetItem();
        return !item || _searchOption.Filter(item->Name);
    });
    _parent->GetNode()->SetActive(true);
    // Follows the list's Init, which loads the saved order that is read here.
    _commodities.Request.Condition = _commodityList->GetSortCondition();
}

void CommodityListWidget::OpenPage(bool instant) {
    _isOpened = true;
    FadeIn(instant, OpenDelay);
}

void CommodityListWidget::Open(bool instant) {
    Init();
    const bool wasOpen = _isOpened;
    _searchOption.Clear();
    OpenPage(instant);
    // On a fresh opening the whole widget fades in, so the page is put up at once; the change of
    // page is animated only if the widget was open already.
    ShowCategoryPage(instant || !wasOpen);
}

void CommodityListWidget::Open(const std::string& prototypeId, bool instant) {
    Init();
    _searchOption.Clear();
    _searchOption.Prototype = prototypeId;
    OpenPage(instant);
    SearchCommodities(true);
}

void CommodityListWidget::Open(const std::string& prototypeId, int prototypeLevel, const std::string& itemTag,
                               bool instant) {
    Init();
    _searchOption.Clear();
    if (!prototypeId.empty()) {
        _searchOption.Prototype = prototypeId;
        _searchOption.Level = {.Min = prototypeLevel};
    }
    if (!itemTag.empty()) {
        _searchOption.Tags.Clear();
        _searchOption.Tags.Add(std::make_shared<SingularTagFilter>(itemTag, 1));
    }
    // Opening comes before the search, because the handlers for requests and results ignore a
    // closed widget.
    OpenPage(instant);
    SearchCommodities(true);
}

void CommodityListWidget::Open(const OrTagFilter* tagFilter, const OrTagFilter* materialFilter, int level,
                               bool instant) {
    Init();
    _searchOption.Tags.Clear();
    // The filters are copied, so the caller's own need not outlive the call. A null filter leaves
    // its list empty, and a level of 1 or less sets no new minimum.
    if (tagFilter) _searchOption.Tags.Add(std::make_shared<OrTagFilter>(*tagFilter));
    _searchOption.Materials.Clear();
    if (materialFilter) _searchOption.Materials.Add(std::make_shared<OrTagFilter>(*materialFilter));
    if (level > 1) _searchOption.Level.Min = level;
    OpenPage(instant);
    SearchCommodities(true);
}

// Undoes one step at a time: the search panel, then the goods page, then the widget itself. True
// means that nothing is left here to step back from, false that the press was used up.
bool CommodityListWidget::Back() {
    if (!_isOpened) return true;
    if (_searchWidget->IsOpen()) {
        _searchWidget->Close();
        return false;
    }
    if (_currentPageIndex == CommoditiesPage) {
        ShowCategoryPage(false);
        return false;
    }
    _isOpened = false;
    SetDelay(0);
    SetAlpha(0);
    return true;
}

void CommodityListWidget::Close(bool instant) {
    _isOpened = false;
    FadeOut(instant);
}

void CommodityListWidget::SearchCommodities(bool instant) {
    _searchInfo->Set(&_searchOption);
    _commodityList->ResetPosition();
    _commodities.Request.Type = ProductType::Searched;
    _commodities.Request.Condition = _commodityList->GetSortCondition();
    // May replace a sort field that has no active column, so it runs before Get, as do the type
    // and the condition.
    _commodityList->SetProductType(ProductType::Searched);
    _commodities.Get(true);
    ShowPage(CommoditiesPage, instant);
}

void CommodityListWidget::ShowPage(int index, bool instant) {
    _currentPageIndex = index;
    auto show = [instant](AnimationWidget& page, bool shown) {
        // A page that fades out is switched off when the fade ends; with instant there is no fade,
        // so the node is switched off directly below.
        page.DeactiveWhenFadeout = true;
        if (shown) page.GetNode()->SetActive(true);
        page.SetAlpha(shown ? 1 : 0, !instant);
        if (instant && !shown) page.GetNode()->SetActive(false);
    };
    show(*_categoryPage, index == CategoryPage);
    show(*_goodsPage, index == CommoditiesPage);
    if (index == CategoryPage) _bottomBar->Hide();
    Refersh();
}

void CommodityListWidget::Refersh() {
    if (_currentPageIndex == CommoditiesPage) {
        const auto* main = _searchOption.MainCategory ? &*_searchOption.MainCategory : nullptr;
        _categoriesWidget->SelectCategory(main);
        _subCategoriesWidget->SetCategory(main, _searchOption.SubCategory ? &*_searchOption.SubCategory : nullptr);
    } else {
        // The category page keeps the chosen category but forgets the rest of the search. The
        // pointer to the category is taken after the clearing, since it points into the option.
        _searchOption.ClearExceptCategory();
        const auto* main = _searchOption.MainCategory ? &*_searchOption.MainCategory : nullptr;
        _categoriesWidget->SelectCategory(main);
        _subCategoriesWidget->SetCategory(main);
    }
}

void CommodityListWidget::OnMainCategory(const Category::Main* main) {
    _searchOption.Clear();
    if (!main) return SearchCommodities(false);
    _searchOption.MainCategory = *main;
    // A category opens on all its goods; its sub-categories narrow them down.
    SearchCommodities(false);
}

void CommodityListWidget::OnSubCategory(const Category::Sub* sub) {
    // A sub-category counts only under a main one. Null removes it, which widens the search to the
    // whole main category again.
    if (_searchOption.MainCategory) {
        if (sub)
            _searchOption.SubCategory = *sub;
        else
            _searchOption.SubCategory.reset();
    }
    SearchCommodities(false);
}

void CommodityListWidget::OnBuy() {
    auto selected = _commodityList->Selected;
    const ItemData* item = selected ? selected->GetItem() : nullptr;
    if (!item) return;
    if (GameManager::ClusterMode != ClusterMode::Online) {
        // Told once the island has put it in the bag: a full bag refuses it, and says so itself.
        _commodities.Buy(selected, {this, [name = item->Name](bool success) {
                                        if (success) UIManager::SystemMsg(BoughtText(name), MessageSeconds);
                                    }});
        return;
    }
    // The wallet is known here: a product that it cannot pay for is not asked for, and the player is told why.
    const std::int64_t lacking =
        selected->Price - WalletExtension::GetBalance(InventorySystem::Wallet(), selected->CurrencyType);
    // With a price of 500 and a balance of 320, 180 is lacking and is named in the message; with
    // exactly 500 the result is 0 and the question follows.
    if (lacking > 0) {
        UIManager::SystemMsg(
            _("잔액이 부족합니다. 부족한 금액: {0}", CurrencyText::CurrencyFormat(lacking, selected->CurrencyType)),
            MessageSeconds);
        return;
    }
    // The product is captured by shared pointer, so the answer applies to the one that was asked
    // about, even if the selection has changed meanwhile.
    UIManager::GetMessageBox()->Show(BuyQuestion(selected->Price, item->Name), {this, [this, selected](bool confirmed) {
                                                                                    if (confirmed)
                                                                                        _commodities.Buy(selected);
                                                                                }});
}

// The price is made into text first, because its placeholder already carries the Korean particle.
// The name appears twice: once emphasised, once to choose the particle after it. Escaping keeps
// characters in the name from being read as markup.
std::string CommodityListWidget::BuyQuestion(std::int64_t price, const std::string& name) {
    return _("<t_stone> {0:으로} <em>{1}</em>{1:-을} 구매합니다", L10N::T::Format("{0:N0}", price), EscapeMarkup(name));
}

std::string CommodityListWidget::BoughtText(const std::string& name) {
    return _("<em>{0}</em>{0:-을} 받았습니다.", EscapeMarkup(name));
}

void CommodityListWidget::OnPrototypeSearch() {
    // Holds its own reference, since the new search clears the list's selection while it loads.
    auto selected = _commodityList->Selected;
    const ItemData* item = selected ? selected->GetItem() : nullptr;
    if (item) Open(item->PrototypeId, false);
}

} // namespace Tarvish
