#include "data/util/Loader.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/character/CharacterInfoGroup.h"
#include "ui/screens/character/power/RepresentTypePopup.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"
#include "ui/toolkit/widgets/UIWidget.h"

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

// The crafting power's help lists five ways up; it stands above or below its button, clear of the powers it explains.
TEST_F(AbilityRewardLink, TheCraftingHelpStandsAboveOrBelowItsButton) {
    auto* popup = PopupGroup::Take<UI::Popup::RepresentTypePopup>();
    ASSERT_NE(popup, nullptr);
    popup->Set(UI::Popup::RepresentTypePopup::RepresentType::CraftingPower);
    popup->Show();
    RunFrames(3);
    ASSERT_TRUE(popup->HelpButton().IsActive());
    Click(popup->HelpButton());
    RunFrames(3);
    const auto* help = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
    ASSERT_TRUE(help && help->IsVisible());
    const Node& root = *help->Widget().GetNode()->Parent();
    const Box2 card = help->Widget().BoxIn(&root);
    const Box2 button = popup->HelpButton().Get<UIWidget>()->BoxIn(&root);
    EXPECT_TRUE(card.At({0, 0}).y >= button.At({0, 1}).y - 1 || card.At({0, 1}).y <= button.At({0, 0}).y + 1)
        << "the help overlaps its button's row";
}

} // namespace
} // namespace Tarvish::Testing
