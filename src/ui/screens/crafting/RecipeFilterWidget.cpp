/*
 * Holds the sorted recipe sub-lists and the search text they are filtered by. Submitting the
 * field, emptying it or pressing the clear button updates _searchText and then raises
 * SearchTextSubmitted, after which the owner can call EnumerateFilteredLists. Until then the typed
 * text and _searchText may differ.
 */
#include "ui/screens/crafting/RecipeFilterWidget.h"

#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/toolkit/text/UIInput.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(RecipeFilterWidget, _inputFilter, _clearButton, _focusingEffect);

void RecipeFilterWidget::Init() {
    // The flag is set before the body runs because SetSearchText, called at the end, calls Init
    // again.
    if (std::exchange(_isInit, true)) return;
    _inputFilter->OnSubmit.Add(this, [this] {
        _searchText = _inputFilter->GetValue();
        SearchTextSubmitted.Raise();
    });
    _inputFilter->OnChange.Add(this, [this] {
        RefreshClearButton();
        // A field emptied by any means (Escape empties a focused one) lists everything again, as the clear button
        // does: the list would otherwise say that nothing matches a search that is no longer there.
        if (!_inputFilter->GetValue().empty() || _searchText.empty()) return;
        // Cleared before the event, so that listeners already get the whole list.
        _searchText.clear();
        SearchTextSubmitted.Raise();
    });
    _inputFilter->OnFocus.Add(this, [this](bool focused) {
        if (_focusingEffect) _focusingEffect->SetActive(focused);
    });
    if (auto* clear = _clearButton->Get<Selectable>()) {
        clear->Clicked.Add(this, [this] {
            SetSearchText({});
            SearchTextSubmitted.Raise();
        });
    }
    _inputFilter->SetDefaultText(L10N::T::_("검색"));
    SetSearchText({});
}

void RecipeFilterWidget::SetSearchText(const std::string& text) {
    Init();
    _searchText = text;
    _inputFilter->SetValue(text, false);
    RefreshClearButton();
}

void RecipeFilterWidget::RefreshClearButton() {
    _clearButton->SetActive(!_inputFilter->GetValue().empty());
    if (_focusingEffect) _focusingEffect->SetActive(_inputFilter->IsSelected());
}

void RecipeFilterWidget::SetRecipeItems(RecipeList::Pairs pairs) {
    RecipeList::SortPairs(pairs);
    _recipeSubLists = std::move(pairs);
}

RecipeList::Pairs RecipeFilterWidget::EnumerateFilteredLists() const {
    // Without a search even empty sub-lists are returned.
    if (_searchText.empty()) return _recipeSubLists;
    RecipeList::Pairs shown;
    for (const RecipeList::Pair& pair : _recipeSubLists) {
        // One matching item keeps the sub-list, which is returned whole with its other items.
        if (!RecipeList::MatchingItems(*pair.second, _searchText).empty()) shown.push_back(pair);
    }
    return shown;
}

} // namespace Tarvish
