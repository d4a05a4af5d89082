/*
 * Fills a slot-indexed set of add-ons in two ways, from a display record of model and type pairs
 * and by placing item-backed add-ons slot by slot, then checks how tags decide a type and how a
 * type decides angle and wall postfix. Two small builders make the tagged items and the add-ons to
 * place. Each test starts from its own local objects, while the steps inside a test build on the
 * slots that earlier steps left.
 */
#include "actors/structures/modular/ModularAddons.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using Shared::Etc::Direction;

Messages::Item Tagged(std::string id, std::vector<std::string> tags) {
    Messages::Item item;
    item.Id = std::move(id);
    for (std::string& tag : tags) item.Tags.push_back({.Id = std::move(tag)});
    return item;
}

ModularAddon Placed(std::string type, std::string id) {
    return {.ModelKey = type + "_model", .Type = type, .Item = Tagged(std::move(id), {type})};
}

TEST(ModularAddons, ADisplayRecordGivesAddOnsWithoutItems) {
    OrderedMap<int, std::pair<std::string, std::string>> display;
    display[7] = {"deco_lamp", "wall_deco"};
    ModularAddons addons;
    addons.Set(&display);
    ASSERT_EQ(addons.All().size(), 1u);
    EXPECT_EQ(addons.Get(7)->ModelKey, "deco_lamp");
    EXPECT_EQ(addons.Get(7)->Type, "wall_deco");
    EXPECT_FALSE(addons.Get(7)->Item);
    // The record names no items, so there is nothing to send back.
    EXPECT_FALSE(addons.GetAddonIds());
    // A null record empties the set; slot 7 from the record before does not linger.
    addons.Set(static_cast<const decltype(display)*>(nullptr));
    EXPECT_TRUE(addons.All().empty());
}

TEST(ModularAddons, PlacingReplacesInItsSlotAndMovingSwaps) {
    ModularAddons addons;
    EXPECT_FALSE(addons.Set(7, Placed("door", "d1")));
    const std::optional<ModularAddon> replaced = addons.Set(7, Placed("window", "w1"));
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->Type, "door");
    ASSERT_EQ(addons.All().size(), 1u);
    EXPECT_EQ(addons.Get(7)->Type, "window");
    EXPECT_EQ(addons.Get(7)->Index, 7);

    addons.Set(3, Placed("door", "d1"));
    // Slot 7 holds the window w1 and slot 3 the door d1. Both are occupied, so they trade places,
    // and the items travel along, as the ids show below.
    addons.Move(7, 3);
    EXPECT_EQ(addons.Get(3)->Type, "window");
    EXPECT_EQ(addons.Get(7)->Type, "door");
    // From an empty slot nothing moves.
    addons.Move(4, 3);
    EXPECT_EQ(addons.Get(3)->Type, "window");
    EXPECT_FALSE(addons.Get(4));

    const auto ids = addons.GetAddonIds();
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->at(3), "w1");
    EXPECT_EQ(ids->at(7), "d1");
    addons.Remove(3);
    // The index is a place among the occupied slots, not a slot number: with 3 gone, slot 7 comes
    // first at 0.
    EXPECT_EQ(addons.IndexOf(3), -1);
    EXPECT_EQ(addons.IndexOf(7), 0);
}

TEST(ModularAddons, TypesComeFromTagsAndTurnByTheirKind) {
    // Both tags name a type, and window wins although door is listed first.
    EXPECT_EQ(ModularAddon::GetAddOnType(Tagged("a", {"door", "window"})), "window");
    EXPECT_EQ(ModularAddon::GetAddOnType(Tagged("b", {"empty_door"})), "empty_door");
    EXPECT_FALSE(ModularAddon::GetAddOnType(Tagged("c", {"wood"})));

    const ModularAddon deco{.Type = "wall_deco"}, door{.Type = "door"}, empty{.Type = "empty_door"};
    // A decoration faces out of the wall: on the far edges as on the near ones.
    EXPECT_EQ(deco.GetAngle(Direction::NorthWest), deco.GetAngle(Direction::SouthEast));
    EXPECT_EQ(deco.GetAngle(Direction::NorthWest).y, -90);
    EXPECT_EQ(door.GetAngle(Direction::NorthWest).y, 90);
    EXPECT_EQ(door.GetWallPostfix(), "door");
    EXPECT_EQ(empty.GetWallPostfix(), "");
    EXPECT_TRUE(empty.NeedInnerShadow());
    EXPECT_TRUE(empty.IsEmptyDoor());
    EXPECT_FALSE(deco.NeedInnerShadow());
}

} // namespace
} // namespace Tarvish
