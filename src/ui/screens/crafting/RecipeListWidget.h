// The recipe list of the selector: the sub-lists of the chosen category in a virtual list, where only the nodes in
// view exist, with the search field above and a line in place of the list when nothing is shown.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/framework/controls/scrolling/VirtualScrollView.h"
#include "ui/screens/crafting/RecipeListData.h"

#include <optional>
#include <string>

namespace Tarvish {

class QInfiniteScrollView;
class RecipeFilterWidget;
class RecipeItemWidget;
class RecipeSubListWidget;
class UILabel;

class RecipeListWidget : public Component {
    COMPONENT(RecipeListWidget, Component)

public:
    using SelectInfo = RecipeList::SelectInfo;

    Event<const std::optional<SelectInfo>&> RecipeSelected;

    /// Clears the selection without an event.
    void SetRecipes(RecipeList::Pairs pairs, bool resetPosition);
    /// True when the entry is shown; it is then the selection, else there is none. Raises RecipeSelected either way.
    bool SelectRecipe(const std::optional<SelectInfo>& selection);
    void ScrollToRecipe(const SelectInfo& selection, bool instant);
    /// Where an entry stands: its sub-list's offset, past the title, down to the row of its position.
    float GetRecipeItemOffset(int subList, int position) const;
    RecipeItemWidget* FindRecipe(const std::string& id) const;
    void ClearSearchText();
    const std::optional<SelectInfo>& SelectedRecipe() const { return _selectedRecipe; }
    RecipeFilterWidget* Filter() const { return _filter.Get(); }

protected:
    void OnAwake() override;

private:
    using View = VirtualScrollView::View<RecipeList::Pair, RecipeSubListWidget>;

    void Init();
    void RefreshRecipeItems(bool resetPosition);
    void RefreshRecipeNoData();
    void RefreshSelection(const std::optional<SelectInfo>& selection);
    bool IsShown(const std::optional<SelectInfo>& selection) const;
    void OnRecipeClicked(RecipeItemWidget* entry, bool inFavorites);
    void OnSearchSubmitted();

    Link<QInfiniteScrollView> _recipeScrollView;
    Link<UILabel> _recipeNoData;
    Link<RecipeFilterWidget> _filter;
    bool _toggleRecipeSelection = false;
    bool _isInit = false;
    Ref<View> _view;
    int _widthRecipeScrollView = 0;
    RecipeList::Pairs _listForRecipeView;
    std::optional<SelectInfo> _selectedRecipe;
};

} // namespace Tarvish
