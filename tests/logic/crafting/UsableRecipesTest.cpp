/*
 * Checks what RecipeSystem offers the player at the moment: which unlocked entries take a given
 * item, and whether a recipe can be made with no workbench near. The catalogue is built from the
 * loaded tables first; the Recipes and ArtifactBlueprints messages then unlock entries in it.
 */
#include "app/GameManager.h"
#include "data/util/Loader.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/crafting/Recipes.h"
#include "net/messages/items/Items.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

// Takes recipes and blueprints alike; the entries must not be null.
std::vector<std::string> Ids(const auto& entries) {
    std::vector<std::string> ids;
    for (const auto* entry : entries) ids.push_back(entry->Id);
    return ids;
}

TEST(RecipeSystem, ListsOnlyTheUnlockedEntriesWhoseSlotsTakeTheItemAtItsLevel) {
    Yaml::Util::Loader::Load();
    auto system = RecipeSystem::Instance();
    system->BuildCatalogue();
    Connections::Frontend().Handle(Messages::Recipes{.Ids = {"rope"}});
    Connections::Frontend().Handle(Messages::ArtifactBlueprints{.Ids = {"torch_stand"}});
    const ItemData reed(Messages::Item{.Id = "reed-1", .Prototype = "reed", .Level = 1, .Tags = {{"fiber", 1}}});
    std::vector<const Crafting::Recipe*> recipes;
    // Starts with a null entry: if the fill appended instead of replacing, Ids would dereference
    // it.
    std::vector<const Building::Blueprint*> blueprints{nullptr};
    system->FillAvailableRecipesByItemData(recipes, reed);
    system->FillAvailableBlueprintsByItemData(blueprints, reed);
    EXPECT_THAT(Ids(recipes), testing::ElementsAre("rope")) << "fabric takes fibre too, but is locked";
    EXPECT_THAT(Ids(blueprints), testing::ElementsAre("torch_stand")) << "the set is filled afresh";

    const ItemData log(Messages::Item{.Id = "log-1", .Prototype = "log", .Level = 1, .Tags = {{"wood", 1}}});
    // recipes still holds rope from the call before, so an empty result shows both that it was
    // cleared and that wood fits nothing unlocked.
    system->FillAvailableRecipesByItemData(recipes, log);
    EXPECT_TRUE(recipes.empty());
}

TEST(RecipeSystem, ARecipeThatNeedsAWorkbenchCanBeMadeNowOnlineOnlyBesideOne) {
    Yaml::Util::Loader::Load();
    auto system = RecipeSystem::Instance();
    system->BuildCatalogue();
    Connections::Frontend().Handle(Messages::Recipes{.Ids = {"rope", "fabric"}});
    const Crafting::Recipe& fabric = *RecipeSystem::GetRecipe("fabric");
    ASSERT_TRUE(fabric.HasRequiredWorkbench());
    // Leaves no workbench remembered, so the mode alone decides the checks below.
    system->RefreshNearWorkbenches(nullptr);
    EXPECT_EQ(system->FindNearestAvailableWorkbench(fabric), nullptr) << "nothing is remembered";
    // ClusterMode is static and outlives the test, so it is put back at the end.
    const ClusterMode mode = GameManager::ClusterMode;
    GameManager::ClusterMode = ClusterMode::Online;
    EXPECT_FALSE(RecipeSystem::CanCraftNow(fabric));
    for (const ClusterMode local : {ClusterMode::Offline, ClusterMode::Editable}) {
        GameManager::ClusterMode = local;
        EXPECT_TRUE(RecipeSystem::CanCraftNow(fabric)) << "nothing is spent on a local island";
    }
    GameManager::ClusterMode = mode;
}

} // namespace
} // namespace Tarvish::Testing
