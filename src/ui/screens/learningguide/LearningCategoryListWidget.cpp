/*
 * Builds the category tabs when first needed, turns a tab click into a category change and sets
 * the tabs' badges. Tabs are added in the order of AdviceCategories, so one index serves for both
 * in clicks, selection and badges. Clicks and outside calls meet in SetSelectedCategory, which
 * tells listeners through SelectionChanged.
 */
#include "ui/screens/learningguide/LearningCategoryListWidget.h"

#include "logic/progression/StatisticsSystem.h"
#include "ui/framework/controls/tabs/IconTabList.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(LearningCategoryListWidget, _tabList);

IconTabList& LearningCategoryListWidget::Tabs() {
    const auto& categories = StatisticsSystem::Instance()->AdviceCategories();
    // The categories come with the tables; until then there is nothing to build.
    if (!_built && !categories.empty()) {
        // Set only once there are categories, so a call made too early builds nothing and a later
        // one tries again.
        _built = true;
        _tabList->Clicked.Add(this, &LearningCategoryListWidget::OnClickTab);
        for (const auto& category : categories) _tabList->Add(category->Icon(), category->Name());
        _tabList->EndLoad();
    }
    return *_tabList;
}

void LearningCategoryListWidget::SetSelectedCategory(AdviceCategory* category) {
    auto& tabs = Tabs();
    if (category == _selected) return;
    // Stored before the tab is selected, so a click raised by Select would find the category
    // unchanged and stop.
    _selected = category;
    const auto& categories = StatisticsSystem::Instance()->AdviceCategories();
    const auto found =
        std::ranges::find_if(categories, [category](const auto& each) { return each.get() == category; });
    // A null or unknown category gives index -1, and listeners still hear of the change.
    tabs.Select(found == categories.end() ? -1 : static_cast<int>(found - categories.begin()));
    SelectionChanged.Raise(category);
}

void LearningCategoryListWidget::OnClickTab(int index) {
    const auto& categories = StatisticsSystem::Instance()->AdviceCategories();
    if (index >= 0 && index < static_cast<int>(categories.size())) SetSelectedCategory(categories[index].get());
}

void LearningCategoryListWidget::RefreshNotification() {
    auto& tabs = Tabs();
    auto statistics = StatisticsSystem::Instance();
    _notificationOn = false;
    _notificationType = NotificationType::Normal;
    const auto& categories = statistics->AdviceCategories();
    for (size_t i = 0; i < categories.size(); ++i) {
        const auto [on, type] = statistics->GetAdviceCategoryNotification(categories[i]->Id());
        tabs.SetNotification(static_cast<int>(i), on, type);
        if (!on) continue;
        // The first tab with a badge sets the type whatever it is; later ones can only raise it.
        if (!_notificationOn || type > _notificationType) _notificationType = type;
        _notificationOn = true;
    }
}

} // namespace Tarvish
