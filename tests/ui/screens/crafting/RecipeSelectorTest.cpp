#include "actors/structures/model/ModelComponent.h"
#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/islands/Naturals.h"
#include "data/items/Prototypes.h"
#include "data/structures/Blueprints.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "engine/window/Screen.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeContainer.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/items/ItemUtil.h"
#include "net/Connections.h"
#include "net/messages/crafting/Recipes.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UICursorChangable.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/crafting/CraftGroupBase.h"
#include "ui/screens/crafting/RecipeFilterWidget.h"
#include "ui/screens/crafting/RecipeInfoWidget.h"
#include "ui/screens/crafting/RecipeItemWidget.h"
#include "ui/screens/crafting/RecipeListWidget.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"
#include "ui/screens/crafting/RecipeSubListWidget.h"
#include "ui/screens/settings/controls/ToggleWidget.h"
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenScale.h"
#include "ui/toolkit/widgets/UISpriteManager.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

namespace Tarvish::Testing {
namespace {

/// The crafting screens, with every recipe of the tables known to the player.
Messages::Recipes StartWithEveryRecipe() {
    Yaml::Util::Loader::Load();
    StartScreens({"crafting/", "popups/", "messagebox/"});
    RunFrames(2);
    Messages::Recipes unlocked;
    RecipeSystem::Instance()->RecipeContainer().EnumerateRecipes(
        [&](Crafting::Recipe& recipe) { unlocked.Ids.push_back(recipe.Id); });
    Connections::Frontend().Handle(unlocked);
    return unlocked;
}

/// The recipe selector opened on the first recipe, and its detail panel.
Node& OpenDetailPanel(const Messages::Recipes& unlocked) {
    auto& selector = *UIManager::FindScript<RecipeSelectorGroup>();
    selector.Open(RecipeSelectorGroup::RecipeType::Crafting, unlocked.Ids.front());
    RunFrames(10);
    return *selector.GetNode()->Find("Content/Detail/Info");
}

// The catalogue is rebuilt (the tables load again) while the selector is closed: opened again, it lists the new
// catalogue and reads nothing of the old one, which is gone.
TEST(RecipeSelector, OpensAgainOnANewCatalogue) {
    const Messages::Recipes unlocked = StartWithEveryRecipe();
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
    const Messages::Recipes unlocked = StartWithEveryRecipe();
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

/// Whether the atlas picture of that name is drawn in colours of its own, not a glyph, which is white throughout and
/// only tinted where it is drawn.
bool PicturedInColour(UISpriteManager& sprites, const std::string& icon) {
    const auto found = sprites.TryGet(icon);
    if (!found) return false;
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
            coloured += std::min({texel.r, texel.g, texel.b}) < 0.85f;
        }
    return coloured > drawn / 4;
}

// Every structure of the build panel, and every door, window and decoration of a house's strip, is pictured in its
// own colours, as its model shows it: a house put together from floor, walls and roof, a road, the catapult and the
// wall's own doors have no single model, and once fell back to the plain white glyph of their kind.
TEST(RecipeSelector, EveryStructureIsPicturedInItsOwnColoursNotAsAWhiteGlyph) {
    Yaml::Util::Loader::Load();
    StartScreens({"crafting/"});
    UISpriteManager* sprites = UISpriteManager::Instance();
    ASSERT_NE(sprites, nullptr);
    int pictured = 0;
    for (const auto& [id, blueprint] : Yaml::BlueprintDict::All()) {
        if (!blueprint.icon.starts_with("icon_structure_") || blueprint.category.empty()) continue;
        EXPECT_TRUE(PicturedInColour(*sprites, blueprint.icon)) << id << "'s icon " << blueprint.icon;
        ++pictured;
    }
    EXPECT_GT(pictured, 20);
    for (const char* hung : {"door_01_none", "door_02_plank", "door_03_curtain", "doorway_01", "window_01_lattice",
                             "window_02_shutter", "wall_deco_01_wreath", "wall_deco_02_torch"}) {
        const Yaml::Prototype* item = Yaml::PrototypeYaml::GetItemPrototype(hung);
        ASSERT_NE(item, nullptr) << hung;
        EXPECT_TRUE(PicturedInColour(*sprites, item->Icon)) << hung << "'s icon " << item->Icon;
    }
    // The trees, shrubs and rocks that the creative panel plants, each as the island paints it: they all once showed
    // one glyph a kind, a white tree for the oak and the palm alike.
    std::set<std::string> naturals;
    for (const auto& [type, natural] : Yaml::NaturalDict::All()) {
        if (!natural.is_craft) continue;
        EXPECT_TRUE(PicturedInColour(*sprites, natural.icon)) << type << "'s icon " << natural.icon;
        EXPECT_TRUE(naturals.insert(natural.icon).second) << type << " shares its icon " << natural.icon;
    }
    EXPECT_GT(naturals.size(), 30u);
}

void CollectModelPaths(const ModelComponent& models, std::vector<std::string>& paths) {
    for (int index = 0; index < models.Count(); ++index)
        if (const auto* model = dynamic_cast<const ModelComponent::Model*>(&models.Item(index)))
            paths.push_back(model->ModelPath);
    for (int index = 0; index < models.ChildCount(); ++index) CollectModelPaths(models.GetChild(index), paths);
}

/// The models that the viewer shows once it has built them from their parts.
std::string ShownModels(const UIModelViewer& viewer) {
    for (int tries = 0; tries < 100 && !viewer.ArtifactModels(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        RunFrames(1);
    }
    if (!viewer.ArtifactModels()) return "nothing";
    std::vector<std::string> paths;
    CollectModelPaths(*viewer.ArtifactModels(), paths);
    std::string joined;
    for (const std::string& path : paths) joined += path + " ";
    return joined;
}

// The creative island's build panel pictures the structure over its description, in the size and looks chosen on
// its rows, and again at each change; a natural object has no picture. Offline, where no server estimates a
// building, the panel once showed a blueprint's name and words only.
TEST(RecipeSelector, TheCreativeBuildPanelPicturesTheStructureInTheLooksChosen) {
    Display window;
    Yaml::Util::Loader::Load();
    Templates::Instantiate("ui/model_stages");
    AssetBundleManager::Instance()->Initialize();
    StartScreens({"crafting/", "building/", "settings/", "popups/", "messagebox/"});
    RunFrames(2);
    Messages::ArtifactBlueprints unlocked;
    RecipeSystem::Instance()->RecipeContainer().EnumerateBlueprints(
        [&](Building::Blueprint& blueprint) { unlocked.Ids.push_back(blueprint.Id); });
    Connections::Frontend().Handle(unlocked);
    const ClusterMode wasMode = std::exchange(GameManager::ClusterMode, ClusterMode::Editable);
    auto& selector = *UIManager::FindScript<RecipeSelectorGroup>();
    selector.UIBase::Open();
    selector.Open(Crafting::CategoryItem::Kind::Building, "house_modular");
    GameManager::ClusterMode = wasMode;
    RunFrames(3);

    Node* panel = selector.GetNode()->Find("Content/Detail/BuildCheat");
    ASSERT_NE(panel, nullptr);
    Node* picture = panel->Find("Body/View/Preview");
    ASSERT_NE(picture, nullptr) << "the panel has no picture";
    EXPECT_TRUE(picture->IsActive());
    const auto& viewer = *picture->GetInChildren<UIModelViewer>(Inactive::Include);
    const std::string first = ShownModels(viewer);
    EXPECT_THAT(first, testing::HasSubstr("wall_wood")) << first;
    EXPECT_THAT(first, testing::HasSubstr("roof_leaf")) << first;

    // The rows: width, depth, floor, pillars, walls, roof.
    std::vector<ToggleWidget*> rows;
    for (auto* toggle : panel->GetAllInChildren<ToggleWidget>())
        if (toggle->GetNode()->IsActive()) rows.push_back(toggle);
    ASSERT_EQ(rows.size(), 6u);
    rows[4]->MoveIndex(1);
    std::string stone = ShownModels(viewer);
    for (int tries = 0; tries < 100 && stone.find("wall_stone") == std::string::npos; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        RunFrames(1);
        stone = ShownModels(viewer);
    }
    EXPECT_THAT(stone, testing::HasSubstr("wall_stone")) << stone;
    EXPECT_THAT(stone, testing::Not(testing::HasSubstr("wall_wood"))) << stone;

    selector.Open(Crafting::CategoryItem::Kind::Building, "natural_10004");
    RunFrames(2);
    EXPECT_FALSE(picture->IsActive()) << "a tree is planted, not built";
    selector.ForceClose();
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

// The detail panel is read from its top for each recipe chosen, and stays where the player scrolled it while the
// recipe shown is only refreshed. The heart pops when the player's own click on it is answered, and only then.
// Upright, where the panel stands under the recipe list, the longest recipe's panel has to be scrolled.
TEST(RecipeSelector, TheDetailPanelStartsAtItsTopAndItsHeartPopsOnlyForTheClick) {
    Platform::Install(std::make_unique<Platform_Android>());
    Screen::SetResolution(720, 1280);
    const Messages::Recipes unlocked = StartWithEveryRecipe();
    auto& selector = *UIManager::FindScript<RecipeSelectorGroup>();
    Node& info = OpenDetailPanel(unlocked);
    auto& panel = *info.Get<RecipeInfoWidget>();
    auto& view = *info.Find("Body/View")->Get<UIScrollView>();
    // The recipe whose panel is the longest.
    std::string id;
    int longest = 0;
    for (const std::string& candidate : unlocked.Ids) {
        panel.Show(RecipeSelectorGroup::RecipeType::Crafting, candidate, true);
        const int height = info.Find("Body/View/Content")->Get<UIWidget>()->Height();
        if (height > longest) std::tie(id, longest) = std::pair(candidate, height);
    }
    selector.Open(RecipeSelectorGroup::RecipeType::Crafting, id);
    RunFrames(10);
    ASSERT_EQ(panel.ShownId(), id);
    ASSERT_TRUE(view.ShouldMoveVertically()) << "the longest recipe's panel fits without scrolling";

    const float top = view.GetNode()->LocalPosition().y;
    view.SetDragAmount(0, 1, true);
    RunFrames(2);
    const float scrolled = view.GetNode()->LocalPosition().y;
    ASSERT_GT(std::abs(scrolled - top), 1.f);
    ASSERT_TRUE(panel.Show(RecipeSelectorGroup::RecipeType::Crafting, id, false));
    RunFrames(10);
    EXPECT_NEAR(view.GetNode()->LocalPosition().y, scrolled, 1.f) << "a refresh moved the panel";
    ASSERT_TRUE(panel.Show(RecipeSelectorGroup::RecipeType::Crafting, id, true));
    RunFrames(2);
    EXPECT_NEAR(view.GetNode()->LocalPosition().y, top, 1.f) << "a recipe chosen anew is not shown from its top";

    Node& heart = *info.Find("Head/Like/Heart");
    auto& pop = *heart.Get<TweenScale>();
    const auto liked = [&](bool like) {
        Messages::Recipes answer = unlocked;
        if (like) answer.LikedRecipeIds = {id};
        Connections::Frontend().Handle(answer);
        RunFrames(2);
    };
    liked(true);
    EXPECT_TRUE(heart.IsActive());
    EXPECT_FALSE(pop.IsEnabled()) << "a heart liked elsewhere pops";
    EXPECT_NEAR(heart.LocalScale().x, 1.f, 0.01f);
    liked(false);
    EXPECT_FALSE(heart.IsActive());

    info.Find("Head/Like")->Get<Selectable>()->Clicked.Raise();
    liked(true);
    EXPECT_TRUE(pop.IsEnabled()) << "the heart does not pop for the player's click";
    EXPECT_GT(heart.LocalScale().x, 1.01f);
    RunFrames(60);
    EXPECT_NEAR(heart.LocalScale().x, 1.f, 0.01f);
    liked(true);
    EXPECT_FALSE(pop.IsEnabled()) << "the heart pops again without a click";
}

// Every recipe's panel tells its own conditions: a timed craft its time, a reform that uses up a modification its
// slot and any other recipe the work count it takes, and a recipe with a tool a second list of that tool without a pin.
TEST(RecipeSelector, TheDetailPanelTellsEachRecipesTimeConditionsAndTool) {
    Node& info = OpenDetailPanel(StartWithEveryRecipe());
    auto& panel = *info.Get<RecipeInfoWidget>();
    Node& content = *info.Find("Body/View/Content");
    const auto rows = [&] {
        std::vector<std::pair<std::string, std::string>> shown;
        for (const KeyValueLabel* row : content.GetAllInChildren<KeyValueLabel>()) {
            if (row->GetNode()->IsActive() && row->GetNode()->Name.starts_with("Row"))
                shown.emplace_back(row->KeyText(), row->ValueText());
        }
        return shown;
    };
    const auto lists = [&] {
        std::vector<const RecipeMaterialInfoWidget*> shown;
        for (const RecipeMaterialInfoWidget* list : content.GetAllInChildren<RecipeMaterialInfoWidget>())
            if (list->GetNode()->IsActive()) shown.push_back(list);
        return shown;
    };
    const std::string workCount = L10N::T::Format("[icon=bg_itemview_work_white] {0}", L10N::T::_("가공횟수 소모"));
    // The island's own recipes neither wait at the bench nor use modifications up, so half of them are made to.
    std::set<std::string> seen;
    bool other = false;
    RecipeSystem::Instance()->RecipeContainer().EnumerateRecipes([&](Crafting::Recipe& recipe) {
        other = !other;
        recipe.DurationWait = 90;
        recipe.Entrusts = other;
        recipe.DeductModifiableCount = other || dynamic_cast<const Crafting::RecipeReform*>(&recipe);
        ASSERT_TRUE(panel.Show(RecipeSelectorGroup::RecipeType::Crafting, recipe.Id, true)) << recipe.Id;
        const bool timed = recipe.Entrusts && recipe.DurationWait > 0;
        EXPECT_EQ(content.Find("Time")->IsActiveSelf(), timed) << recipe.Id;
        if (timed) seen.insert("timed");
        if (!recipe.Entrusts && recipe.DurationWait > 0) seen.insert("waits untimed");

        const bool reform = dynamic_cast<const Crafting::RecipeReform*>(&recipe);
        const auto shown = rows();
        const bool slotRow = std::ranges::count(shown, std::pair(L10N::T::_("개조 슬롯 필요"), std::string()));
        const bool workRow = std::ranges::count(shown, std::pair(workCount, std::string("1")));
        EXPECT_EQ(slotRow, recipe.DeductModifiableCount && reform) << recipe.Id;
        EXPECT_EQ(workRow, recipe.DeductModifiableCount && !reform) << recipe.Id;
        if (slotRow) seen.insert("reform slot");
        if (workRow) seen.insert("work count");

        const auto shownLists = lists();
        const bool hasTool = recipe.HasRequiredTool();
        ASSERT_EQ(shownLists.size(), size_t(hasTool ? 2 : !recipe.Slots.empty())) << recipe.Id;
        if (!hasTool) return;
        seen.insert("tool");
        EXPECT_EQ(shownLists[0]->GetNode()->Find("Title/Text")->Get<UILabel>()->GetText(), L10N::T::_("재료"));
        EXPECT_TRUE(shownLists[0]->GetNode()->Find("Title/Pin")->IsActiveSelf());
        EXPECT_EQ(shownLists[1]->GetNode()->Find("Title/Text")->Get<UILabel>()->GetText(), L10N::T::_("도구"));
        EXPECT_FALSE(shownLists[1]->GetNode()->Find("Title/Pin")->IsActiveSelf());
        ASSERT_EQ(shownLists[1]->Slots().size(), 1u);
        EXPECT_EQ(shownLists[1]->Slots()[0].RequiredCount, 1);
        EXPECT_EQ(shownLists[1]->Slots()[0].RequiredLevel, recipe.AllowedTool.RequiredLevel());
    });
    EXPECT_THAT(seen, testing::IsSupersetOf({"timed", "waits untimed", "reform slot", "work count", "tool"}));
}

// The craft button refuses, saying why, a recipe whose required recipe is not learned and one whose workbench is
// nowhere near; nothing opens either way.
TEST(RecipeSelector, TheCraftButtonSaysWhichRecipeOrWorkbenchIsMissing) {
    Yaml::Util::Loader::Load();
    StartScreens({"crafting/", "popups/", "messagebox/", "alarms/"});
    RunFrames(2);
    Messages::Recipes unlocked;
    RecipeSystem::Instance()->RecipeContainer().EnumerateRecipes([&](Crafting::Recipe& recipe) {
        if (recipe.Id != "rope") unlocked.Ids.push_back(recipe.Id);
    });
    Connections::Frontend().Handle(unlocked);
    RunFrames(2);
    const auto messages = [] {
        std::vector<std::string> texts;
        for (const UILabel* label : UIManager::Alarm()->GetNode()->GetAllInChildren<UILabel>())
            texts.push_back(label->GetText());
        return texts;
    };

    const Crafting::Recipe& fabric = *RecipeSystem::GetRecipe("fabric");
    ASSERT_EQ(fabric.RequiredRecipe, "rope");
    ASSERT_TRUE(fabric.Available);
    EXPECT_EQ(RecipeSelectorGroup::OpenItemCraftingUI("fabric", false), nullptr);
    RunFrames(2);
    EXPECT_THAT(messages(), testing::Contains(L10N::T::_("<em>{0}</em> 제작법이 필요합니다.",
                                                         RecipeSystem::GetRecipe("rope")->Name)));

    const Crafting::Recipe& jar = *RecipeSystem::GetRecipe("clay_jar");
    ASSERT_TRUE(jar.HasRequiredWorkbench());
    ASSERT_TRUE(jar.HasRequiredRecipe());
    EXPECT_EQ(RecipeSelectorGroup::OpenItemCraftingUI("clay_jar", false), nullptr);
    RunFrames(2);
    const std::string benches = ItemUtil::LocalizedTagRequiredMsg(&jar.AllowedWorkbench, true);
    ASSERT_FALSE(benches.empty());
    EXPECT_THAT(messages(), testing::Contains(L10N::T::_("주변에 제작대가 필요합니다.\n<alert>{0}</alert>", benches)));
    EXPECT_FALSE(UIManager::FindScript<CraftGroupBase>()->IsOpened());
}

/// The shown entries of a recipe, each with whether it stands in the favourites sub-list. The virtual list keeps its
/// spare sub-list nodes transparent.
std::vector<std::pair<RecipeItemWidget*, bool>> ShownEntriesOf(const RecipeSelectorGroup& selector,
                                                               const std::string& id) {
    std::vector<std::pair<RecipeItemWidget*, bool>> entries;
    for (RecipeSubListWidget* node : selector.RecipeList()->GetNode()->GetAllInChildren<RecipeSubListWidget>()) {
        if (node->GetNode()->Get<UIWidget>()->GetAlpha() == 0) continue;
        if (RecipeItemWidget* entry = node->FindRecipeComponent(id); entry && entry->GetNode()->IsActive())
            entries.emplace_back(entry, node->IsFavorites());
    }
    return entries;
}

// A liked recipe stands twice in the whole catalogue: chosen in one sub-list it is not shown chosen in the other, a
// click on it there moves the choice over, and a search that leaves it only under the favourites unchooses it.
TEST(RecipeSelector, ALikedEntryIsChosenInOneSubListAtATime) {
    Messages::Recipes unlocked = StartWithEveryRecipe();
    unlocked.LikedRecipeIds = {"rope"};
    Connections::Frontend().Handle(unlocked);
    auto& selector = *UIManager::FindScript<RecipeSelectorGroup>();
    selector.Open(RecipeSelectorGroup::RecipeType::Crafting, "rope");
    RunFrames(10);
    Click(*selector.FindCategoryTransform(""));
    RunFrames(5);
    RecipeListWidget& list = *selector.RecipeList();
    const auto chosen = [&]() -> std::string {
        const auto& selection = list.SelectedRecipe();
        return selection ? Concat(selection->Id, selection->InFavorites ? " in the favourites" : " in its own")
                         : "none";
    };
    const auto entryIn = [&](bool favourites) -> RecipeItemWidget* {
        for (const auto& [entry, inFavourites] : ShownEntriesOf(selector, "rope"))
            if (inFavourites == favourites) return entry;
        return nullptr;
    };

    RecipeItemWidget* favourite = entryIn(true);
    ASSERT_NE(favourite, nullptr) << "the favourites come first";
    Click(*favourite->GetNode());
    RunFrames(2);
    EXPECT_EQ(chosen(), "rope in the favourites");
    EXPECT_TRUE(favourite->IsSelected());

    list.ScrollToRecipe({"rope", RecipeSelectorGroup::RecipeType::Crafting, false}, true);
    RunFrames(5);
    RecipeItemWidget* own = entryIn(false);
    ASSERT_NE(own, nullptr) << "scrolled to the rope's own sub-list";
    EXPECT_FALSE(own->IsSelected()) << "chosen in the favourites, shown chosen in its own sub-list too";
    Click(*own->GetNode());
    RunFrames(2);
    EXPECT_EQ(chosen(), "rope in its own") << "the choice follows the sub-list clicked";
    EXPECT_TRUE(own->IsSelected());

    list.Filter()->SetSearchText(RecipeSystem::GetRecipe("rope")->Name);
    list.Filter()->SearchTextSubmitted.Raise();
    RunFrames(5);
    EXPECT_EQ(chosen(), "none") << "a search hides a liked entry from its own sub-list, and with it the choice";
    const auto shown = ShownEntriesOf(selector, "rope");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown.front().second) << "the rope found outside the favourites";
}

// Leaving a category clears its new marks; the whole catalogue clears none of its entries' categories.
TEST(RecipeSelector, LeavingACategoryClearsItsNewMarks) {
    Messages::Recipes unlocked = StartWithEveryRecipe();
    unlocked.NewRecipeIds = {"rope"};
    Connections::Frontend().Handle(unlocked);
    auto& container = RecipeSystem::Instance()->RecipeContainer();
    Crafting::Category* category = nullptr;
    container.GetRecipe("rope", &category);
    ASSERT_NE(category, nullptr);
    ASSERT_TRUE(category->GetNotification()->On());
    auto& selector = *UIManager::FindScript<RecipeSelectorGroup>();
    selector.Open(RecipeSelectorGroup::RecipeType::Crafting, "rope");
    RunFrames(10);
    ASSERT_EQ(selector.SelectedCategoryId(), category->Id);
    EXPECT_TRUE(category->GetNotification()->On()) << "the marks go only when the category is left";

    Click(*selector.FindCategoryTransform(""));
    RunFrames(5);
    EXPECT_FALSE(category->GetNotification()->On());

    Connections::Frontend().Handle(unlocked);
    RunFrames(5);
    ASSERT_TRUE(category->GetNotification()->On()) << "the rope is new again";
    const Crafting::Category* other = nullptr;
    for (const auto& candidate : container.Categories())
        if (candidate.get() != category && selector.FindCategoryTransform(candidate->Id)) other = candidate.get();
    ASSERT_NE(other, nullptr);
    Click(*selector.FindCategoryTransform(other->Id));
    RunFrames(5);
    EXPECT_TRUE(category->GetNotification()->On()) << "leaving the whole catalogue cleared a category's marks";
}

} // namespace
} // namespace Tarvish::Testing
