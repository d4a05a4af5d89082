/*
 * Checks the helpers that order, describe and store items. The sorting tests pass lists to
 * ItemUtil::SortItems and compare the resulting ids, using items that differ in few fields, so
 * that a changed order points to the rule behind it. The other tests cover the choice of a model,
 * the texts for durability and quality, and how an Inventory judges its room, orders its items and
 * resets.
 */
#include "logic/items/ItemUtil.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "logic/inventory/Inventory.h"
#include "logic/items/ItemData.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using Messages::Item;
using testing::ElementsAre;

class ItemOrders : public testing::Test {
protected:
    static void SetUpTestSuite() { Yaml::Util::Loader::Load(); }

    static std::shared_ptr<ItemData> Make(Item record) { return std::make_shared<ItemData>(record); }

    // Takes the list by value, so sorting leaves the caller's list as it was.
    static std::vector<std::string> Sorted(ItemUtil::ItemList items, ItemUtil::SortOption option,
                                           bool descending = false) {
        ItemUtil::SortItems(&items, option, descending);
        return ItemUtil::ItemsToIds(items);
    }
};

TEST_F(ItemOrders, PutWhatIsAtHandFirst) {
    const double now = Gauge::CurrentTime();
    const auto worn = Make({.Id = "worn"});
    worn->IsEquipments = true;
    const auto locked = Make({.Id = "locked"});
    locked->SafeLevel = SafeLevel::Locked;
    const auto broken = Make({.Id = "broken", .Durability = Gauge::Constant(10, 0, 0)});
    const auto unstable = Make({.Id = "unstable", .Unstable = true});
    const auto plain = Make({.Id = "plain"});
    // Each item but plain has a single trait set, so the result ranks the traits themselves:
    // unstable leads, plain follows, then come broken, locked and worn.
    EXPECT_THAT(Sorted({worn, locked, broken, plain, unstable}, ItemUtil::SortOption::Default),
                ElementsAre("unstable", "plain", "broken", "locked", "worn"));

    // Of one kind: the modified first, then the sturdier.
    const auto modified = Make({.Id = "m", .Prototype = "clothes_farmer", .Level = 1, .ModifiedCount = 2});
    const auto worn30 = Make({.Id = "a",
                              .Prototype = "clothes_farmer",
                              .Level = 1,
                              .Durability = Gauge(100, 0, {{.Time = now, .Value = 30}})});
    const auto worn70 = Make({.Id = "b",
                              .Prototype = "clothes_farmer",
                              .Level = 1,
                              .Durability = Gauge(100, 0, {{.Time = now, .Value = 70}})});
    EXPECT_THAT(Sorted({worn30, worn70, modified}, ItemUtil::SortOption::Default), ElementsAre("m", "b", "a"));

    // By weight, heaviest first, ties by id.
    const auto big = Make({.Id = "c", .Size = 4});
    const auto small1 = Make({.Id = "e", .Size = 1});
    const auto small2 = Make({.Id = "d", .Size = 1});
    // The descending flag turns the tie-break round as well: at equal size 1, e comes before d.
    EXPECT_THAT(Sorted({small1, big, small2}, ItemUtil::SortOption::Weight, true), ElementsAre("c", "e", "d"));
    // 9 is no sort option, and the answer is null rather than some default order.
    EXPECT_EQ(ItemUtil::GetItemComparison(static_cast<ItemUtil::SortOption>(9)), nullptr);
}

// Kinds outside the ranked three come first, by name; then accessories, clothes, and tools last. An item of no kind
// comes before all.
TEST_F(ItemOrders, RankTheKindsOfItemsWithToolsLast) {
    const auto of = [](std::string id, std::string prototype) {
        return Make({.Id = std::move(id), .Prototype = std::move(prototype), .Level = 1});
    };
    EXPECT_THAT(Sorted({of("axe", "axe_stone"), of("coat", "clothes_student"), of("hat", "hat_straw"),
                        of("seed", "seed_corn"), of("log", "log"), Make({.Id = "none"})},
                       ItemUtil::SortOption::Default),
                ElementsAre("none", "log", "seed", "hat", "coat", "axe"));
}

TEST_F(ItemOrders, TellModelsAndTexts) {
    const auto withStrs = [](OrderedMap<std::string, std::string> strs) {
        return ItemData(Item{.Id = "1", .Performance = {{.Id = "p", .Strs = std::move(strs)}}});
    };
    const ItemData fists = withStrs({{"weapon_framework", "BAREHAND"}, {"model", "fist"}});
    // BAREHAND takes precedence over the model entry, so fist is not returned.
    EXPECT_EQ(ItemUtil::GetModel(&fists, true), "");
    const ItemData coat = withStrs({{"male_model", ""}, {"female_model", "coat_f"}, {"model", "coat"}});
    // The flag chooses between male_model and female_model: true ends up at the shared coat, false
    // takes coat_f.
    EXPECT_EQ(ItemUtil::GetModel(&coat, true), "coat");
    EXPECT_EQ(ItemUtil::GetModel(&coat, false), "coat_f");
    const ItemData none = withStrs({{"model", "none"}});
    const ItemData bare = withStrs({});
    // The word none stands for no model at all and gives nullopt, as a null item does.
    EXPECT_EQ(ItemUtil::GetModel(&none, true), std::nullopt);
    EXPECT_EQ(ItemUtil::GetModel(nullptr, true), std::nullopt);
    EXPECT_FALSE(ItemUtil::HasPreview(&bare));
    EXPECT_TRUE(ItemUtil::HasPreview(&coat));

    EXPECT_EQ(ItemUtil::LocalizedDurability(0, 100), "[c][A13A2B]0[-][/c]/100");
    // 12.34 is cut to one decimal, while the whole number 100 shows none.
    EXPECT_EQ(ItemUtil::LocalizedDurability(12.34f, 100), "12.3/100");

    const Item raised{.Id = "1", .Tags = {{"sharp", 3}, {"wood", 1}}, .TagModifications = {{"sharp", 1}, {"wood", 1}}};
    // Taking the modification off gives the earlier level: sharp was 3 - 1 = 2 and shows as 2 → 3.
    // wood was 1 - 1 = 0, so it has no earlier level and only its 1 is shown.
    EXPECT_EQ(ItemUtil::ItemQualityString(raised),
              L10N::T::_("{0} {1:lv:} → {2:lv:}", TagData::GetTagName("sharp"), 2, 3) + ", " +
                  L10N::T::_("{0} {1:lv:}", TagData::GetTagName("wood"), 1));
}

TEST(Inventories, MakeRoomAndOrderTheirItems) {
    Inventory box;
    box.Capacity = 10;
    const auto item = [](std::string id, int size) { return std::make_shared<ItemData>(Item{.Id = id, .Size = size}); };
    box.Items = {item("a", 4), item("b", 5)};
    const ItemData big(Item{.Id = "x", .Size = 7});
    const ItemData one(Item{.Id = "y", .Size = 1});
    // The box holds 4 + 5 = 9 of 10. One item of size 7 is accepted although the sum becomes 16,
    // while two of size 1 are refused at 11, so the rule is not a plain sum against the capacity.
    EXPECT_TRUE(box.CanPutIn({&big}));
    EXPECT_TRUE(box.CanPutIn({}));
    EXPECT_FALSE(box.CanPutIn({&one, &one}));

    box.Items.push_back(item("c", 0));
    const std::vector<std::string> order{"c", "z", "a"};
    box.SetOrder(&order);
    // The listed come first, in their order; an unknown id moves nothing.
    EXPECT_THAT(ItemUtil::ItemsToIds(box.Items), ElementsAre("c", "a", "b"));
    // A null order leaves the items as they stand: b is still last, at index 2.
    box.SetOrder(nullptr);
    EXPECT_EQ(box.Find("b"), box.Items[2].get());

    box.Type = Inventory::InventoryType::Pet;
    // Reset clears the items but not the type, so the inventory stays the kind it was.
    box.Reset();
    EXPECT_TRUE(box.Items.empty());
    EXPECT_EQ(box.Type, Inventory::InventoryType::Pet);
}

} // namespace
} // namespace Tarvish
