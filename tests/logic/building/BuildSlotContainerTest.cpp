/*
 * Checks how a build slot container turns a site's materials, the player's bag and a tool
 * requirement into a build state. Set binds a site, a blueprint and the bag, SetPrevMaterial
 * reports what the site already holds, and selections or QuickFill add new items; State and
 * FirstMaterials are then read back. The fixture builds two blueprints on one slot list, a hut
 * without a tool and a house that wants a hammer. Set starts from empty slots, so the site's
 * materials have to be reported again after it.
 */
#include "logic/building/BuildSlotContainer.h"

#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/Blueprints.h"
#include "data/util/Loader.h"
#include "engine/scene/Node.h"
#include "logic/building/Blueprint.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/structures/Building.h"
#include "support/client/GameSession.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using State = BuildSlotContainer::BuildState;
using testing::ElementsAre;

class BuildSlots : public Testing::GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        Yaml::Util::Loader::Load();
        _slots.push_back({.slot_id = "wood", .count = 10, .required_tags = {{"wood", 1}}});
        _slots.push_back({.slot_id = "stone", .count = 2, .required_tags = {{"stone", 1}}});
        _slots.push_back(
            {.slot_id = "fiber", .size_factor = Yaml::Formula("x * y"), .count = 2, .required_tags = {{"fiber", 1}}});
        // Both blueprints get the same three material slots. The null second argument leaves the
        // hut without a tool, while the house gets the hammer and so has a fourth place.
        _hut.SetSlots(&_slots, nullptr);
        _house.SetSlots(&_slots, &_hammer);
        GameManager::PlayerId = "me";
    }

    // Uses the tag both as prototype and as the item's one tag, with value 1, which meets the
    // requirement of the slot of that name. The item goes to the end of the bag, so the order of
    // calls decides its index there; tests that give items after Set call Set again.
    std::shared_ptr<ItemData> Give(std::string id, std::string tag, SafeLevel safe = SafeLevel::None,
                                   int modifiable = 0) {
        auto item = std::make_shared<ItemData>(Messages::Item{.Id = std::move(id),
                                                              .Prototype = tag,
                                                              .Level = 1,
                                                              .ModifiableCount = modifiable,
                                                              .Durability = Gauge::Constant(100, 0, 100),
                                                              .Tags = {{tag, 1}}});
        item->SafeLevel = safe;
        Bag().push_back(item);
        return item;
    }

    static std::vector<std::shared_ptr<ItemData>>& Bag() {
        return InventorySystem::Instance()->PlayerInventory().Items;
    }

    static std::vector<Messages::Item> Held(std::string_view prefix, int count) {
        std::vector<Messages::Item> items;
        // All share the prototype "x", so it is the key passed to SetPrevMaterial, not the item,
        // that ties them to a slot.
        for (int index = 0; index < count; ++index)
            items.push_back({.Id = std::string(prefix) + std::to_string(index), .Prototype = "x", .Level = 1});
        return items;
    }

    Artifact* Site(std::string founder, Point2 size = {1, 1}) {
        auto* site = Node::Create("Site")->Add<Artifact>();
        site->EntityId = "site-1";
        site->WorldTile = {40, 41};
        site->FounderId = std::move(founder);
        site->Size = size;
        return site;
    }

    /// Every material slot holds all it needs already; one fiber, as the site is 1 by 1.
    void FillFromSite(BuildSlotContainer& slots) {
        slots.SetPrevMaterial({{"wood", Held("w", 10)}, {"stone", Held("s", 2)}, {"fiber", Held("f", 2)}});
    }

    // Declared before the blueprints and the container, hence destroyed after them: the blueprints
    // are handed the addresses of _slots and _hammer.
    std::vector<Yaml::BlueprintSlot> _slots;
    OrderedMap<std::string, int> _hammer{{"hammer", 1}};
    Building::Blueprint _hut{"hut", Yaml::Blueprint{}};
    Building::Blueprint _house{"house", Yaml::Blueprint{}};
    BuildSlotContainer _container;
};

TEST_F(BuildSlots, MaterialsAlreadyInTheSiteCountTowardTheSlots) {
    _container.Set(Site("me"), &_hut, &Bag());
    _container.SetPrevMaterial({{"wood", Held("w", 10)}, {"stone", Held("s", 2)}});
    EXPECT_TRUE(_container.GetSlotInfo(0)->IsFull()) << "10 of 10 already in";
    // Wood and stone at indexes 0 and 1 are full, and fiber at index 2 has none of its 2.
    EXPECT_EQ(_container.GetFirstIncompletedSlot(), 2);
    _container.Set(_container.Artifact.Get(), &_hut, &Bag());
    EXPECT_EQ(_container.CurrentSlotIndex(), 0) << "a new set-up starts empty";
    _container.SetPrevMaterial({{"wood", Held("w", 10)}, {"stone", Held("s", 2)}});
    _container.Set(_container.Artifact.Get(), &_hut, &Bag());
    FillFromSite(_container);
    EXPECT_EQ(_container.State, State::ReadyToBuild) << "nothing new to put in";
    // Index 0 also stands for no incomplete slot, so this result alone does not tell a finished
    // set from one whose first slot is open.
    EXPECT_EQ(_container.GetFirstIncompletedSlot(), 0) << "all complete";
    // The dummy count is added on top of the two fibers held, 2 + 1 = 3, and is not capped at the
    // 2 the slot needs.
    _container.SetPrevAssignedItemsDummyCount({{"fiber", 1}});
    EXPECT_EQ(_container.GetSlotInfo(2)->CurrentCount(), 3);
    EXPECT_TRUE(_container.FirstMaterials().at("wood").empty()) << "never sent again";
}

TEST_F(BuildSlots, StateFollowsTheSelectionTheBagAndTheFounder) {
    // Nothing chosen: fill when the bag has fitting items, else refuse; a hut wants no tool.
    _container.Set(Site("me"), &_hut, &Bag());
    EXPECT_EQ(_container.State, State::MaterialsNotReady);
    for (int index = 0; index < 10; ++index) Give("log" + std::to_string(index), "wood");
    Give("rock0", "stone");
    Give("rock1", "stone");
    Give("reed0", "fiber");
    Give("reed1", "fiber");
    _container.Set(_container.Artifact.Get(), &_hut, &Bag());
    EXPECT_EQ(_container.State, State::CanQuickFill);
    // Ten logs occupy bag indexes 0 to 9, so index 10 is rock0, one of the two stones needed.
    _container.GetSlotInfo(1)->SetSelectedItems({Bag()[10]});
    EXPECT_EQ(_container.State, State::ReadyToPutMaterials) << "something new, slots not full";
    _container.QuickFill();
    EXPECT_EQ(_container.State, State::ReadyToPutMaterialsAndBuild) << "the founder may build";
    EXPECT_THAT(_container.FirstMaterials().at("stone"), ElementsAre("rock0", "rock1"));

    // Not available to the player, and founded by another: put in only.
    _container.Set(Site("someone"), &_hut, &Bag());
    _container.QuickFill();
    EXPECT_EQ(_container.State, State::ReadyToPutMaterials);
    // The founder is still someone else; availability alone now adds the right to build.
    _hut.Available = true;
    _container.Set(_container.Artifact.Get(), &_hut, &Bag());
    _container.QuickFill();
    EXPECT_EQ(_container.State, State::ReadyToPutMaterialsAndBuild);
}

TEST_F(BuildSlots, TheToolIsTheLastPlace) {
    _container.Set(Site("me"), &_house, &Bag());
    ASSERT_EQ(_container.SlotCount(), 4);
    FillFromSite(_container);
    EXPECT_EQ(_container.State, State::ToolNotReady) << "materials all in, no hammer in the bag";
    EXPECT_EQ(_container.GetFirstIncompletedSlot(), 3);
    const auto hammer = Give("hammer", "hammer");
    _container.Set(_container.Artifact.Get(), &_house, &Bag());
    // Set emptied the slots, so the site's materials are reported again to leave the tool as the
    // one open place.
    FillFromSite(_container);
    EXPECT_EQ(_container.State, State::CanQuickFill);
    _container.QuickFill();
    EXPECT_EQ(_container.State, State::ReadyToBuild) << "the tool is not a material";
    EXPECT_EQ(_container.GetToolItemId(), "hammer");
    EXPECT_EQ(_container.MakeEstimation().ToolId, "hammer");
    EXPECT_FALSE(_container.FirstMaterials().contains("tool"));
}

TEST_F(BuildSlots, ASiteOfVariableSizeAsksForMore) {
    Yaml::ArtifactPrototype prototype;
    prototype.size = {1, 1};
    prototype.is_size_variable = true;
    _hut.SetPrototypeInfo(1, prototype);
    _container.Set(Site("me", {3, 2}), &_hut, &Bag());
    // Fiber needs its count times x * y, here 2 * 3 * 2 = 12.
    EXPECT_EQ(_container.GetSlotInfo(2)->TotalCount(), 12);
    EXPECT_EQ(_container.GetSlotInfo(0)->TotalCount(), 10) << "a slot without a factor keeps its count";
}

TEST_F(BuildSlots, FillingPrefersFreeItemsWithMoreModifications) {
    const auto few = Give("a", "wood", SafeLevel::None, 1);
    const auto many = Give("b", "wood", SafeLevel::None, 3);
    const auto guarded = Give("c", "wood", SafeLevel::Protected, 5);
    EXPECT_LT(_container.ItemPriorityComparison(*many, *few), 0);
    // A negative result puts the first argument ahead. Protection outweighs modifications: c has 5
    // but comes after a with 1, and between the two unprotected items 3 goes before 1.
    EXPECT_LT(_container.ItemPriorityComparison(*few, *guarded), 0);
    _container.Set(Site("me"), &_hut, &Bag());
    std::vector<std::string> order;
    for (const auto& item : _container.Candidates(0)) order.push_back(item->Id);
    EXPECT_THAT(order, ElementsAre("b", "a", "c"));
}

} // namespace
} // namespace Tarvish
