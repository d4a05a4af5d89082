// One node of the recipe list: a sub-list's title and its entries in a grid, two a row (one in portrait), with a
// line under each row. Entries and lines are pooled, so a node bound again as the list scrolls makes nothing new.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/screens/crafting/RecipeListData.h"
#include "ui/toolkit/ListObjectPool.h"

#include <optional>
#include <string>

namespace Tarvish {

class RecipeItemWidget;
class UILabel;
class UISprite;
class UIWidget;

class RecipeSubListWidget : public Component {
    COMPONENT(RecipeSubListWidget, Component)

public:
    Event<RecipeItemWidget*, bool> RecipeClicked;

    void Init();
    void SetRecipes(int width, const RecipeList::SubList& subList, const std::string& searchText,
                    const std::optional<RecipeList::SelectInfo>& selection);
    void RefreshSelectState(const std::optional<RecipeList::SelectInfo>& selection);
    RecipeItemWidget* FindRecipeComponent(const std::string& id) const;
    bool Shows(const std::string& id) const;
    /// The node shows the favourites sub-list.
    bool IsFavorites() const { return _isFavorites; }

    int TitleHeight() const;
    int RecipeHeight() const;
    int WidgetCountPerLine();

private:
    bool GetSelectedState(const RecipeItemWidget& entry, const std::optional<RecipeList::SelectInfo>& selection) const;

    Link<UIWidget> _titleWidget;
    Link<UILabel> _titleLabel;
    Link<UIWidget> _recipesContainer;
    ListObjectPool<RecipeItemWidget> _recipes;
    ListObjectPool<UISprite> _recipeSeparators;
    bool _isInit = false;
    bool _isFavorites = false;
    std::vector<Crafting::CategoryItem*> _recipeDataList;
    int _widgetCountPerLine = 0;
};

} // namespace Tarvish
