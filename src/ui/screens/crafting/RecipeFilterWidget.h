// The search field over the recipe list. The lists are filtered only when the text is submitted or cleared, never on
// each keystroke; it also keeps the sub-lists sorted, favourites first.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/framework/utility/UICursorChangable.h"
#include "ui/screens/crafting/RecipeListData.h"

#include <string>

namespace Tarvish {

class UIInput;

class RecipeFilterWidget : public Component, public IUICursorChangable {
    COMPONENT(RecipeFilterWidget, Component)

public:
    Event<> SearchTextSubmitted;

    void Init();
    const std::string& SearchText() const { return _searchText; }
    void SetSearchText(const std::string& text);
    void SetRecipeItems(RecipeList::Pairs pairs);
    RecipeList::Pairs EnumerateFilteredLists() const;

    // Over the field the mouse shows the cursor of text input.
    bool IsCursorChangable() const override { return true; }
    std::optional<GameCursorType> SpecifiedCursor() const override { return GameCursorType::Chatting; }

protected:
    void OnAwake() override { Init(); }

private:
    void RefreshClearButton();

    Link<UIInput> _inputFilter;
    Link<Node> _clearButton;
    Ref<Node> _focusingEffect;
    bool _isInit = false;
    std::string _searchText;
    RecipeList::Pairs _recipeSubLists;
};

} // namespace Tarvish
