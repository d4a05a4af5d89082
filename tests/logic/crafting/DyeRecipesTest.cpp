/*
 * Looks up the recipes that dye and bleach a colour channel, then checks how ItemColor mixes and
 * fades its channels. The lookups need the data tables loaded first; the arithmetic works on a
 * bare ItemColor.
 */
#include "core/values/ItemColor.h"
#include "data/util/Loader.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {

using Shared::Item::ColorChannel;

TEST(RecipeSystem, NamesTheDyeingAndBleachingRecipeOfEachChannel) {
    Yaml::Util::Loader::Load();
    RecipeSystem::Instance();
    const auto* red = RecipeSystem::GetDyeingRecipe(ColorChannel::ColorR);
    ASSERT_TRUE(red);
    EXPECT_EQ(red->Id, "dye_r");
    ASSERT_TRUE(dynamic_cast<const Crafting::RecipeModify*>(red));
    EXPECT_GT(static_cast<const Crafting::RecipeModify*>(red)->AddColorRate, 0);
    ASSERT_TRUE(RecipeSystem::GetBleachingRecipe(ColorChannel::ColorB));
    EXPECT_EQ(RecipeSystem::GetBleachingRecipe(ColorChannel::ColorB)->Id, "bleach_b");
    EXPECT_FALSE(RecipeSystem::GetDyeingRecipe(ColorChannel::Invalid));
    EXPECT_FALSE(RecipeSystem::GetDyeingRecipe(static_cast<ColorChannel>(3)));
}

TEST(ItemColor, DyeingMixesTowardTheDyeAndBleachingFadesTheTint) {
    ItemColor color(Color{0.2f, 0.4f, 0.6f, 1}, Color{1, 1, 1, 1}, Color{0, 0, 0, 1});
    color.Dyeing(0, Color{1, 0, 0, 1}, 0.5f);
    // Halfway from 0.2 to the dye's 1 is 0.6 for red, and halfway from 0.4 to its 0 is 0.2 for
    // green.
    EXPECT_NEAR(color.GetColor(0, true).r, 0.6f, 1e-5);
    EXPECT_NEAR(color.GetColor(0, true).g, 0.2f, 1e-5);
    color.Bleaching(2, 0.5f);
    // Bleaching works on the alpha, here taking it from 1 by half to 0.5.
    EXPECT_NEAR(color.GetColor(2, true).a, 0.5f, 1e-5);
}

} // namespace Tarvish::Testing
