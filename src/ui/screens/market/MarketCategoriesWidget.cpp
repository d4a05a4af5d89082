/*
 * Builds the category grid from the market's category tree and turns a click on an entry back into
 * a category. Entry 0 stands for everything, entry 1 for the search and the categories follow from
 * 2, an offset that filling, clicking and selecting all share. The events hand out pointers into
 * _categoryList, which is filled only once.
 */
#include "ui/screens/market/MarketCategoriesWidget.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/market/MarketSystem.h"
#include "ui/framework/controls/scrolling/QGridScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/skin/UISound.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <map>

namespace Tarvish {

DEFINE_COMPONENT(MarketCategoriesWidget, _categories, _viewAllText, _searchText, _viewAllIcon, _searchIcon);

using Logic::Market::Category;

namespace {

/// What a local island's free market offers: the category, and the one sub-category kept of it (empty for all).
const std::map<std::string, std::string, std::less<>> FreeModeCategories{
    {"accessory", ""},   {"seed", "seed"},           {"clothing", ""}, {"material", "material_building"},
    {"weapon/tool", ""}, {"building/furniture", ""}, {"taming", ""},
};

} // namespace

void MarketCategoriesWidget::Init() {
    // Leaves _isInit unset while the market or its tree is not there, so that a later call can
    // still build the grid.
    if (_isInit || !MarketSystem::HasInstance()) return;
    auto& tree = MarketSystem::Instance()->CategoryYamlData;
    if (tree.empty()) return;
    _isInit = true;
    if (GameManager::ClusterMode != ClusterMode::Online) {
        // The tree is a reference to the market's own data, so the reduction also holds for
        // whoever reads it afterwards.
        std::erase_if(tree, [](const Category& c) { return !FreeModeCategories.contains(c.MainCategory.Id); });
        for (auto& category : tree) {
            // The lookup cannot fail, since categories outside the map were just erased.
            // "material" keeps only "material_building", while "clothing", with an empty value,
            // keeps all its sub-categories.
            const auto& kept = FreeModeCategories.find(category.MainCategory.Id)->second;
            if (!kept.empty()) std::erase_if(category.Subs, [&](const Category::Sub& sub) { return sub.Id != kept; });
        }
    }
    _categoryList = tree;

    auto& nodes = _categories->Nodes;
    nodes.Init();
    // Seven categories make nine entries.
    nodes.Set(static_cast<int>(_categoryList.size()) + 2);
    for (int i = 0; i < nodes.Count(); ++i) {
        Node& node = *nodes[i];
        if (auto* selectable = node.Get<Selectable>()) {
            // Removed before it is added, so that a node which already has the handler does not
            // raise a click twice.
            selectable->Clicked.Remove(this, &MarketCategoriesWidget::OnClickCategory);
            selectable->Clicked.Add(this, &MarketCategoriesWidget::OnClickCategory);
        }
        if (i == 0)
            SetEntry(node, L10N::T::_(_viewAllText), _viewAllIcon);
        else if (i == 1)
            SetEntry(node, L10N::T::_(_searchText), _searchIcon);
        else {
            const auto& main = _categoryList[i - 2].MainCategory;
            SetEntry(node, main.Name(), main.Icon());
        }
    }
    _categories->ResetPosition();
}

void MarketCategoriesWidget::SetEntry(Node& node, const std::string& name, const std::string& icon) {
    if (auto* label = node.Find("name") ? node.Find("name")->Get<UILabel>() : nullptr) label->SetText(name);
    if (auto* sprite = node.Find("icon") ? node.Find("icon")->Get<UISprite>() : nullptr) sprite->SetSpriteName(icon);
}

void MarketCategoriesWidget::OnClickCategory() {
    UISound::PlayClick(UISound::ClickType::ButtonMedium);
    const auto& nodes = _categories->Nodes;
    // The handler gets no argument, so the clicked entry is found through the current selectable.
    // With no match the index stays -1 and no event is raised.
    const Node* clicked = Selectable::Current ? Selectable::Current->GetNode() : nullptr;
    int index = -1;
    for (int i = 0; i < nodes.Count(); ++i) {
        if (nodes[i] == clicked) index = i;
    }
    if (index == 1) return SearchSelected.Raise();
    if (index == 0) return MainCategorySelected.Raise(nullptr);
    if (index >= 2) MainCategorySelected.Raise(&_categoryList[index - 2].MainCategory);
}

// Compares by Id, so the category need not come from this widget's own list. For null the search
// loop does not run, and -1 deselects every entry.
void MarketCategoriesWidget::SelectCategory(const Category::Main* main) {
    int selected = -1;
    for (size_t i = 0; main && i < _categoryList.size(); ++i) {
        if (_categoryList[i].MainCategory.Id == main->Id) selected = static_cast<int>(i) + 2;
    }
    const auto& nodes = _categories->Nodes;
    for (int i = 0; i < nodes.Count(); ++i) {
        if (auto* selectable = nodes[i]->Get<Selectable>()) selectable->SetSelected(i == selected);
    }
}

} // namespace Tarvish
