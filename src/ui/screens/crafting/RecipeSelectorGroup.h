// The way into crafting and building: the categories, the recipe list with its search, and one detail panel (the
// recipe information, the creative build panel, or a line asking the player to choose). Opened from the menu, at a
// workbench, or on one recipe; it keeps no game state of its own beyond the last choice in each category. It is made
// when first opened: the recipe system keeps the menu's badge, and a hook beside it answers a workbench.
#pragma once

#include "ui/framework/screens/UIBase.h"
#include "ui/screens/crafting/RecipeListData.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class Artifact;
class CategoryListWidget;
class CategoryWidget;
class RecipeInfoWidget;
class RecipeListWidget;
class UITitle;
namespace Building {
class Blueprint;
}
namespace Crafting {
class Category;
class Recipe;
} // namespace Crafting

class RecipeSelectorGroup : public UIBase {
    COMPONENT(RecipeSelectorGroup, UIBase)

public:
    using RecipeType = Crafting::CategoryItem::Kind;

    /// Remembers the choice of each category, "entire_category" being the whole catalogue's.
    class LastSelectedInfo {
    public:
        static std::string GetKey(const Crafting::Category* category);
        std::optional<RecipeList::SelectInfo> Get(const Crafting::Category* category) const;
        void Set(const Crafting::Category* category, const std::optional<RecipeList::SelectInfo>& selection);

    private:
        std::map<std::string, RecipeList::SelectInfo> _dictionary;
    };

    std::string_view UriKey() const override { return "Recipe"; }
    void AddUriMethods(UriMethods& methods) override;

    void Open(RecipeType type, const std::string& id);
    void Open(Artifact* workbench);
    using UIBase::Open;

    /// Opens on it when the player has it; otherwise says that it is not learned yet.
    static void OpenRecipeOrLearnableUI(RecipeType type, const std::string& id);
    /// The ability popup on the character screen, at the ability whose reward the recipe or blueprint is.
    static void ShowAbilityRewardOf(RecipeType type, const std::string& id);
    /// Straight to the crafting screen or the placement grid, without this screen.
    static void QuickOpenCraftingUI(RecipeType type, const std::string& recipeId);
    static Crafting::Recipe* OpenItemCraftingUI(const std::string& recipeId, bool quickFill);
    static Building::Blueprint* OpenBuildingUI(const std::string& recipeId);

    void ScrollToRecipe(RecipeType type, const std::string& id, bool instant);
    Node* FindCategoryTransform(const std::string& categoryId) const;
    Node* FindRecipeTransform(const std::string& recipeId) const;
    Node* GetCraftButtonTransform() const;
    const std::string& SelectedCategoryId() const { return _selectedCategoryId; }
    const std::string& SelectedRecipeId() const { return _selectedRecipeId; }
    /// Whether the creative build panel offers a structure that the player has chosen, which any blueprint is.
    bool OffersChosenBlueprint() const;
    RecipeListWidget* RecipeList() const { return _recipeListWidget.Get(); }

    void Refresh(bool scrollToSelected);
    void ResetCategories(bool scrollToSelected);
    void RefreshDetailPanel(bool reset);
    void HideDetailPanel();

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void Opened();
    void Closed();
    bool IsValidCategoryItem(const Crafting::CategoryItem& item) const;
    bool HasValidCategoryItems(const Crafting::Category& category) const;
    void CategoryListWidget_CategorySelected(CategoryWidget* entry);
    void AddRecipeItems(const Crafting::Category& category, bool inEntireCategory, RecipeList::SubList* favorites);
    RecipeList::SubList& GetOrCreateRecipeSubList(const std::string& key, const std::string& title,
                                                  bool inEntireCategory);
    bool RestoreRecipeSelection(bool resetPosition);
    void RecipeListWidget_RecipeSelected(const std::optional<RecipeList::SelectInfo>& selection);
    void RecipeInfo_Confirmed();
    /// The chosen workbench when it suits, none when it does not; else the nearest suitable one.
    Artifact* GetValidWorkbench(const Crafting::Recipe& recipe) const;
    void RecipeInfo_LikeButtonClicked();
    void RecipeUri(const std::string& id) { OpenRecipeOrLearnableUI(RecipeType::Crafting, id); }
    void BlueprintUri(const std::string& id) { OpenRecipeOrLearnableUI(RecipeType::Building, id); }
    void RecipeOrBlueprintUri(const std::string& id) { OpenRecipeOrLearnableUI(RecipeType::None, id); }
    /// The creative build panel's last structure, placed again.
    void BuildCheatUri();
    /// The bonuses that crafting the recipe gives, at the level that the link's argument "lv" names, if any.
    void RecipeBonusInfoPopup(const std::string& id);

    Link<CategoryListWidget> _categoryListWidget;
    Link<RecipeListWidget> _recipeListWidget;
    Link<UITitle> _titleWidget;
    Link<RecipeInfoWidget> _recipeInfo;
    /// The creative build panel; it is offered for blueprints on the creative island.
    Ref<Node> _recipeBuildCheatWidget;
    Link<Node> _noSelect;
    std::vector<Crafting::Category*> _validCategories;
    RecipeList::Pairs _currentRecipes;
    LastSelectedInfo _lastSelectedInfo;
    Ref<Artifact> _selectedWorkbench;
    bool _scrollToLastSelectedRecipe = false;
    bool _isBuildCheat = false;
    bool _isSetUp = false;
    std::string _selectedCategoryId;
    std::string _selectedRecipeId;
};

} // namespace Tarvish
