/*
 * Checks how a recipe's places are filled from the bag, what state the container reports on the
 * way, and whether a bag can cover a recipe at all. The fixture builds three recipes in a
 * catalogue of its own and puts items straight into the player's inventory. A test sets a recipe
 * on the container together with that bag, fills the places by QuickFill or by hand, and reads
 * back the state, the selections or the request for the server. The last test asks RecipeSystem
 * directly, without the container.
 */
#include "logic/crafting/CraftSlotContainer.h"

#include "data/items/Recipes.h"
#include "data/util/Loader.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeContainer.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/crafting/TechSupportBaseSlotInfo.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/crafting/Crafting.h"
#include "support/client/GameSession.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using State = CraftSlotContainer::CraftState;

class CraftSlots : public Testing::GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        Yaml::Util::Loader::Load();
        OrderedMap<std::string, Yaml::Recipe> recipes;
        Yaml::Recipe rope;
        rope.type = Shared::Item::CraftType::Craft;
        rope.prototype_id = "rope";
        rope.category = "material";
        rope.slots.push_back({.slot_id = "fiber", .count_min = 3, .count_max = 3, .required_tags = {{"fiber", 1}}});
        recipes["rope"] = rope;
        // Copied from the rope, so it keeps the place for three fibres and adds one for wood. With
        // the axe as its tool that makes three places.
        Yaml::Recipe plank = rope;
        plank.prototype_id = "plank";
        plank.tool_tags = {{"axe", 1}};
        plank.slots.push_back({.slot_id = "wood", .count_min = 1, .count_max = 1, .required_tags = {{"wood", 1}}});
        recipes["plank"] = plank;
        // A reform of a tool: the tool itself in its base place, fibres beside it, and an axe that it names.
        Yaml::Recipe reform = plank;
        // Also a copy, but its places are replaced while the axe among its tool tags stays. The
        // test of the tech support relies on that: the recipe names a tool and the container still
        // asks for none.
        reform.prototype_id = "axe_stone";
        reform.slots = {{.slot_id = "base", .count_min = 1, .count_max = 1, .required_tags = {{"axe", 1}}},
                        {.slot_id = "fiber", .count_min = 2, .count_max = 2, .required_tags = {{"fiber", 1}}}};
        recipes["reform"] = reform;
        _catalogue.InitRecipes(recipes);
    }

    // Items enter the bag in the order of the calls, which the tests use when they pick them by
    // index. The pointer returned is the one in the bag, so changing the item changes what the
    // container sees.
    std::shared_ptr<ItemData> Give(std::string id, std::string tag, std::string prototype = "reed",
                                   SafeLevel safe = SafeLevel::None, int modifiable = 0) {
        auto item = std::make_shared<ItemData>(Messages::Item{.Id = std::move(id),
                                                              .Prototype = std::move(prototype),
                                                              .Level = 1,
                                                              .ModifiableCount = modifiable,
                                                              .Durability = Gauge::Constant(100, 0, 100),
                                                              .Tags = {{std::move(tag), 1}}});
        item->SafeLevel = safe;
        Bag().push_back(item);
        return item;
    }

    static std::vector<std::shared_ptr<ItemData>>& Bag() {
        return InventorySystem::Instance()->PlayerInventory().Items;
    }

    // The container gets a pointer to the bag itself, not a copy of it, so items given after this
    // call still count when it next looks.
    CraftSlotContainer& For(std::string_view recipe) {
        _container.Set(_catalogue.GetRecipe(recipe), nullptr, &Bag());
        return _container;
    }

    static std::vector<std::string> Ids(const SlotContainer::ItemList& items) {
        std::vector<std::string> ids;
        for (const auto& item : items) ids.push_back(item->Id);
        return ids;
    }

    Crafting::RecipeContainer _catalogue;
    CraftSlotContainer _container;
};

TEST_F(CraftSlots, QuickFillTakesTheBestItemsAndTheToolLast) {
    // One reed more than the three that a plank needs, so the fill has to choose; it takes reed0
    // to reed2 and leaves reed3.
    for (int index = 0; index < 4; ++index) Give("reed" + std::to_string(index), "fiber");
    Give("log", "wood", "log");
    int initialized = 0;
    _container.Initialized.Add(this, [&] { ++initialized; });
    CraftSlotContainer& plank = For("plank");
    ASSERT_EQ(plank.SlotCount(), 3) << "two material places and the tool";
    EXPECT_EQ(plank.State, State::CanQuickFill);
    plank.QuickFill();
    EXPECT_EQ(plank.State, State::ToolNotReady) << "materials full, and no axe in the bag";
    EXPECT_THAT(Ids(plank.GetSlotInfo(0)->SelectedItems()), testing::ElementsAre("reed0", "reed1", "reed2"));
    const auto axe = Give("axe", "axe", "axe_stone");
    // Set again now that the bag holds an axe. The indices below follow the order of giving: 0 to
    // 3 are the reeds, 4 the log and 5 the axe.
    plank.Set(plank.Recipe, nullptr, &Bag());
    plank.GetSlotInfo(0)->SetSelectedItems({Bag()[0], Bag()[1], Bag()[2]});
    plank.GetSlotInfo(1)->SetSelectedItems({Bag()[4]});
    EXPECT_EQ(plank.State, State::CanQuickFill) << "materials chosen by hand, and an axe in the bag for the tool";
    plank.QuickFill();
    EXPECT_EQ(plank.State, State::ReadyToCraft);
    EXPECT_EQ(plank.GetToolItemId(), axe->Id);
    // The listener was added before the first Set, and two have been made since, so the second did
    // not raise the event.
    EXPECT_EQ(initialized, 1) << "only the container's first recipe initialises it";
    // Units are counted from 0. With a quantity of one, unit 0 has its three fibres and its wood,
    // and unit 1 has nothing.
    EXPECT_FALSE(plank.CreateMaterialItemsDictionary(1, true)) << "only one unit is complete";
    EXPECT_EQ(plank.CreateMaterialItemsDictionary(0, true)->at("fiber").size(), 3u);
}

TEST_F(CraftSlots, PrefersFreeItemsThatAreNotTheProductThenModificationsThenIds) {
    const auto locked = Give("a0", "fiber", "reed", SafeLevel::Locked);
    const auto product = Give("a1", "fiber", "rope");
    const auto worked = Give("b2", "fiber", "reed", SafeLevel::None, 2);
    const auto plain = Give("b1", "fiber");
    const auto later = Give("b3", "fiber");
    CraftSlotContainer& rope = For("rope");
    // The locked a0 and the product a1 have the lowest ids and still come last, so both rules
    // outweigh the id. Among the rest, b2 leads by its two modifications, and b1 comes before b3
    // by id.
    EXPECT_THAT(Ids(rope.Candidates(0)), testing::ElementsAre("b2", "b1", "b3", "a1", "a0"));
    rope.QuickFill();
    EXPECT_THAT(Ids(rope.GetSlotInfo(0)->SelectedItems()), testing::ElementsAre("b2", "b1", "b3"));
    // A choice by hand may include the locked item, which QuickFill passed over while others were
    // enough. Four are offered to a place for three: the first three stay in the order given, and
    // b3 is left out.
    rope.GetSlotInfo(0)->SetSelectedItems({locked, worked, plain, later});
    EXPECT_THAT(Ids(rope.GetSlotInfo(0)->SelectedItems()), testing::ElementsAre("a0", "b2", "b1"))
        << "a place keeps no more than it takes";
    EXPECT_EQ(rope.GetSafestItem(), locked);
}

TEST_F(CraftSlots, ATechSupportHoldsItsTargetAloneAndAsksForNoTool) {
    const auto target = Give("axe1", "axe", "axe_stone");
    // A second axe carries the tag that the base place asks for, so only the rule that the target
    // stands there alone can keep it out.
    Give("axe2", "axe", "axe_stone");
    Give("reed0", "fiber");
    Give("reed1", "fiber");
    CraftSlotContainer& reform = _container;
    // The target passed as the last argument makes this a tech support. The base place is filled
    // with it at once, before any QuickFill, and the tool place is left out.
    reform.Set(_catalogue.GetRecipe("reform"), nullptr, &Bag(), Crafting::TechSupportTarget{.Item = target});
    ASSERT_NE(reform.TechSupportBaseSlot(), nullptr);
    EXPECT_EQ(reform.SlotCount(), 2) << "the two places and no tool, though the recipe names one";
    EXPECT_FALSE(reform.ToolRequired());
    const SlotInfo& base = *reform.GetSlotInfo(0);
    EXPECT_EQ(&base, reform.TechSupportBaseSlot());
    EXPECT_TRUE(base.IsFull());
    EXPECT_THAT(Ids(base.SelectedItems()), testing::ElementsAre("axe1"));
    EXPECT_FALSE(base.IsSuitableItem(*Bag()[1], false)) << "another axe does not fit the base";
    EXPECT_EQ(reform.State, State::CanQuickFill);
    // Only the two fibres were missing. The fill adds them and leaves the target in the base
    // place.
    reform.QuickFill();
    EXPECT_EQ(reform.State, State::ReadyToCraft);
    EXPECT_THAT(Ids(base.SelectedItems()), testing::ElementsAre("axe1"));

    // The same container made ready for a plain craft again has a tool place and no base place of its own.
    reform.Set(_catalogue.GetRecipe("reform"), nullptr, &Bag());
    EXPECT_EQ(reform.TechSupportBaseSlot(), nullptr);
    EXPECT_EQ(reform.SlotCount(), 3);
}

TEST_F(CraftSlots, TheEstimateAsksForWhatIsChosenSoFar) {
    // Two reeds where the plank needs three, so the place for fibres stays incomplete whatever the
    // fill does.
    Give("reed0", "fiber");
    Give("reed1", "fiber");
    Give("log", "wood", "log");
    CraftSlotContainer& plank = For("plank");
    EXPECT_FALSE(plank.ReadyToRequestEstimation());
    plank.QuickFill();
    EXPECT_EQ(plank.State, State::ToolNotReady) << "a reed short and no axe: the tool is named first";
    // The request lists what is chosen at the moment, so it is built although the recipe cannot be
    // crafted yet. The missing tool goes out as an empty id, and no workbench is named.
    const Messages::EstimateCraft request = plank.MakeEstimation();
    EXPECT_EQ(request.RecipeId, plank.Recipe->Id);
    ASSERT_EQ(request.Materials.size(), 2u) << "an incomplete place is asked for too";
    EXPECT_THAT(request.Materials.at("fiber"), testing::ElementsAre("reed0", "reed1"));
    EXPECT_THAT(request.Materials.at("wood"), testing::ElementsAre("log"));
    EXPECT_EQ(request.ToolItemId, "");
    EXPECT_FALSE(request.Workbench);
}

TEST_F(CraftSlots, FindsTheLargestQuantityTheBagHolds) {
    CraftSlotContainer& rope = For("rope");
    EXPECT_EQ(rope.CalcMaxQuantity(), 0);
    // Fifteen reeds at three each make 5. The bag then grows to 120, enough for 40, and the answer
    // stops at MaxQuantity, which therefore has to be 40 or less for this check to hold.
    for (int index = 0; index < 15; ++index) Give("r" + std::to_string(index), "fiber");
    EXPECT_EQ(rope.CalcMaxQuantity(), 5);
    for (int index = 15; index < 120; ++index) Give("r" + std::to_string(index), "fiber");
    EXPECT_EQ(rope.CalcMaxQuantity(), CraftSlotContainer::MaxQuantity);

    int raised = 0;
    rope.QuantityChanged.Add(this, [&] { ++raised; });
    // A quantity below 1 is raised to 1. That is the value already set, so the event stays silent.
    rope.SetQuantity(-5);
    EXPECT_EQ(rope.Quantity(), 1);
    EXPECT_EQ(raised, 0) << "setting the present value raises nothing";
    rope.QuickFill();
    // Two units need six reeds and three are chosen, so the state goes back to offering the fill.
    // Going from 1 to 2 and back to 1 makes the two events counted at the end.
    rope.SetQuantity(2);
    EXPECT_EQ(rope.State, State::CanQuickFill);
    rope.SetQuantity(1);
    EXPECT_EQ(rope.GetSlotInfo(0)->SelectedItems().size(), 3u) << "selections beyond the new total are dropped";
    EXPECT_EQ(raised, 2);
}

TEST_F(CraftSlots, TheBagHoldsTheMaterialsWhenItsItemsCanBeMatchedToEveryUnitAndTheTool) {
    // The tag is copied into the id before it is moved into the filter; the other way round the id
    // would be taken from a string already moved from.
    const auto slot = [](std::string tag, int count) {
        ItemSlot wanted;
        wanted.Id = tag;
        wanted.Count = count;
        wanted.AllowedTags = OrTagFilter({{std::move(tag), 1}});
        return wanted;
    };
    // HasMaterials takes these slots by address, so they have to live as long as the calls that
    // use them.
    const ItemSlot fibre = slot("fiber", 1), wood = slot("wood", 1), threeFibres = slot("fiber", 3);
    const OrTagFilter axe({{"axe", 1}});
    std::vector<int> counts;
    bool hasTool = false;

    // A reed that is also wood comes first in the bag: handed to the first slot that takes it, it would leave the
    // wood slot empty.
    Give("both", "fiber")->SetTags({{"fiber", 1}, {"wood", 1}});
    // The match has to give the reed to the fibre slot and keep "both" for the wood. Each item
    // counts for one slot, hence 1 and 1, and two units would need four items where the bag has
    // two.
    Give("reed", "fiber");
    EXPECT_TRUE(RecipeSystem::HasMaterials({&fibre, &wood}, 1, counts));
    EXPECT_THAT(counts, testing::ElementsAre(1, 1));
    EXPECT_FALSE(RecipeSystem::HasMaterials({&fibre, &wood}, 2, counts));

    Bag().clear();
    // The axe passes both as wood and as the tool, but one item can serve only once. With no tool
    // filter it is free to be the wood, and the tool flag comes back true.
    Give("axe", "axe", "axe_stone")->SetTags({{"axe", 1}, {"wood", 1}});
    EXPECT_FALSE(RecipeSystem::HasMaterials({&wood}, 1, counts, &axe, &hasTool))
        << "the one axe cannot be the wood as well";
    EXPECT_TRUE(RecipeSystem::HasMaterials({&wood}, 1, counts, nullptr, &hasTool));
    EXPECT_TRUE(hasTool) << "no tool asked for";

    Bag().clear();
    for (int index = 0; index < 5; ++index) Give("r" + std::to_string(index), "fiber");
    EXPECT_TRUE(RecipeSystem::HasMaterials({&threeFibres}, 1, counts));
    EXPECT_THAT(counts, testing::ElementsAre(5)) << "three units given and two reeds to spare";
    // One reed is left where three are needed. The call fails but still reports the one it found,
    // so the counts can be read after either answer.
    Bag().resize(1);
    EXPECT_FALSE(RecipeSystem::HasMaterials({&threeFibres}, 1, counts));
    EXPECT_THAT(counts, testing::ElementsAre(1));
}

} // namespace
} // namespace Tarvish
