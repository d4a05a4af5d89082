/*
 * Holds several list pages, shows the one that suits the chosen category and passes on their
 * events as its own. Init gathers the pages from the child nodes by name, and Set picks one by the
 * category's view type, fills it and keeps it as the current page. The later calls for
 * sub-categories, notifications and selection go to that page, and do nothing before Set has found
 * one.
 */
#include "ui/screens/shop/ShopCommoditiesPage.h"

#include "core/text/L10N.h"
#include "data/shop/ShopCategories.h"
#include "logic/options/OptionSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/screens/shop/ShopCommodityListBase.h"
#include "ui/toolkit/ToolkitMath.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(ShopCommoditiesPage, _coinTransferButton);

void ShopCommoditiesPage::Init() {
    if (std::exchange(_isInit, true)) return;
    for (Node* child : GetNode()->Children()) {
        auto* page = child->Get<ShopCommodityListBase>();
        // Children without a list component are passed over, so other nodes can sit beside the
        // pages.
        if (!page) continue;
        page->Init();
        page->Selected.Add(this, [this](const std::string& id) { Selected.Raise(id); });
        page->CategorySelected.Add(this, [this](const Category& category) { CategorySelected.Raise(category); });
        // The child's name is the key that Set compares with the view type, so renaming a node
        // breaks the match. Of two children with the same name the later one is kept.
        _pages.insert_or_assign(child->Name, Ref<ShopCommodityListBase>(page));
    }
    _coinTransferButton->SetText(L10N::T::_("코인 전송"));
    _coinTransferButton->ToPreferredSize();
    _coinTransferButton->Clicked.Add(this, [this] { CoinTransferClicked.Raise(); });
}

void ShopCommoditiesPage::Set(const Category& category, const CommodityList& commodities, bool reset) {
    Init();
    const std::string view = category.ViewType;
    auto chosen = _pages.find(view);
    // An unknown view type falls back to the first page in the map. If there are no pages at all,
    // this is still the end, and Set stops below before it touches the current page.
    if (chosen == _pages.end()) chosen = _pages.begin();
    for (const auto& [name, page] : _pages)
        page->GetNode()->SetActive(chosen != _pages.end() && page == chosen->second);
    SetCoinTransferButton(category.Key);
    if (chosen == _pages.end()) return;
    _currentPage = chosen->second;
    _currentPage->SetList(commodities, reset);
    _currentPage->RefreshCategoryNotification();
    GetNode()->SetActive(true);
    // Listeners get the list as the page holds it after SetList, not the one passed in.
    ListChanged.Raise(_currentPage->CurrentList);
}

void ShopCommoditiesPage::SetCoinTransferButton(const std::string& categoryKey) {
    // Both conditions must hold: the option is on and the category is one of these two.
    const bool shown = OptionSystem::GetBool(OptionSystem::CoinTransferEnabledKey) &&
                       (categoryKey == "gem" || categoryKey == "r_piece");
    _coinTransferButton->GetNode()->SetActive(shown);
}

void ShopCommoditiesPage::SetSubCategories(const std::vector<const Category*>* categories, const Category* selected) {
    if (_currentPage) _currentPage->SetSubCategories(categories, selected);
    RefreshCategoryNotification();
}

void ShopCommoditiesPage::RefreshCategoryNotification() {
    if (_currentPage) _currentPage->RefreshCategoryNotification();
}

void ShopCommoditiesPage::SelectAndMoveTo(const std::string& commodityId) {
    if (_currentPage) _currentPage->SelectAndMoveTo(commodityId);
}

// A width or height that is not given keeps its present value. The result is the size the page has
// afterwards.
Vector2 ShopCommoditiesPage::UpdateLayout(std::optional<float> width, std::optional<float> height) {
    auto* page = GetNode()->Get<UIWidget>();
    if (!page) return {};
    page->SetDimensions(ToolkitMath::Truncate(width.value_or(page->GetWidth())),
                        ToolkitMath::Truncate(height.value_or(page->GetHeight())));
    if (_currentPage) _currentPage->UpdateLayout();
    Node& button = *_coinTransferButton->GetNode();
    if (button.IsActiveSelf()) {
        if (auto* widget = button.Get<UIWidget>()) {
            // Puts the button's maximum corner on that of the page: 400, 300 less 80, 25 gives the
            // position 320, 275. This relies on the page's new size, so it must follow
            // SetDimensions.
            const Vector2 corner = page->LocalBox().Max - widget->LocalBox().Max;
            button.SetLocalPosition({corner, button.LocalPosition().z});
        }
    }
    return page->GetSize();
}

} // namespace Tarvish
