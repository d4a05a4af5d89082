/*
 * Lays out one titled section of the recipe list as a grid of one or two columns with a line at
 * the foot of each row. SetRecipes filters the section by the search text, places an entry for
 * each match and sizes the whole from the number of rows. The filtered list and the entry widgets
 * share their indexes, which lets a recipe id lead to its widget. Touches leave through
 * RecipeClicked, and RefreshSelectState moves the highlight without a new layout.
 */
#include "ui/screens/crafting/RecipeSubListWidget.h"

#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/crafting/RecipeItemWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(RecipeSubListWidget, _titleWidget, _titleLabel, _recipesContainer, _recipes, _recipeSeparators);

namespace {

constexpr int SeparatorThickness = 2;

} // namespace

void RecipeSubListWidget::Init() {
    if (std::exchange(_isInit, true)) return;
    _recipes.Init({this, [this](RecipeItemWidget* entry) {
                       entry->Clicked.Add(this, [this] {
                           // The touched entry is taken from the current selectable; if that is
                           // not a recipe entry, nothing is raised.
                           if (auto* clicked = dynamic_cast<RecipeItemWidget*>(Selectable::Current.Get()))
                               RecipeClicked.Raise(clicked, _isFavorites);
                       });
                   }});
    _recipeSeparators.Init();
}

int RecipeSubListWidget::TitleHeight() const {
    return _titleWidget->Height();
}

int RecipeSubListWidget::RecipeHeight() const {
    // Measured on the template entry, so the height is known before any entry is made.
    const auto* base = _recipes.BaseObject ? _recipes.BaseObject->GetNode()->Get<UIWidget>() : nullptr;
    return base ? base->Height() : 0;
}

int RecipeSubListWidget::WidgetCountPerLine() {
    // 0 means not yet asked; after that the stored answer is used.
    if (_widgetCountPerLine == 0) _widgetCountPerLine = UIManager::IsPortraitWidget(*GetNode()) ? 1 : 2;
    return _widgetCountPerLine;
}

bool RecipeSubListWidget::GetSelectedState(const RecipeItemWidget& entry,
                                           const std::optional<RecipeList::SelectInfo>& selection) const {
    // The section must match as well as the id, so a recipe listed both here and among the
    // favorites is highlighted in one of them only.
    return selection && entry.Item && selection->Id == entry.Item->Id && selection->InFavorites == _isFavorites;
}

void RecipeSubListWidget::RefreshSelectState(const std::optional<RecipeList::SelectInfo>& selection) {
    for (RecipeItemWidget* entry : _recipes) entry->SetSelected(GetSelectedState(*entry, selection));
}

void RecipeSubListWidget::SetRecipes(int width, const RecipeList::SubList& subList, const std::string& searchText,
                                     const std::optional<RecipeList::SelectInfo>& selection) {
    Init();
    // Set before the entries are filled, since GetSelectedState compares against it.
    _isFavorites = subList.IsFavorites;
    _recipeDataList = RecipeList::MatchingItems(subList, searchText);

    if (_titleWidget->Width() != width) {
        _titleWidget->SetWidth(width);
        UIUtility::UpdateAnchors(_titleWidget->GetNode());
    }
    _recipesContainer->SetWidth(width);
    _titleLabel->SetText(subList.Text);

    const int perLine = WidgetCountPerLine();
    const int itemWidth = width / perLine;
    const int itemHeight = RecipeHeight();
    const int count = static_cast<int>(_recipeDataList.size());
    // Rounds up so that a part-filled row counts: 5 entries at 2 per line give (5 + 1) / 2 = 3
    // rows, and none give 0.
    const int rows = (count + perLine - 1) / perLine;

    _recipes.Set(count);
    _recipeSeparators.Set(rows);
    for (int index = 0; index < count; ++index) {
        RecipeItemWidget* entry = _recipes[index];
        entry->Set(*_recipeDataList[index]);
        entry->SetSelected(GetSelectedState(*entry, selection));
        auto* widget = entry->GetNode()->Get<UIWidget>();
        widget->SetWidth(itemWidth);
        // Rows go down as y falls. At 2 per line, index 3 lands in column 1 of row 1, at
        // (itemWidth, -itemHeight).
        UIUtility::SetPosition(*widget, Vector2((index % perLine) * itemWidth, -(index / perLine) * itemHeight),
                               Vector2(0, 1));
    }
    for (int row = 0; row < rows; ++row) {
        UISprite* line = _recipeSeparators[row];
        line->SetDimensions(width, SeparatorThickness);
        UIUtility::SetPosition(*line, Vector2(0, -(row + 1) * itemHeight), Vector2(0, 0));
    }
    // The container stays at least 1 high with no matches, while the section's own height below
    // then shrinks to the title alone.
    _recipesContainer->SetHeight(std::max(1, rows * itemHeight));
    UIUtility::UpdateAnchors(_recipesContainer->GetNode());
    if (auto* own = GetNode()->Get<UIWidget>()) own->SetDimensions(width, TitleHeight() + rows * itemHeight);
}

// Looks only among the entries that passed the last search, so a recipe filtered out gives null.
RecipeItemWidget* RecipeSubListWidget::FindRecipeComponent(const std::string& id) const {
    for (std::size_t index = 0; index < _recipeDataList.size(); ++index) {
        if (_recipeDataList[index]->Id == id) return _recipes[static_cast<int>(index)];
    }
    return nullptr;
}

bool RecipeSubListWidget::Shows(const std::string& id) const {
    return FindRecipeComponent(id) != nullptr;
}

} // namespace Tarvish
