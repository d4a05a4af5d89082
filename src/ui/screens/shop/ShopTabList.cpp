/*
 * Keeps the category tabs and the storage tab acting as one bar, although they are separate
 * controls. A tab's index is its place in _categories, so clicks, selection and badges all rely on
 * both being filled in the same order. Refill with SettingBegin, then AddTab for each category,
 * then SettingFinish.
 */
#include "ui/screens/shop/ShopTabList.h"

#include "data/shop/ShopCategories.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/shop/PurchaseTabWidget.h"
#include "ui/toolkit/widgets/UIRoot.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ShopTabList, _tabs, _purchaseTab);

void ShopTabList::OnAwake() {
    _tabs->Clicked.Add(this, [this](int index) {
        // An index outside the current categories is dropped before it can be used for the lookup.
        if (index >= 0 && index < static_cast<int>(_categories.size())) Selected.Raise(*_categories[index]);
    });
    _purchaseTab->SetClickSound(UISound::ClickType::ButtonMedium);
    _purchaseTab->Clicked.Add(this, [this] { PurchaseSelected.Raise(); });
    UIRoot::OrientationChanged.Add(this, &ShopTabList::OnShapeChanged);
}

void ShopTabList::OnStart() {
    // Sets the starting shape, since the orientation event reports only later changes.
    OnShapeChanged();
}

void ShopTabList::OnShapeChanged() {
    _purchaseTab->SetMode(UIManager::IsPortraitWidget(*GetNode()));
    _tabs->ScrollView().ResetPosition();
}

ShopTabList& ShopTabList::SettingBegin() {
    _categories.clear();
    _tabs->BeginLoad();
    return *this;
}

ShopTabList& ShopTabList::AddTab(const Category& category) {
    // Only the address is kept, so the category must outlive its place in the bar.
    _categories.push_back(&category);
    _tabs->Add(category.Icon.ToString(), category.Name.ToString());
    return *this;
}

ShopTabList& ShopTabList::SettingFinish() {
    _tabs->EndLoad();
    return *this;
}

void ShopTabList::SelectCategory(const Category& category) {
    const auto found = std::ranges::find(_categories, &category);
    // The third category gives index 2; one that has no tab gives -1, as SelectPurchaseTab does to
    // clear the tabs.
    _tabs->Select(found == _categories.end() ? -1 : static_cast<int>(found - _categories.begin()));
    _purchaseTab->SetSelected(false);
}

void ShopTabList::SelectPurchaseTab() {
    _tabs->Select(-1);
    _purchaseTab->SetSelected(true);
}

void ShopTabList::SetNotification(int index, bool on, NotificationType type) {
    _tabs->SetNotification(index, on, type);
}

void ShopTabList::UpdatePurchaseNotification(bool on) {
    _purchaseTab->SetNotifiation(on);
}

} // namespace Tarvish
