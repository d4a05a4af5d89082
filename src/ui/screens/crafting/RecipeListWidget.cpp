/*
 * Shows the filtered sub-lists in a virtual scroll view and owns the one selection within them.
 * SetRecipes hands the lists to the filter, and what the filter returns is what gets bound,
 * searched and scrolled to. A change of selection goes through RefreshSelection, which marks the
 * nodes and raises RecipeSelected; SetRecipes alone clears it silently, so its caller has to
 * select again afterwards.
 */
#include "ui/screens/crafting/RecipeListWidget.h"

#include "core/text/L10N.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/screens/crafting/RecipeFilterWidget.h"
#include "ui/screens/crafting/RecipeItemWidget.h"
#include "ui/screens/crafting/RecipeSubListWidget.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(RecipeListWidget, _recipeScrollView, _recipeNoData, _filter, _toggleRecipeSelection);

void RecipeListWidget::OnAwake() {
    Component::OnAwake();
    Init();
}

void RecipeListWidget::Init() {
    if (std::exchange(_isInit, true)) return;
    _view = _recipeScrollView->Initialize<RecipeList::Pair, RecipeSubListWidget>(
        [this](RecipeSubListWidget& node, const RecipeList::Pair& pair) {
            // Runs whenever a node is bound, so the width, the search text and the selection have
            // to be up to date before the view is given its list.
            node.SetRecipes(_widthRecipeScrollView, *pair.second, _filter->SearchText(), _selectedRecipe);
        },
        [this](RecipeSubListWidget& node) {
            node.Init();
            node.RecipeClicked.Add(this, &RecipeListWidget::OnRecipeClicked);
        });
    _recipeNoData->GetNode()->SetActive(false);
    _filter->Init();
    _filter->SearchTextSubmitted.Add(this, &RecipeListWidget::OnSearchSubmitted);
}

void RecipeListWidget::SetRecipes(RecipeList::Pairs pairs, bool resetPosition) {
    Init();
    _widthRecipeScrollView = static_cast<int>(_recipeScrollView->ViewSize().x);
    _filter->SetRecipeItems(std::move(pairs));
    // Cleared before the nodes are bound, or they would mark an entry of the previous lists.
    _selectedRecipe.reset();
    RefreshRecipeItems(resetPosition);
}

void RecipeListWidget::RefreshRecipeItems(bool resetPosition) {
    _listForRecipeView = _filter->EnumerateFilteredLists();
    _view->SetList(_listForRecipeView);
    _recipeScrollView->UpdateLayout();
    if (resetPosition) _recipeScrollView->MoveTo(0, true, true);
    RefreshRecipeNoData();
}

void RecipeListWidget::RefreshRecipeNoData() {
    const bool empty = _listForRecipeView.empty();
    _recipeNoData->GetNode()->SetActive(empty);
    if (empty)
        _recipeNoData->SetText(_filter->SearchText().empty() ? L10N::T::_("도안이 없습니다")
                                                             : L10N::T::_("검색 결과가 없습니다"));
}

// A liked entry can stand in two lists, so the selection's InFavorites decides which one counts.
// While a search runs over the whole catalogue, a liked entry chosen in its own list is no longer
// shown there.
bool RecipeListWidget::IsShown(const std::optional<SelectInfo>& selection) const {
    if (!selection) return false;
    for (const auto& [key, list] : _listForRecipeView) {
        if (list->IsFavorites != selection->InFavorites) continue;
        for (const auto* item : RecipeList::MatchingItems(*list, _filter->SearchText())) {
            if (item->Id == selection->Id) return true;
        }
    }
    return false;
}

bool RecipeListWidget::SelectRecipe(const std::optional<SelectInfo>& selection) {
    const bool shown = IsShown(selection);
    RefreshSelection(shown ? selection : std::nullopt);
    return shown;
}

void RecipeListWidget::RefreshSelection(const std::optional<SelectInfo>& selection) {
    // Stored before the event, because listeners read SelectedRecipe() while they handle it.
    _selectedRecipe = selection;
    for (RecipeSubListWidget* node : _view->List()) node->RefreshSelectState(_selectedRecipe);
    RecipeSelected.Raise(_selectedRecipe);
}

void RecipeListWidget::OnRecipeClicked(RecipeItemWidget* entry, bool inFavorites) {
    if (!entry || !entry->Item) return;
    if (_toggleRecipeSelection && _selectedRecipe && _selectedRecipe->Id == entry->Item->Id)
        return RefreshSelection(std::nullopt);
    RefreshSelection(SelectInfo::Of(*entry->Item, inFavorites));
}

void RecipeListWidget::OnSearchSubmitted() {
    RefreshRecipeItems(true);
    // An entry that still matches stays selected and raises nothing; one that the search hides is
    // deselected with an event.
    if (!IsShown(_selectedRecipe)) RefreshSelection(std::nullopt);
}

void RecipeListWidget::ScrollToRecipe(const SelectInfo& selection, bool instant) {
    for (int n = 0; n < static_cast<int>(_listForRecipeView.size()); ++n) {
        const RecipeList::SubList& list = *_listForRecipeView[n].second;
        if (list.IsFavorites != selection.InFavorites) continue;
        const auto items = RecipeList::MatchingItems(list, _filter->SearchText());
        const auto found = std::ranges::find_if(items, [&](const auto* item) { return item->Id == selection.Id; });
        if (found == items.end()) continue;
        const float offset = GetRecipeItemOffset(n, static_cast<int>(found - items.begin()));
        // Stops short of the entry, so that it does not stick to the top edge: with an offset of
        // 500 and a label height of 300 the view moves to 400.
        _recipeScrollView->MoveTo(offset - _recipeNoData->Height() / 3.0f, instant, true);
        return;
    }
}

// Measures on the first existing node and takes its sizes for the other sub-lists. With a title of
// 40, rows of 100 and 3 entries per line, position 7 lies in row 2, at 240 past the sub-list's
// offset. With no node at all, only that offset remains.
float RecipeListWidget::GetRecipeItemOffset(int subList, int position) const {
    const auto nodes = _view->List();
    RecipeSubListWidget* sample = nodes.empty() ? nullptr : nodes.front();
    const int titleHeight = sample ? sample->TitleHeight() : 0;
    const int rowHeight = sample ? sample->RecipeHeight() : 0;
    const int perLine = sample ? std::max(1, sample->WidgetCountPerLine()) : 2;
    return _recipeScrollView->GetNodeOffset(subList) +
           static_cast<float>(titleHeight + (position / perLine) * rowHeight);
}

// Finds only entries whose nodes exist and are active, so one scrolled out of view can give null.
RecipeItemWidget* RecipeListWidget::FindRecipe(const std::string& id) const {
    for (RecipeSubListWidget* node : _view->List()) {
        if (!node->GetNode()->IsActiveSelf()) continue;
        if (RecipeItemWidget* entry = node->FindRecipeComponent(id)) return entry;
    }
    return nullptr;
}

void RecipeListWidget::ClearSearchText() {
    Init();
    _filter->SetSearchText({});
}

} // namespace Tarvish
