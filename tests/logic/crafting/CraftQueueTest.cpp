/*
 * Checks how a craft of several units is sent to the server one unit at a time, and what each kind
 * of answer does to the units that wait. The fixture loads a catalogue of one rope recipe, puts
 * reeds into the player's bag, fills the slots of CraftSystem and starts the craft. The tests then
 * take each Craft record from the server's side, answer it, and look at the queue, the timer and
 * the events told. A unit's answer has to come before the next unit is sent.
 */
#include "data/items/Recipes.h"
#include "data/util/Loader.h"
#include "logic/crafting/CraftSystem.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeContainer.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/timers/PredictTimer.h"
#include "logic/timers/Timer.h"
#include "net/messages/crafting/Crafting.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameSession.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Tarvish {
namespace {

/// Ropes of three reeds each, crafted one unit at a time.
class CraftQueue : public Testing::GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
        Yaml::Util::Loader::Load();
        OrderedMap<std::string, Yaml::Recipe> recipes;
        Yaml::Recipe rope;
        rope.type = Shared::Item::CraftType::Craft;
        rope.prototype_id = "rope";
        rope.category = "material";
        // The least and the most are both 3, so a unit takes exactly three reeds and two units
        // take six.
        rope.slots.push_back({.slot_id = "fiber", .count_min = 3, .count_max = 3, .required_tags = {{"fiber", 1}}});
        recipes["rope"] = rope;
        _catalogue.InitRecipes(recipes);
        // The answer's result chooses the event: in the first test a BigFailure is told as failed
        // with its ratio, while a plain Failure is told as made.
        Crafts().CraftSucceed.Add(
            this, [this](const std::string& recipe, const Messages::Crafted&) { Told.push_back("made " + recipe); });
        Crafts().CraftFailed.Add(this, [this](const std::string& recipe, const Messages::ActionInfo& info) {
            Told.push_back("failed " + recipe + " at " + std::to_string(info.SuccessRatio));
        });
    }

    static CraftSystem& Crafts() { return *CraftSystem::Instance(); }
    bool Crafting() const { return Crafts().IsCrafting(); }
    /// Crafts sent that no step of the test has taken yet.
    long CraftsSent() { return std::ranges::count(Server->Unexpected(), std::string_view("Craft")); }

    /// Asks for `quantity` ropes with the reeds for `complete` of them chosen.
    void CraftRopes(int quantity, int complete) {
        // The reeds are added to what the bag already holds and numbered from reed0 each time, so
        // a second call in one test would repeat the ids.
        auto& bag = InventorySystem::Instance()->PlayerInventory().Items;
        for (int index = 0; index < complete * 3; ++index) {
            bag.push_back(std::make_shared<ItemData>(Messages::Item{.Id = "reed" + std::to_string(index),
                                                                    .Prototype = "reed",
                                                                    .Level = 1,
                                                                    .Durability = Gauge::Constant(100, 0, 100),
                                                                    .Tags = {{"fiber", 1}}}));
        }
        CraftSlotContainer& slots = Crafts().SlotContainer();
        slots.Set(_catalogue.GetRecipe("rope"), nullptr, &bag);
        // The quantity is set twice on purpose of the filling: QuickFill chooses items for the
        // quantity of the moment. With 3 asked for and 2 complete, six reeds are chosen for two
        // units, and raising the quantity to 3 afterwards leaves the third without materials.
        slots.SetQuantity(complete);
        slots.QuickFill();
        slots.SetQuantity(quantity);
        Crafts().Craft();
    }

    std::vector<std::string> Told;
    Crafting::RecipeContainer _catalogue;
};

TEST_F(CraftQueue, UnitsGoOneAtATimeAndABigFailureStillLetsTheNextGo) {
    CraftRopes(3, 2);
    EXPECT_EQ(Crafts().QueuedCount(), 1) << "two units complete of three asked for; the first is on its way";
    auto first = Server->Expect<Messages::Craft>();
    EXPECT_EQ(first.RecipeId, "rope");
    EXPECT_EQ(first.ToolItemId, std::optional<std::string>("")) << "a craft without a tool names none";
    EXPECT_THAT(first.Materials["fiber"], testing::ElementsAre("reed0", "reed1", "reed2"));
    EXPECT_EQ(CraftsSent(), 0) << "the second waits for the first's answer";
    EXPECT_TRUE(Crafting()) << "a guess until the server says how long";

    // The big failure closes the first unit, and its answer is what lets the second go, with the
    // next three reeds. The ratio 0.25 reads 0.250000 because std::to_string writes six decimals.
    Server->Reply(first,
                  Messages::Crafted{.Result = Shared::Item::Result::BigFailure, .ActionInfo = {.SuccessRatio = 0.25f}});
    auto second = Server->Expect<Messages::Craft>();
    EXPECT_THAT(second.Materials["fiber"], testing::ElementsAre("reed3", "reed4", "reed5"));
    Server->Reply(second, Messages::Crafted{.Result = Shared::Item::Result::Failure});
    EXPECT_THAT(Told, testing::ElementsAre("failed rope at 0.250000", "made rope"));
    EXPECT_EQ(Crafts().QueuedCount(), 0);
    EXPECT_EQ(CraftsSent(), 0) << "nothing is sent past the complete units";
}

TEST_F(CraftQueue, ARefusalStopsTheTimerAndKeepsTheRestUnsentUntilTheNextCraft) {
    CraftRopes(3, 3);
    auto first = Server->Expect<Messages::Craft>();
    // An error is no result: neither event is told, the timer stops, and the two remaining units
    // stay queued without being sent.
    Server->Reply(first, Messages::Error{.TypeName = "NotEnoughEnergy"});
    EXPECT_FALSE(Crafting());
    EXPECT_EQ(Crafts().QueuedCount(), 2);
    EXPECT_EQ(CraftsSent(), 0);
    EXPECT_THAT(Told, testing::IsEmpty());

    // The queue is built anew from the slots, which still hold all nine reeds. Three units less
    // the one sent leaves 2; adding to the old queue would have left 4.
    Crafts().Craft();
    EXPECT_EQ(Crafts().QueuedCount(), 2) << "a fresh queue of three, its first sent";
    auto again = Server->Expect<Messages::Craft>();
    EXPECT_THAT(again.Materials["fiber"], testing::ElementsAre("reed0", "reed1", "reed2"));
    // A timer as the answer only says how long the craft takes, so the unit stays under way.
    Server->Reply(again, Messages::Timer{.Duration = 5});
    EXPECT_TRUE(Crafting());
}

} // namespace
} // namespace Tarvish
