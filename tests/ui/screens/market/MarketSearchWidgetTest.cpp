#include "ui/screens/market/MarketSearchWidget.h"
#include "core/text/LocalizeSystem.h"
#include "engine/templates/Templates.h"
#include "logic/items/TagFilter.h"
#include "logic/market/SearchOption.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

Box2 BoxOf(Node& list, const char* row) {
    return list.Find(row)->Get<UIRect>()->BoxIn(&list);
}

// Tags enough for several rows of chips: the tags' row grows to hold them all, the rows under it move down, and the
// panel's content, now taller than the panel, scrolls.
TEST(MarketSearchWidget, RowsStackWithTheirChipsAndScrollWhenTallerThanThePanel) {
    // The chips are as wide as their English names.
    LocalizeSystem::SetLocale("en_US");
    Node& panel = *Templates::Instantiate("ui/market/search_panel");
    auto* search = panel.Get<MarketSearchWidget>();
    ASSERT_TRUE(search);
    Logic::Market::SearchOption option;
    for (const char* tag : {"wood", "stone", "capturable", "pioneering_material", "axe", "cloth", "eatable", "hammer",
                            "bone", "clay", "fiber", "chair", "bed"})
        option.Tags.Add(std::make_shared<SingularTagFilter>(tag, 1));
    search->Open(&option);

    Node& list = *panel.Find("Box/Body/View/List");
    EXPECT_FALSE(list.Find("History")->IsActiveSelf()) << "no history yet";
    const Box2 text = BoxOf(list, "Text");
    const Box2 tags = BoxOf(list, "Tags");
    EXPECT_NEAR(text.Min.y - tags.Max.y, 12, 1) << "the tags' row right under the name's, where the history would be";
    int chips = 0;
    for (Node* chip : list.Find("Tags/Chips/Flow")->Children()) {
        if (!chip->IsActiveSelf() || chip->Name == "Chip") continue;
        ++chips;
        const Box2 box = chip->Get<UIWidget>()->BoxIn(&list);
        EXPECT_GE(box.Min.y, tags.Min.y - 1) << chip->Name << " below the bottom of the tags' row";
        EXPECT_LE(box.Max.y, tags.Max.y + 1) << chip->Name;
    }
    EXPECT_EQ(chips, 13);
    EXPECT_GT(tags.Size().y, 3 * 40) << "more than three rows of chips";
    EXPECT_NEAR(tags.Min.y - BoxOf(list, "Price").Max.y, 12, 1) << "the price's row follows the tags' row";
    EXPECT_NEAR(BoxOf(list, "Price").Min.y - BoxOf(list, "Level").Max.y, 12, 1);

    auto* scroll = panel.Find("Box/Body")->Get<QWidgetScrollView>();
    EXPECT_NEAR(scroll->ContentsLength(), list.Get<UIRect>()->GetHeight(), 1);
    EXPECT_GT(scroll->ContentsLength(), scroll->ViewLength()) << "the rows run on below the panel";
    EXPECT_GT(scroll->MaxOffset(), 0) << "and can be scrolled to";
}

} // namespace
} // namespace Tarvish
