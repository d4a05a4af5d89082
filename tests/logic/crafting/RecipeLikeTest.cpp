/*
 * Likes a recipe twice and gives two kinds of answer: a bare OK, then a recipe list that names it
 * as liked. RecipeSystem sets the flag and runs the callback for the second alone, because the
 * list is what carries the new state.
 */
#include "data/util/Loader.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "net/messages/crafting/Recipes.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameSession.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

class RecipeLike : public GameSession {};

// The heart is told "added" only by the list that says so; any other answer changed nothing.
TEST_F(RecipeLike, OnlyTheListInTheAnswerLikesAndTellsTheCaller) {
    Yaml::Util::Loader::Load();
    LogIn(ClusterMode::Online);
    RecipeSystem& system = *RecipeSystem::Instance();
    system.BuildCatalogue();
    ASSERT_TRUE(RecipeSystem::GetRecipe("rope"));
    // An unasked list first makes rope one of the player's recipes, still without a like.
    Server->Push(Messages::Recipes{.Ids = {"rope"}});
    Server->Deliver();
    int told = 0;
    system.LikeRecipe("rope", true, {this, [&] { ++told; }});
    Server->Reply(Server->Expect<Messages::SetRecipeLike>(), Messages::OK{});
    EXPECT_EQ(told, 0);
    EXPECT_FALSE(RecipeSystem::GetRecipe("rope")->Like);

    // The first answer leaves nothing pending, so the same like is sent again.
    system.LikeRecipe("rope", true, {this, [&] { ++told; }});
    const auto asked = Server->Expect<Messages::SetRecipeLike>();
    EXPECT_EQ(asked.RecipeId, "rope");
    EXPECT_TRUE(asked.Like);
    Server->Reply(asked, Messages::Recipes{.Ids = {"rope"}, .LikedRecipeIds = {"rope"}});
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(RecipeSystem::GetRecipe("rope")->Like) << "the list is applied before the caller hears";
}

} // namespace
} // namespace Tarvish::Testing
