#include "ui/screens/shop/ShopCommodityListBase.h"

#include "data/shop/ShopCategories.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/tabs/HorizontalTabList.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/shop/ShopGroup.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ShopCommodityListBase);

void ShopCommodityListBase::Init() {
    if (std::exchange(_isInit, true)) return;
    _parent = GetNode()->GetInParents<ShopGroup>();
    OnInit();
}

void ShopCommodityListBase::UpdateLayout() {
    UIUtility::UpdateAnchors(GetNode());
    if (auto* layout = GetNode()->Get<RectLayoutComponent>()) layout->UpdateLayout();
    UIUtility::UpdateAnchors(GetNode());
}

void ShopCommodityListBase::BindSubTabs(HorizontalTabList& tabs) {
    tabs.Clicked.Add(this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(_categories.size())) CategorySelected.Raise(*_categories[index]);
    });
}

void ShopCommodityListBase::FillSubTabs(HorizontalTabList& tabs, const std::vector<const Category*>* categories,
                                        const Category* selected) {
    _categories = categories ? *categories : std::vector<const Category*>{};
    tabs.GetNode()->SetActive(!_categories.empty());
    if (_categories.empty()) return;
    tabs.BeginLoad();
    for (const Category* category : _categories) tabs.AddText(category->Name.ToString());
    // Where the strip is too narrow for every tab at its usual width, as on an upright phone, the tabs share it so that
    // none is cut at its edge; a name longer than its share keeps its own width, and the strip scrolls.
    const int count = static_cast<int>(_categories.size());
    const int share = (tabs.Width() - (count - 1) * tabs.ScrollView().Margin()) / count;
    tabs.EndLoadByFixedSize(std::clamp(share, 1, SubTabSize));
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

} // namespace Tarvish
