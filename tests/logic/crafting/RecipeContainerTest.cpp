/*
 * Builds small recipe, blueprint and prototype tables by hand and checks the catalogue that
 * RecipeContainer makes of them. The Init calls file the entries into categories; SetAvailableList
 * and SetLikeList then change flags on those same entries, which the lookups by id show. The later
 * tests turn to the recipes themselves: whether the chain of required recipes is unlocked, and
 * whether a structure serves as workbench.
 */
#include "logic/crafting/RecipeContainer.h"

#include "actors/structures/Artifact.h"
#include "data/items/Recipes.h"
#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/Blueprints.h"
#include "data/util/Loader.h"
#include "engine/scene/Node.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/Recipe.h"

#include <gmock/gmock.h>

namespace Tarvish::Crafting {
namespace {

using CraftType = Shared::Item::CraftType;
using Kind = CategoryItem::Kind;
using testing::ElementsAre;

// The id is not part of the row: it is the key under which the caller stores it.
Yaml::Recipe Row(std::string category, CraftType type = CraftType::Craft, std::string required = {}) {
    Yaml::Recipe row;
    row.type = type;
    row.category = std::move(category);
    row.required_recipe = std::move(required);
    return row;
}

Yaml::RecipeSlot Slot(std::string id) {
    Yaml::RecipeSlot slot;
    slot.slot_id = std::move(id);
    return slot;
}

std::vector<std::string> CategoryIds(const RecipeContainer& container) {
    std::vector<std::string> ids;
    for (const auto& category : container.Categories()) ids.push_back(category->Id);
    return ids;
}

TEST(RecipeContainer, FilesEntriesByCategoryInTheOrderFirstMet) {
    OrderedMap<std::string, Yaml::Recipe> recipes;
    recipes["b1"] = Row("B");
    recipes["a1"] = Row("A");
    // An invalid type drops this row but not its category: A still stands through a1.
    recipes["odd"] = Row("A", CraftType::Invalid);
    recipes["b2"] = Row("B", CraftType::Modify);
    OrderedMap<std::string, Yaml::Blueprint> blueprints;
    blueprints["hut"].category = "B";
    blueprints["hut"].name = "Hut";
    OrderedMap<int, Yaml::ArtifactPrototype> prototypes;
    // The prototype is tied to the blueprint by its key, hut, not by its display name, Hut; that
    // is how type 42 finds it below.
    prototypes[42].name = "hut";
    prototypes[42].is_craft = true;

    RecipeContainer container;
    container.InitRecipes(recipes);
    container.InitBlueprints(blueprints, prototypes);
    container.InitNotifications();

    EXPECT_THAT(CategoryIds(container), ElementsAre("B", "A"));
    const Category& b = *container.Categories()[0];
    // b1 and b2 come first because recipes were filed before blueprints, so index 2 is the hut,
    // and index 3 lies past the end, which gives null. The Modify recipe counts as Crafting too,
    // hence two of that kind.
    ASSERT_EQ(b.ItemCount(), 3);
    EXPECT_EQ(b.GetItem(2)->Id, "hut");
    EXPECT_EQ(b.GetItem(3), nullptr);
    EXPECT_EQ(b.GetItems(Kind::Crafting).size(), 2u);
    EXPECT_TRUE(b.GetItems(Kind::None).empty());
    EXPECT_EQ(container.GetRecipe("odd"), nullptr) << "an unknown craft type is skipped";
    EXPECT_EQ(container.GetRecipe(""), nullptr);
    Category* found = nullptr;
    EXPECT_EQ(container.GetRecipe("a1", &found)->Id, "a1");
    EXPECT_EQ(found->Id, "A");
    EXPECT_EQ(container.GetBlueprintOfEntityType(42), container.GetBlueprint("hut"));
    EXPECT_TRUE(container.GetBlueprint("hut")->IsShowCraftMode);
    EXPECT_EQ(container.GetRecipe("b2")->ClassName(), "RecipeModify");
}

TEST(RecipeContainer, GivesTheBaseSlotItsKind) {
    struct Case {
        CraftType Type;
        bool Deducts;
        std::string SlotId;
        RecipeSlot::Type Expected;
    };
    // The id must be exactly base, in lower case, for a slot to be a base. Reform then gives
    // ReformBase even with the deduct flag set; for Craft that flag decides between ModifyBase and
    // General.
    const Case cases[] = {
        {CraftType::Reform, true, "base", RecipeSlot::Type::ReformBase},
        {CraftType::Craft, true, "base", RecipeSlot::Type::ModifyBase},
        {CraftType::Craft, false, "base", RecipeSlot::Type::General},
        {CraftType::Craft, true, "Base", RecipeSlot::Type::General},
    };
    for (const Case& test : cases) {
        OrderedMap<std::string, Yaml::Recipe> recipes;
        recipes["r"] = Row("c", test.Type);
        recipes["r"].deduct_modifiable_count = test.Deducts;
        recipes["r"].slots = {Slot(test.SlotId)};
        RecipeContainer container;
        container.InitRecipes(recipes);
        EXPECT_EQ(container.GetRecipe("r")->Slots.at(0).SlotType, test.Expected) << test.SlotId;
    }
}

TEST(RecipeContainer, AppliesTheServersListsAndBadges) {
    OrderedMap<std::string, Yaml::Recipe> recipes;
    recipes["rope"] = Row("material");
    recipes["fabric"] = Row("material");
    RecipeContainer container;
    container.InitRecipes(recipes);
    container.InitNotifications();

    // An id without a recipe, such as no_such, is passed over, and rope is still unlocked.
    const std::vector<std::string> available{"rope", "no_such"};
    const std::vector<std::string> fresh{"rope", "fabric"};
    container.SetAvailableList(&available, &fresh, Kind::Crafting);
    EXPECT_TRUE(container.GetRecipe("rope")->Available);
    EXPECT_FALSE(container.GetRecipe("fabric")->Available);
    EXPECT_EQ(container.GetNotification()->Count(), 1) << "only an unlocked entry is marked new";

    // Cleared on the category, read on the container: the total follows the badges beneath it.
    container.Categories()[0]->ClearNotification();
    EXPECT_EQ(container.GetNotification()->Count(), 0);

    const std::vector<std::string> liked{"fabric"};
    container.SetLikeList(&liked, Kind::Crafting);
    EXPECT_TRUE(container.GetRecipe("fabric")->Like);
    // A null list counts as an empty one: it clears the flags instead of leaving them as they
    // were.
    container.SetLikeList(nullptr, Kind::Crafting);
    EXPECT_FALSE(container.GetRecipe("fabric")->Like);
    container.SetAvailableList(nullptr, nullptr, Kind::Crafting);
    EXPECT_FALSE(container.GetRecipe("rope")->Available);
}

TEST(RecipeContainer, FollowsRequiredRecipesAndFailsOnALoop) {
    OrderedMap<std::string, Yaml::Recipe> recipes;
    recipes["rope"] = Row("m");
    recipes["fabric"] = Row("m", CraftType::Craft, "rope");
    recipes["sail"] = Row("m", CraftType::Craft, "fabric");
    recipes["locked"] = Row("m", CraftType::Craft, "gone");
    // egg and hen require each other and self requires itself, so a walk without a loop check
    // would not end.
    recipes["egg"] = Row("m", CraftType::Craft, "hen");
    recipes["hen"] = Row("m", CraftType::Craft, "egg");
    recipes["self"] = Row("m", CraftType::Craft, "self");
    RecipeContainer container;
    container.InitRecipes(recipes);
    // With all of them unlocked, a failure below can come only from the chain: gone has no recipe,
    // and the loops lead to no recipe that is free of a requirement.
    const std::vector<std::string> all{"rope", "fabric", "sail", "locked", "egg", "hen", "self"};
    container.SetAvailableList(&all, nullptr, Kind::Crafting);
    const auto find = [&](std::string_view id) -> const Recipe* { return container.GetRecipe(id); };

    EXPECT_TRUE(container.GetRecipe("sail")->HasRequiredRecipe(find));
    EXPECT_FALSE(container.GetRecipe("locked")->HasRequiredRecipe(find));
    EXPECT_FALSE(container.GetRecipe("egg")->HasRequiredRecipe(find));
    EXPECT_FALSE(container.GetRecipe("self")->HasRequiredRecipe(find));

    // This list replaces the former one, so rope is locked again. sail leads to fabric, which is
    // unlocked, and on to rope, which is not: the whole chain counts, not just the next link.
    const std::vector<std::string> some{"sail", "fabric"};
    container.SetAvailableList(&some, nullptr, Kind::Crafting);
    EXPECT_FALSE(container.GetRecipe("sail")->HasRequiredRecipe(find)) << "rope is locked";
}

class Workbenches : public testing::Test {
protected:
    // A structure keeps only the tags that the tag table knows.
    static void SetUpTestSuite() { Yaml::Util::Loader::Load(); }
};

TEST_F(Workbenches, OneServesWhileItHoldsTheTagAtItsLevelAndIsNotBroken) {
    Yaml::Recipe row = Row("m");
    row.workbench_tags["workbench"] = 2;
    OrderedMap<std::string, Yaml::Recipe> recipes;
    recipes["fabric"] = row;
    recipes["rope"] = Row("m");
    RecipeContainer container;
    container.InitRecipes(recipes);
    const Recipe& fabric = *container.GetRecipe("fabric");
    const Recipe& rope = *container.GetRecipe("rope");

    auto* bench = Node::Create("bench")->Add<Artifact>();
    EXPECT_TRUE(rope.IsValidWorkbench(bench) && rope.IsValidWorkbench(nullptr)) << "no workbench needed";
    EXPECT_FALSE(fabric.IsValidWorkbench(nullptr));
    EXPECT_FALSE(fabric.IsValidWorkbench(bench)) << "no tag";
    bench->SetTagList({{"workbench", 1}});
    EXPECT_FALSE(fabric.IsValidWorkbench(bench)) << "the tag below the level asked";
    // The recipe asks for level 2 and the tag has exactly 2, which is enough. The 3 belongs to
    // another tag and is of no account.
    bench->SetTagList({{"bench", 3}, {"workbench", 2}});
    // A structure that wears no durability, as the local server builds them, cannot be broken.
    EXPECT_TRUE(fabric.IsValidWorkbench(bench));
    Messages::ArtifactState state;
    state.Durability = Gauge::Constant(100, 0, 100);
    bench->SetArtifactState(state, 0);
    EXPECT_TRUE(fabric.IsValidWorkbench(bench));
    // Only the last figure differs from the gauge above, 0 instead of 100, and it alone turns the
    // workbench down.
    state.Durability = Gauge::Constant(100, 0, 0);
    bench->SetArtifactState(state, 0);
    EXPECT_FALSE(fabric.IsValidWorkbench(bench)) << "broken, though its tags fit";
}

} // namespace
} // namespace Tarvish::Crafting
