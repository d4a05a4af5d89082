/*
 * Checks the text that tells where a slot's item comes from, using source records built by hand.
 * The tables and the recipe catalogue must be loaded first, because the expected names are read
 * from that catalogue.
 */
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "ui/screens/crafting/slots/SlotInfoPopup.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {

using Source = Shared::Item::SourceDescription;

TEST(SlotSourceItem, SaysWhereEachKindOfSourceComesFromAndLeavesUnknownIdsAsTheyAre) {
    Yaml::Util::Loader::Load();
    RecipeSystem::Instance()->BuildCatalogue();
    const std::string rope = RecipeSystem::GetRecipe("rope")->Name, plank = RecipeSystem::GetRecipe("plank")->Name;

    const auto text = [](Yaml::SlotSourceInfo source) { return SlotSourceItem::InfoText(source, 5); };
    // The link carries the id before the name, while the sentence around it shows the name alone.
    EXPECT_EQ(text({.type = Source::Craft, .recipe_id = "rope"}),
              L10N::T::_("<ref>ui://Recipe/Crafting/{1},{0}</ref>{0:-으로} 제작합니다.", rope, "rope"));
    const auto both = text({.type = Source::Craft, .recipe_id = "rope", .recipe_id2 = "plank"});
    ASSERT_TRUE(both);
    EXPECT_NE(both->find("ui://Recipe/Crafting/rope," + rope), std::string::npos);
    EXPECT_NE(both->find("ui://Recipe/Crafting/plank," + plank), std::string::npos);
    const auto unknown =
        text({.type = Source::Collect, .collectible_id = "no-such-place", .generator_id = "no-such-thing"});
    ASSERT_TRUE(unknown);
    EXPECT_NE(unknown->find("no-such-place"), std::string::npos);
    EXPECT_NE(unknown->find("no-such-thing"), std::string::npos);
    // The recipe id is a real one here, so it is the kind of source that leaves the result empty.
    EXPECT_FALSE(text({.type = Source::Invalid, .recipe_id = "rope"}));
}

} // namespace Tarvish::Testing
