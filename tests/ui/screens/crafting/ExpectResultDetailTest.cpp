#include "ui/screens/crafting/ExpectResultDetailWidget.h"

#include "data/util/Loader.h"
#include "engine/scene/Node.h"
#include "net/messages/crafting/Crafting.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/crafting/CraftGroupBase.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Detail = ExpectResultDetailWidget;

std::vector<std::string> Ids(const std::vector<Detail::ExpectTag>& tags) {
    std::vector<std::string> ids;
    for (const auto& tag : tags) ids.push_back(tag.IsUnreveal() ? "???" : tag.Id);
    return ids;
}

TEST(ExpectResultDetail, SortsUnrevealedFirstThenUnknownIdsThenByGradeAndName) {
    Yaml::Util::Loader::Load();
    // sharp is of grade 3, sturdy of 2, heavy of 0; "zz" and "aa" are in no table.
    std::vector<Detail::ExpectTag> tags{{"sturdy", 1}, {"zz", 1}, {"", 0}, {"heavy", 2}, {"sharp", 1}, {"aa", 1}};
    Detail::SortExpectTags(tags);
    EXPECT_THAT(Ids(tags), testing::ElementsAre("???", "aa", "zz", "sharp", "sturdy", "heavy"));
}

TEST(ExpectResultDetail, ChipsWrapOntoNewRowsAndAWideOneTakesARowOfItsOwn) {
    std::vector<std::pair<float, float>> corners;
    // Two half-width chips share a row: (W - 42) / 2 each in a row of W - 32.
    const float row = 300;
    const float half = (row - 10) / 2;
    EXPECT_EQ(Detail::LayoutChips({half, half}, 32, row, corners), 32);
    EXPECT_THAT(corners, testing::ElementsAre(std::pair{0.0f, 0.0f}, std::pair{half + 10, 0.0f}));
    // A third goes below, 10 plus one chip height lower.
    const float third = (row - 20) / 2;
    EXPECT_EQ(Detail::LayoutChips({third, third, third}, 32, row, corners), 74);
    EXPECT_EQ(corners.back(), (std::pair{0.0f, 42.0f}));
    // A chip wider than the row still starts the row it is on.
    EXPECT_EQ(Detail::LayoutChips({400, 50}, 32, row, corners), 74);
    EXPECT_THAT(corners, testing::ElementsAre(std::pair{0.0f, 0.0f}, std::pair{0.0f, 42.0f}));
    EXPECT_EQ(Detail::LayoutChips({}, 32, row, corners), 0);
}

TEST(ExpectResultDetail, AnItemThatNeverWearsShowsNoDurabilityButItsModifications) {
    Yaml::Util::Loader::Load();
    Display display;
    StartScreens({"crafting/", "inventory/item_icon"});
    auto* screen = UIManager::FindScript<CraftGroupBase>();
    ASSERT_NE(screen, nullptr);
    auto* detail = screen->GetNode()->GetInChildren<Detail>(Inactive::Include);
    ASSERT_NE(detail, nullptr);
    Node& text = *detail->GetNode()->Find("View/Durability/Text");
    Node& icon = *detail->GetNode()->Find("View/Durability/Icon");
    Node& modifications = *detail->GetNode()->Find("View/Durability/Modifiable");
    Node& caption = *detail->GetNode()->Find("View/Durability/Caption");

    // A rope's estimate: no maximum, where a spent item would read a red "0/0".
    Messages::CraftEstimation estimation{.PrototypeId = "rope", .Level = 1, .ModifiableCount = 2};
    detail->SetEstimation(&estimation, nullptr, true, false);
    EXPECT_FALSE(text.IsActiveSelf());
    EXPECT_FALSE(icon.IsActiveSelf());
    EXPECT_EQ(detail->DurabilityText(), "");
    EXPECT_TRUE(modifications.IsActiveSelf());
    EXPECT_TRUE(caption.IsActiveSelf()) << "the count is named where no durability stands beside it";

    // An axe's wears, and one that is spent still shows its maximum.
    estimation.Durability = {40, 50};
    detail->SetEstimation(&estimation, nullptr, true, false);
    EXPECT_TRUE(text.IsActiveSelf());
    EXPECT_TRUE(icon.IsActiveSelf());
    EXPECT_EQ(detail->DurabilityText(), "40/50");
    EXPECT_FALSE(caption.IsActiveSelf()) << "the durability takes the row's left";
    estimation.Durability = {0, 50};
    detail->SetEstimation(&estimation, nullptr, true, false);
    EXPECT_THAT(detail->DurabilityText(), testing::HasSubstr("/50"));

    // Before any estimate the row asks.
    detail->SetEstimation(static_cast<const Messages::CraftEstimation*>(nullptr), nullptr, false, false);
    EXPECT_EQ(detail->DurabilityText(), "?");
}

} // namespace
} // namespace Tarvish::Testing
