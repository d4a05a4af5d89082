#include "core/text/LocalizeUtil.h"
#include "data/structures/Blueprints.h"
#include "data/util/Loader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeContainer.h"
#include "logic/crafting/RecipeSystem.h"
#include "net/Connections.h"
#include "net/messages/crafting/Recipes.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UICursorChangable.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/crafting/RecipeItemWidget.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISpriteManager.h"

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

// The list draws a crafted item's picture as the bag and the craft screen draw it, dyed by its prototype's colours:
// drawn as a plain sprite, the rope's mask showed as a grey disc.
TEST(RecipeSelector, TheListDrawsARecipesItemDyedAsTheBagDoes) {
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
    int dyed = 0;
    for (RecipeItemWidget* entry : selector.GetNode()->GetAllInChildren<RecipeItemWidget>()) {
        if (!entry->Item || !dynamic_cast<const Crafting::RecipeCraft*>(entry->Item)) continue;
        auto* picture = entry->GetNode()->Find("Icon/Picture")->Get<ItemIconTex>();
        ASSERT_NE(picture, nullptr) << entry->Item->Id;
        EXPECT_TRUE(picture->IsEnabled()) << entry->Item->Id;
        EXPECT_EQ(picture->Icon(), entry->Item->Icon) << entry->Item->Id;
        dyed += picture->GetShader() != nullptr;
    }
    // Every shown item of the tables is a mask that its prototype dyes.
    EXPECT_GT(dyed, 0);
    selector.ForceClose();
}

// Every structure of the build panel is pictured in its own colours, as its model shows it: a house that is put
// together from floor, walls and roof has no model of its own, and once fell back to the plain white glyph of its
// kind (a house, a columned hall).
TEST(RecipeSelector, EveryStructureIsPicturedInItsOwnColoursNotAsAWhiteGlyph) {
    Yaml::Util::Loader::Load();
    StartScreens({"crafting/"});
    UISpriteManager* sprites = UISpriteManager::Instance();
    ASSERT_NE(sprites, nullptr);
    int pictured = 0;
    for (const auto& [id, blueprint] : Yaml::BlueprintDict::All()) {
        if (!blueprint.icon.starts_with("icon_structure_") || blueprint.category.empty()) continue;
        const auto found = sprites->TryGet(blueprint.icon);
        ASSERT_TRUE(found) << id << ": " << blueprint.icon;
        const Image& pixels = found->Atlas->Texture->Pixels();
        const UISpriteData& sprite = *found->Data;
        int drawn = 0, coloured = 0;
        // The atlas counts rows from the top, the texture from the bottom.
        const int bottom = pixels.Height() - sprite.Y - sprite.Height;
        for (int y = bottom; y < bottom + sprite.Height; ++y)
            for (int x = sprite.X; x < sprite.X + sprite.Width; ++x) {
                const Color texel = pixels.Pixel(x, y);
                if (texel.a < 0.5f) continue;
                ++drawn;
                // A glyph is white throughout, and tinted where it is drawn.
                coloured += std::min({texel.r, texel.g, texel.b}) < 0.85f;
            }
        EXPECT_GT(coloured, drawn / 4) << id << "'s icon " << blueprint.icon << " is a plain glyph";
        ++pictured;
    }
    EXPECT_GT(pictured, 20);
}

// A recipe's bonus link names the level of the bonus items as its argument "lv"; without one, or with one that is
// no level, the list shows the items without a level.
TEST(RecipeSelector, TheBonusLinkShowsItsItemsAtTheLevelOfItsArgument) {
    Yaml::Util::Loader::Load();
    StartScreens({"crafting/", "popups/", "messagebox/"});
    RunFrames(2);
    const auto shows = [](const std::string& link, const std::string& text) {
        UIUtility::OpenUri({}, link);
        RunFrames(10);
        auto& popup = *ReceiveRewardsPopup::Queue();
        bool found = false;
        for (const UILabel* label : popup.GetNode()->Find("List")->GetAllInChildren<UILabel>())
            found |= label->GetNode()->IsActive() && label->GetText() == text;
        popup.Hide();
        RunFrames(10);
        return found;
    };
    EXPECT_TRUE(shows("ui://Recipe/Bonus/plank?lv=3", LocalizeUtil::FormatLevel(3)));
    EXPECT_FALSE(shows("ui://Recipe/Bonus/plank?lv=0", LocalizeUtil::FormatLevel(0)));
    EXPECT_FALSE(shows("ui://Recipe/Bonus/plank", LocalizeUtil::FormatLevel(1)));
}

// Over the search field the mouse shows the cursor of text input.
TEST(RecipeSelector, TheSearchFieldAsksForTheTextCursor) {
    Yaml::Util::Loader::Load();
    StartScreens({"crafting/", "popups/", "messagebox/"});
    RunFrames(2);
    const Node* field = UIManager::FindScript<RecipeSelectorGroup>()->GetNode()->Find("Content/Recipes/Search/Text");
    ASSERT_NE(field, nullptr);
    const auto* changable = field->GetInParents<IUICursorChangable>();
    ASSERT_NE(changable, nullptr);
    EXPECT_TRUE(changable->IsCursorChangable());
    EXPECT_EQ(changable->SpecifiedCursor(), GameCursorType::Chatting);
}

} // namespace
} // namespace Tarvish::Testing
