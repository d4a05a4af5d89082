#include "data/util/Loader.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeContainer.h"
#include "logic/crafting/RecipeSystem.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/crafting/ItemSlotsTodoCollection.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {

// The tables load again (a content reload, or the server's tables) while a tracked entry's card is shown: the
// catalogue is built anew and its old records are freed, and the card, which the to-do panel's detail may still hold,
// counts and opens the entry of the new catalogue.
TEST(TrackedRecipeCard, OutlivesTheCatalogueItWasMadeFrom) {
    Display display;
    Yaml::Util::Loader::Load();
    StartScreens({"crafting/", "popups/", "messagebox/"});
    RunFrames(2);
    RecipeSystem& recipes = *RecipeSystem::Instance();
    std::string recipeId, blueprintId;
    recipes.RecipeContainer().EnumerateRecipes([&](Crafting::Recipe& recipe) {
        if (recipeId.empty() && !recipe.Slots.empty()) recipeId = recipe.Id;
    });
    recipes.RecipeContainer().EnumerateBlueprints([&](Building::Blueprint& blueprint) {
        if (blueprintId.empty() && !RecipeSystem::BlueprintSlots(blueprint.Id).Slots.empty())
            blueprintId = blueprint.Id;
    });
    ASSERT_FALSE(recipeId.empty());
    ASSERT_FALSE(blueprintId.empty());
    RecipeTodoCollection recipeCard(*RecipeSystem::GetRecipe(recipeId));
    BlueprintTodoCollection blueprintCard(*RecipeSystem::GetBlueprint(blueprintId));

    recipes.BuildCatalogue();
    RunFrames(2);
    auto& selector = *UIManager::FindScript<RecipeSelectorGroup>();
    const RecipeTodoCollection freshRecipeCard(*RecipeSystem::GetRecipe(recipeId));
    const BlueprintTodoCollection freshBlueprintCard(*RecipeSystem::GetBlueprint(blueprintId));
    for (auto [card, fresh] :
         {std::pair<ItemSlotsTodoCollection*, const ItemSlotsTodoCollection*>{&recipeCard, &freshRecipeCard},
          {&blueprintCard, &freshBlueprintCard}}) {
        card->Refresh();
        EXPECT_EQ(card->SlotCounts, fresh->SlotCounts) << card->Title;
        card->OnHelpClick();
        RunFrames(3);
        EXPECT_TRUE(selector.IsOpened()) << card->Title;
        selector.ForceClose();
        RunFrames(2);
    }
}

} // namespace Tarvish::Testing
