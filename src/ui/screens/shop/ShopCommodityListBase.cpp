/*
 * Gives the shop's views their one-time setup, their sub-category bar as tabs or tiles, and the
 * badges on it. A view binds a bar once and then fills it whenever the categories change. Clicks
 * look the category up by index in _categories, which both kinds of bar share, so filling one also
 * replaces what the other's clicks refer to. Badge states come from the ShopGroup above the view,
 * and without one the badges are left alone.
 */
#include "ui/screens/shop/ShopCommodityListBase.h"

#include "data/shop/ShopCategories.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/tabs/HorizontalTabList.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/shop/ShopCommodityGroupedTab.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/toolkit/scrolling/UIScrollView.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ShopCommodityListBase);

void ShopCommodityListBase::Init() {
    // The flag is set before OnInit runs, so a method that OnInit calls may call Init again
    // without recursion. _parent is looked up first, so OnInit can use it.
    if (std::exchange(_isInit, true)) return;
    _parent = GetNode()->GetInParents<ShopGroup>();
    OnInit();
}

void ShopCommodityListBase::UpdateLayout() {
    // The layout component works from this node's updated size, and the second pass carries its
    // result on to the anchors.
    UIUtility::UpdateAnchors(GetNode());
    if (auto* layout = GetNode()->Get<RectLayoutComponent>()) layout->UpdateLayout();
    UIUtility::UpdateAnchors(GetNode());
}

void ShopCommodityListBase::BindSubTabs(HorizontalTabList& tabs) {
    tabs.Clicked.Add(this, [this](int index) {
        // The list is read at the click, so a binding made once stays right after each refill.
        if (index >= 0 && index < static_cast<int>(_categories.size())) CategorySelected.Raise(*_categories[index]);
    });
}

void ShopCommodityListBase::FillSubTabs(HorizontalTabList& tabs, const std::vector<const Category*>* categories,
                                        const Category* selected) {
    // The vector is copied but the categories are not: they have to live until the next fill. Null
    // means no sub-categories.
    _categories = categories ? *categories : std::vector<const Category*>{};
    tabs.GetNode()->SetActive(!_categories.empty());
    // This also keeps the count below from being a zero divisor.
    if (_categories.empty()) return;
    tabs.BeginLoad();
    for (const Category* category : _categories) tabs.AddText(category->Name.ToString());
    // Where the strip is too narrow for every tab at its usual width, as on an upright phone, the tabs share it so that
    // none is cut at its edge; a name longer than its share keeps its own width, and the strip scrolls.
    const int count = static_cast<int>(_categories.size());
    // Four tabs with a margin of 10 in a width of 620 get (620 - 30) / 4 = 147 each. In a width of
    // 1000 the share is 242 and is cut to SubTabSize, 200. The lower bound of 1 covers a strip too
    // narrow for its own margins, where the share would be negative.
    const int share = (tabs.Width() - (count - 1) * tabs.ScrollView().Margin()) / count;
    tabs.EndLoadByFixedSize(std::clamp(share, 1, SubTabSize));
    // The selected category is found by address, so it has to be one of the pointers in the list;
    // otherwise -1 is passed.
    const auto found = std::ranges::find(_categories, selected);
    tabs.Select(found == _categories.end() ? -1 : static_cast<int>(found - _categories.begin()));
}

void ShopCommodityListBase::RefreshSubTabBadges(HorizontalTabList& tabs) const {
    if (!_parent) return;
    for (size_t index = 0; index < _categories.size(); ++index) {
        bool on = false;
        NotificationType type = NotificationType::Normal;
        _parent->GetCategoryNotifiaction(*_categories[index], on, type);
        tabs.SetNotification(static_cast<int>(index), on, type);
    }
}

void ShopCommodityListBase::BindCategoryTiles(NodesScrollView& tiles) {
    // The handlers keep a reference to the tiles, which therefore have to live as long as the
    // binding.
    tiles.Nodes.Init({this, [this, &tiles](Node* node) {
                          auto* tab = node->Get<ShopCommodityGroupedTab>();
                          tab->Clicked.Add(this, [this, &tiles, tab] {
                              const int index = tiles.Nodes.IndexOf(tab->GetNode());
                              if (index >= 0 && index < std::ssize(_categories))
                                  CategorySelected.Raise(*_categories[index]);
                          });
                      }});
    TurnCategoryTiles(tiles);
}

void ShopCommodityListBase::FillCategoryTiles(NodesScrollView& tiles, const std::vector<const Category*>* categories,
                                              const Category* selected) {
    _categories = categories ? *categories : std::vector<const Category*>{};
    tiles.Nodes.BeginLoad();
    for (const Category* category : _categories) {
        auto* tab = tiles.Nodes.GetNext()->Get<ShopCommodityGroupedTab>();
        tab->Set(*category);
        // Compared by address as well: a null selection leaves no tile selected.
        tab->SetSelected(category == selected);
    }
    tiles.Nodes.EndLoad();
    // The list may have just been shown: its start is where its own size puts it, not the template's.
    UIUtility::UpdateAnchors(tiles.GetNode());
    tiles.ResetPosition();
}

void ShopCommodityListBase::RefreshCategoryTileBadges(NodesScrollView& tiles) const {
    if (!_parent) return;
    // The smaller of the two counts bounds the loop, so it is safe to call before the tiles are
    // filled: five categories over three tiles update three badges.
    for (int index = 0; index < std::min<int>(std::ssize(_categories), tiles.Nodes.Count()); ++index) {
        bool on = false;
        NotificationType type = NotificationType::Normal;
        _parent->GetCategoryNotifiaction(*_categories[index], on, type);
        tiles.Nodes[index]->Get<ShopCommodityGroupedTab>()->NotificationOn(on, type);
    }
}

void ShopCommodityListBase::TurnCategoryTiles(NodesScrollView& tiles) const {
    tiles.ScrollView().MovementType =
        UIManager::IsPortraitWidget(*GetNode()) ? UIScrollView::Movement::Horizontal : UIScrollView::Movement::Vertical;
}

} // namespace Tarvish
