/*
 * Checks how the menu for drawing a liquid is built from what the player carries. The liquid's id
 * goes in through the interaction system's current menu, the containers through the shared player
 * inventory, and the result comes out in the system's menu list. The same list is read after each
 * call, which shows when it is replaced and when it is left alone.
 */
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/items/Items.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/screens/interaction/InteractionGroup.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace Testing;
using Interaction = InteractionData::Interaction;

// Puts the item straight into the inventory that the menu is built from. A durability of 0 makes
// it a broken one; the level of 2 is the item's own, apart from the level of its tags.
std::shared_ptr<ItemData> Held(std::string id, std::vector<Messages::Tag> tags, float durability = 10) {
    auto item = std::make_shared<ItemData>(Messages::Item{.Id = std::move(id),
                                                          .Name = "통",
                                                          .Prototype = "bucket",
                                                          .Level = 2,
                                                          .Durability = Gauge::Constant(10, 0, durability),
                                                          .Tags = std::move(tags)});
    InventorySystem::Instance()->PlayerInventory().Items.push_back(item);
    return item;
}

TEST(DrawContainer, ChoosingWhereToDrawListsEachUsableContainerOnce) {
    Display display;
    GameManager::Instance();
    display.Skip(0.1);
    Yaml::Util::Loader::Load();
    StartScreens({"interaction/"});
    Held("pail", {{.Id = "container", .Level = 1}});
    Held("broken-pail", {{.Id = "container", .Level = 1}}, 0);
    Held("log", {{.Id = "wood", .Level = 1}});
    InteractionSystem::CurrentMenu = InteractionMenuData(Interaction::SelectDrawContainer);
    // The id must be set before the call, because it decides which draw action the entries get.
    InteractionSystem::CurrentMenu.Id = "water";

    InteractionGroup::SelectDrawContainer();
    const InteractionMenuList& list = InteractionSystem::Instance()->MenuList();
    ASSERT_EQ(list.Count(), 1) << "a broken container and what is no container are left out";
    EXPECT_EQ(list[0].Action, Interaction::DrawWater);
    EXPECT_EQ(list[0].Id, "pail");
    EXPECT_EQ(list[0].Name(), "통\n" + L10N::T::_("{0:lv:}", 2)) << "the level on a line of its own";

    // Lava, where the player stands in it, goes into the same containers by its own action.
    InteractionSystem::CurrentMenu.Id = "lava";
    InteractionGroup::SelectDrawContainer();
    // Still one entry, now for lava: the second call replaced the water entry instead of adding to
    // it.
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0].Action, Interaction::DrawLava);
    EXPECT_EQ(list[0].Id, "pail");

    // A liquid that the constants do not know offers nothing.
    InteractionSystem::CurrentMenu.Id = "honey";
    InteractionGroup::SelectDrawContainer();
    EXPECT_EQ(InteractionSystem::Instance()->MenuList().Count(), 1) << "the list stays as it was";
}

} // namespace
} // namespace Tarvish
