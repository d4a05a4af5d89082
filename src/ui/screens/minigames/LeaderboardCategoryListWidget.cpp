/*
 * Fills a list of tabs with the leaderboard categories and keeps the chosen one. Clicks pass
 * through OnClicked to Select, which callers may also use directly, and SelectionChanged tells
 * listeners.
 */
#include "ui/screens/minigames/LeaderboardCategoryListWidget.h"

#include "core/text/L10N.h"
#include "ui/framework/controls/tabs/IconTabList.h"

namespace Tarvish {

DEFINE_COMPONENT(LeaderboardCategoryListWidget, _tabList, _categoryIcons);

namespace {

// The order must follow the enum's values: OnClicked reads a tab's index as a place in this array,
// while Select turns the category's value into a tab index.
constexpr LeaderboardCategoryListWidget::Category Categories[] = {LeaderboardCategoryListWidget::Category::Recently,
                                                                  LeaderboardCategoryListWidget::Category::Region,
                                                                  LeaderboardCategoryListWidget::Category::Global};

} // namespace

void LeaderboardCategoryListWidget::Init() {
    if (_initialized) return;
    _initialized = true;
    _currentCategory = Category::Recently;
    _tabList->Clicked.Add(this, &LeaderboardCategoryListWidget::OnClicked);
    _tabList->BeginLoad();
    for (const Category category : Categories) {
        const auto index = static_cast<std::size_t>(category);
        _tabList->Add(index < _categoryIcons.size() ? _categoryIcons[index] : std::string(),
                      L10N::T::GetName(category));
    }
    _tabList->EndLoad();
    // Marks the first tab without raising SelectionChanged, so a listener reads the starting
    // category from CurrentCategory.
    _tabList->Select(static_cast<int>(_currentCategory));
}

void LeaderboardCategoryListWidget::OnClicked(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(Categories))) return;
    Select(Categories[index]);
}

void LeaderboardCategoryListWidget::Select(Category category) {
    if (category == _currentCategory) return;
    // Stored before the event, so that a listener asking for CurrentCategory gets the new one.
    _currentCategory = category;
    _tabList->Select(static_cast<int>(category));
    SelectionChanged.Raise(category);
}

} // namespace Tarvish
