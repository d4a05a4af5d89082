/*
 * Checks how the recipe list filters, orders and names its sub-lists, using entries built by hand
 * with no tables or screens. Matching returns pointers to the entries in their given order,
 * sorting rearranges the pairs of key and list in place, and the last test covers the key and
 * title under which an entry is filed.
 */
#include "ui/screens/crafting/RecipeListData.h"

#include "logic/building/Blueprint.h"
#include "logic/crafting/Recipe.h"

#include <gmock/gmock.h>

namespace Tarvish::RecipeList {
namespace {

using testing::ElementsAre;

std::vector<std::string> Names(const std::vector<Crafting::CategoryItem*>& items) {
    std::vector<std::string> names;
    for (const auto* item : items) names.push_back(item->Name);
    return names;
}

TEST(RecipeListData, ASearchShowsLikedEntriesOnlyUnderTheFavouritesOfTheWholeCatalogue) {
    Crafting::RecipeCraft rope, ropeLadder, plank;
    rope.Name = "Rope";
    ropeLadder.Name = "Rope ladder";
    ropeLadder.Like = true;
    plank.Name = "Plank";
    // This list and the category below hold the same three entries, so any difference in their
    // results comes from the flag for the whole catalogue.
    const SubList own{.InEntireCategory = true, .Items = {&rope, &ropeLadder, &plank}};
    const SubList favourites{.IsFavorites = true, .InEntireCategory = true, .Items = {&ropeLadder}};
    const SubList category{.Items = {&rope, &ropeLadder, &plank}};

    EXPECT_THAT(Names(MatchingItems(own, "")), ElementsAre("Rope", "Rope ladder", "Plank"));
    // Case is ignored. The ladder matches too, but it is liked and is left to the favourites.
    EXPECT_THAT(Names(MatchingItems(own, "rOPE")), ElementsAre("Rope"));
    EXPECT_THAT(Names(MatchingItems(favourites, "rope")), ElementsAre("Rope ladder"));
    EXPECT_THAT(Names(MatchingItems(category, "rope")), ElementsAre("Rope", "Rope ladder"));
}

// As text "10" precedes "9", and "textile" precedes "Wood" only if case is ignored. An underscore
// sorts after digits in ASCII, so the favourites lead by their flag, not their key.
TEST(RecipeListData, SortsFavouritesFirstThenKeysAsText) {
    Pairs pairs;
    for (const char* key : {"9", "_favorite", "10", "Wood", "textile"}) {
        pairs.emplace_back(key, std::make_shared<SubList>(SubList{.IsFavorites = std::string(key) == "_favorite"}));
    }
    SortPairs(pairs);
    std::vector<std::string> keys;
    for (const auto& [key, list] : pairs) keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("_favorite", "10", "9", "textile", "Wood"));
}

// The natural list goes in first and the favourites third, so the sort has to move both.
TEST(RecipeListData, NaturalObjectsComeAfterTheStructures) {
    Pairs pairs;
    for (const char* key : {"natural", "board", "_favorite", "house"}) {
        const std::string name = key;
        pairs.emplace_back(key, std::make_shared<SubList>(
                                    SubList{.IsFavorites = name == "_favorite", .IsNatural = name == "natural"}));
    }
    SortPairs(pairs);
    std::vector<std::string> keys;
    for (const auto& [key, list] : pairs) keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("_favorite", "board", "house", "natural"));
}

// A structure's numbered sub-category keeps its number as the key and has no title; an entry with neither a
// sub-category nor a category is titled as unknown; a recipe falls back on its category.
TEST(RecipeListData, ANumberedSubCategoryFormsAnUntitledListUnderItsNumber) {
    Building::Blueprint numbered, natural;
    numbered.SubCategory = "30";
    numbered.Category = "house";
    natural.SubCategory = "120";
    natural.Category = "natural";
    natural.IsNatural = true;
    Crafting::RecipeCraft plain, bare;
    plain.Category = "tool";
    // The number wins over the category "house", which is not used as a title either.
    EXPECT_EQ(SubListKeyAndTitle(numbered), std::make_pair(std::string("30"), std::string()));
    // This one has a number too, but a natural object is filed under its category.
    EXPECT_EQ(SubListKeyAndTitle(natural).first, "natural");
    EXPECT_EQ(SubListKeyAndTitle(plain).first, "tool");
    // The key stays empty; only the title says unknown.
    EXPECT_EQ(SubListKeyAndTitle(bare), std::make_pair(std::string(), std::string("알수없음")));
}

} // namespace
} // namespace Tarvish::RecipeList
