/*
 * Builds one tab for each page worth showing and keeps one of them selected. Init makes the tabs
 * once and selects the first, while clicks and the lookup by category both end in SelectTab(int),
 * which updates the marks, then the stored index and category, then raises TabClicked. Reposition
 * only changes the layout and can run again whenever the orientation changes.
 */
#include "ui/screens/settings/ConfigTabWidget.h"

#include "app/GameManager.h"
#include "app/settings/ConfigInstance.h"
#include "app/settings/Setting.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/settings/ConfigTabItem.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ConfigTabWidget, _scrollView);

namespace {

constexpr std::string_view OfflinePages[] = {"default", "screen"};

} // namespace

std::vector<std::string> ConfigTabWidget::EnumerateSettings() {
    const bool isOnline = GameManager::ClusterMode == ClusterMode::Online;
    std::vector<std::string> names;
    for (const auto& [name, page] : ConfigInstance::Settings()) {
        if (!isOnline && std::ranges::count(OfflinePages, name) == 0) continue;
        // A page without any entries is left out as well, since all_of is true for an empty range.
        if (!std::ranges::all_of(page, &Setting::IsHidden)) names.push_back(name);
    }
    return names;
}

void ConfigTabWidget::Init() {
    // The flag is set before the tabs are made, so a repeated call returns here at once.
    if (std::exchange(_isInit, true)) return;
    CreateTabs();
    SelectTab(0);
}

void ConfigTabWidget::CreateTabs() {
    _scrollView->Nodes.Clear();
    for (const std::string& category : EnumerateSettings()) {
        auto* tab = _scrollView->Nodes.Add<ConfigTabItem>();
        tab->Set(category);
        tab->Clicked.Add(this, &ConfigTabWidget::OnTabClick);
    }
}

ConfigTabItem& ConfigTabWidget::Tab(int index) const {
    return *_scrollView->Nodes.Get<ConfigTabItem>(index);
}

void ConfigTabWidget::OnTabClick() {
    // The click brings no sender with it, so the tab is taken from Selectable::Current.
    SelectTab(_scrollView->Nodes.IndexOf(Selectable::Current->GetNode()));
}

void ConfigTabWidget::SelectTab(int index) {
    const int count = _scrollView->Nodes.Count();
    // The selected tab raises nothing when clicked again, and with no tabs even index 0 is
    // refused, so the category stays empty.
    if (index == _currentIndex || index < 0 || index >= count) return;
    for (int tab = 0; tab < count; ++tab) Tab(tab).SetSelected(tab == index);
    // Index and category are stored before the event, so a listener that asks for CurrentCategory
    // gets the new page.
    _currentIndex = index;
    _currentCategory = Tab(index).Category;
    TabClicked.Raise(_currentCategory);
}

// A category that has no tab leaves the selection as it is.
void ConfigTabWidget::SelectTab(std::string_view category) {
    for (int index = 0; index < _scrollView->Nodes.Count(); ++index) {
        if (Tab(index).Category == category) return SelectTab(index);
    }
}

void ConfigTabWidget::Reposition() {
    using enum UIScrollView::Movement;
    _scrollView->ScrollView().MovementType = UIManager::IsPortraitWidget(*GetNode()) ? Horizontal : Vertical;
    UIUtility::UpdateAnchors(GetNode());
    _scrollView->ResetPosition();
}

} // namespace Tarvish
