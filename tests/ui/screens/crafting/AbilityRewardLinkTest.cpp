#include "data/util/Loader.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/character/CharacterInfoGroup.h"
#include "ui/screens/character/power/RepresentTypePopup.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using RecipeType = RecipeSelectorGroup::RecipeType;
using Derived = Shared::Ability::Derived;

class AbilityRewardLink : public testing::Test {
protected:
    void SetUp() override {
        Yaml::Util::Loader::Load();
        StartScreens({"crafting/", "character/", "equipment/", "inventory/", "popups/", "messagebox/"});
        RunFrames(2);
    }
    static UI::Popup::RepresentTypePopup* Popup() {
        return UIManager::Popup()->FindTooltip<UI::Popup::RepresentTypePopup>();
    }
};

// A blueprint that neither the player has nor a skill teaches, but a rising ability gives, opens the ability's popup
// on the character screen, at that ability.
TEST_F(AbilityRewardLink, ABlueprintThatAnAbilityGivesOpensItsPopup) {
    RecipeSelectorGroup::OpenRecipeOrLearnableUI(RecipeType::Building, "fence_stone");
    RunFrames(3);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->IsVisible());
    EXPECT_EQ(Popup()->Selected(), static_cast<Derived>(219));
    EXPECT_TRUE(UIManager::FindScript<CharacterInfoGroup>()->IsOpened());
}

// Asked as a recipe, the same id is no recipe's reward; an unknown id does nothing either, nor does no id (the to-do
// for any structure), which every reward of the other kind carries.
TEST_F(AbilityRewardLink, NothingOpensForAnIdNoAbilityGives) {
    for (const auto& [type, id] : {std::pair{RecipeType::Crafting, "fence_stone"},
                                   {RecipeType::None, "no_such_thing"},
                                   {RecipeType::Building, ""},
                                   {RecipeType::Crafting, ""}}) {
        RecipeSelectorGroup::OpenRecipeOrLearnableUI(type, id);
        RunFrames(3);
        EXPECT_TRUE(!Popup() || !Popup()->IsVisible()) << id;
        EXPECT_FALSE(UIManager::FindScript<CharacterInfoGroup>()->IsOpened()) << id;
    }
}

} // namespace
} // namespace Tarvish::Testing
