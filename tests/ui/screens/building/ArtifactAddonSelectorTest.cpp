/*
 * Checks the strip that offers the bag's add-ons page by page, in an interface built from the
 * markup below. The Selector helper fills the shared inventory before it makes the interface and
 * resets the list, so a strip test starts from known contents. The tests then turn pages or place
 * and remove add-ons, and read the outcome as the ids on the current page. Making an add-on from
 * an item needs no interface and is tested on its own.
 */
#include "ui/screens/building/ArtifactAddonSelector.h"

#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "support/toolkit/Interface.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;

/// A strip 400 wide with entries 60 wide: six entries a page, 8 apart.
constexpr std::string_view Strip = R"(
<Node name="Strip" size="480 100">
  <ArtifactAddonSelector addon-items="Items/Entry" next-button="Next" prev-button="Prev" no-data="NoData"/>
  <Node name="Items" size="400 60" anchor="center">
    <Node name="Entry" size="60" collider="true"/>
  </Node>
  <Node name="Prev" size="20" anchor="left" collider="true"><SelectableWidget/></Node>
  <Node name="Next" size="20" anchor="right" collider="true"><SelectableWidget/></Node>
  <Node name="NoData" size="20"/>
</Node>)";

// The group "add_on" is what lets the strip take the item, and the tag's name becomes the add-on's
// type.
std::shared_ptr<ItemData> AddOn(std::string id, std::string tag = "door") {
    auto item = std::make_shared<ItemData>();
    item->Id = std::move(id);
    TagData type(tag, 1);
    type.Group = "add_on";
    item->SetTags({type});
    return item;
}

std::vector<std::string> Ids(const std::vector<std::shared_ptr<ItemData>>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item->Id);
    return ids;
}

struct Selector {
    ArtifactAddonSelector* selector;

    // The inventory is shared by all tests, hence the clearing. The rope has no tags and must
    // never turn up in the strip.
    explicit Selector(int bagItems) {
        auto& bag = InventorySystem::Instance()->PlayerInventory().Items;
        bag.clear();
        for (int index = 0; index < bagItems; ++index) bag.push_back(AddOn("bag" + std::to_string(index)));
        auto plain = std::make_shared<ItemData>();
        plain->Id = "rope";
        bag.push_back(plain);
        MakeInterface(Strip);
        selector = &Named<ArtifactAddonSelector>("Strip");
        selector->ResetAddonList();
    }
};

// Six entries fill the width exactly: 6 x 60 plus 5 gaps of 8 is 400. Eight add-ons therefore make
// a page of six and a page of two, whose index is 1.
TEST(ArtifactAddonSelector, PagesHoldWhatFitsAcrossAndSpanIt) {
    Selector strip(8);
    EXPECT_EQ(strip.selector->PageItemCount(), 6);
    EXPECT_THAT(Ids(strip.selector->CurrentPage()),
                testing::ElementsAre("bag0", "bag1", "bag2", "bag3", "bag4", "bag5"))
        << "the bag's add-ons only";
    EXPECT_TRUE(Named("Next").IsActive());
    EXPECT_FALSE(Named("Prev").IsActive());
    // The distance between two neighbours' positions less one entry's width.
    const float gap = Named("Entry_1").LocalPosition().x - Named("Entry_0").LocalPosition().x - 60;
    EXPECT_NEAR(gap, 8, 0.01);
    strip.selector->ShowAddonItemPage(5);
    EXPECT_EQ(strip.selector->CurrentPageIndex(), 1) << "clamped to the last page";
    EXPECT_THAT(Ids(strip.selector->CurrentPage()), testing::ElementsAre("bag6", "bag7"));
}

TEST(ArtifactAddonSelector, PlacedItemsLeaveAndReturnToTheirPlace) {
    Selector strip(3);
    strip.selector->PlacedAddon("bag1");
    EXPECT_THAT(Ids(strip.selector->CurrentPage()), testing::ElementsAre("bag0", "bag2"));

    Messages::Item fromBuilding{.Id = "old_door"};
    // The building's item is returned first on purpose: it still has to end up behind bag1, so the
    // order can't come from the order of the calls.
    strip.selector->RemovedAddon(fromBuilding);
    strip.selector->RemovedAddon({.Id = "bag1"});
    EXPECT_THAT(Ids(strip.selector->CurrentPage()), testing::ElementsAre("bag0", "bag1", "bag2", "old_door"))
        << "one placed from the bag comes back among the bag's, one from the building after them";

    strip.selector->PlacedAddon("old_door");
    // An id that the strip doesn't hold must change nothing.
    strip.selector->PlacedAddon("stranger");
    EXPECT_THAT(Ids(strip.selector->CurrentPage()), testing::ElementsAre("bag0", "bag1", "bag2"));
    EXPECT_FALSE(Named("NoData").IsActive());
}

TEST(ArtifactAddonSelector, MakesAnAddonOfTheItemsTypeAndModel) {
    const auto window = AddOn("w", "window");
    const ModularAddon addon = ArtifactAddonSelector::MakeAddon(*window);
    // An add-on made from an item has no place yet, which the index -1 stands for.
    EXPECT_EQ(addon.Index, -1);
    EXPECT_EQ(addon.Type, "window");
    ASSERT_TRUE(addon.Item.has_value());
    EXPECT_EQ(addon.Item->Id, "w");
}

} // namespace
} // namespace Tarvish
