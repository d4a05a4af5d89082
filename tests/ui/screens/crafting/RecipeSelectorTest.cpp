#include "data/util/Loader.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeContainer.h"
#include "logic/crafting/RecipeSystem.h"
#include "net/Connections.h"
#include "net/messages/crafting/Recipes.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

// The catalogue is rebuilt (the tables load again) while the selector is closed: opened again, it lists the new
// catalogue and reads nothing of the old one, which is gone.
TEST(RecipeSelector, OpensAgainOnANewCatalogue) {
    Yaml::Util::Loader::Load();
    StartScreens({"crafting/", "popups/", "messagebox/"});
    RunFrames(2);
    Messages::Recipes unlocked;
    RecipeSystem::Instance()->RecipeContainer().EnumerateRecipes(
        [&](Crafting::Recipe& recipe) { unlocked.Ids.push_back(recipe.Id); });
    Connections::Frontend().Handle(unlocked);
    auto& selector = *UIManager::FindScript<RecipeSelectorGroup>();
    ASSERT_TRUE(selector.Open());
    RunFrames(5);
    selector.ForceClose();
    RunFrames(2);

    RecipeSystem::Instance()->BuildCatalogue();
    RunFrames(2);
    ASSERT_TRUE(selector.Open());
    RunFrames(5);
    EXPECT_TRUE(selector.IsOpened());
}

} // namespace
} // namespace Tarvish::Testing
