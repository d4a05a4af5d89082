/*
 * Drives the tech support system against a scripted server, from the request it sends to the
 * estimate it stores or the event it raises. Items arrive through an inventory message, and a
 * target then pairs one of them with the index of a reform slot. Estimates are kept by item id and
 * slot index; a full fetch fills them, a single request changes one slot, and clearing drops them.
 * Several tests hold on to the request they expected, because the reply is addressed to it.
 */
#include "logic/techsupport/TechSupportSystem.h"
#include "data/util/Loader.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/crafting/TechSupportTarget.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connection.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using namespace Messages;

// The recipe is optional because a slot can lack one in two ways, with no id or with an empty id,
// and both count as empty.
ReformSlot Slot(int index, std::optional<std::string> recipe) {
    return {.Index = index, .RecipeId = std::move(recipe), .Tags = {{.Id = "sharp", .Level = 2}}};
}

// Builds the answer to a request for one slot. The index inside the estimate says which slot it
// belongs to, and the sharp level serves as the mark by which tests tell one estimate from
// another.
TechSupportEstimateResult Result(int index, int sharp, int count) {
    return {.Estimate = {.Index = index, .RecipeId = "reform_sharpen", .Tags = {{.Id = "sharp", .Level = sharp}}},
            .RequestCount = count};
}

class TechSupport : public GameSession {
protected:
    // The tables are loaded before the recipe system is first used, since the tests need
    // "reform_sharpen" to be found as a recipe. Logging in comes last.
    void SetUp() override {
        GameSession::SetUp();
        Yaml::Util::Loader::Load();
        RecipeSystem::Instance();
        LogIn();
    }

    // Items go in the way the game gets them, as a message from the server, and are delivered
    // before this returns, so Target can look them up right afterwards.
    void GiveItems(std::vector<Item> items) {
        Server->Push(Messages::Inventory{.EntityId = "player",
                                         .InventoryItems = {.EntityId = "player", .Items = std::move(items)},
                                         .InventoryInfos = {.EntityId = "player", .MaxSize = 20}});
        Server->Deliver();
    }

    // Looks the item up by id in the player's inventory, so GiveItems has to come first. An id
    // that is not there gives a target with a slot index but no item, which the system treats as
    // nothing to ask about.
    Crafting::TechSupportTarget Target(const std::string& id, int slot) {
        for (const auto& item : InventorySystem::Instance()->PlayerItemList())
            if (item->Id == id) return {.Item = item, .ReformSlotIndex = slot};
        return {.ReformSlotIndex = slot};
    }

    TechSupportSystem& System() { return *TechSupportSystem::Instance(); }
    const PropKey Bench{.EntityId = "bench", .Tile = {3, 4}};
};

// Of the three items one has no slots, one has only empty slots and one has a filled slot beside
// an empty one. A single filled slot is enough for the item to be asked about.
TEST_F(TechSupport, AsksOnlyAboutItemsWhoseReformSlotsHaveARecipe) {
    GiveItems({{.Id = "plain"},
               {.Id = "empty", .ReformSlots = std::vector{Slot(0, ""), Slot(1, std::nullopt)}},
               {.Id = "knife", .ReformSlots = std::vector{Slot(0, ""), Slot(1, "reform_sharpen")}}});
    int loads = 0;
    System().EstimatesLoadCompleted.Add(this, [&] { ++loads; });
    System().RequestAllEstimates(Bench);
    const auto asked = Server->Expect<GetTechSupportEstimates>();
    EXPECT_EQ(asked.EntityId, "bench");
    EXPECT_EQ(asked.Tile, (Point2{3, 4}));
    EXPECT_THAT(asked.ItemIds, testing::ElementsAre("knife"));
    EXPECT_FALSE(System().EstimatesLoaded());

    TechSupportEstimates pushed;
    // The outer key is the item and the inner one the slot. The count of 4 lies beside the
    // estimate, not in it, so it is read through GetEstimateInfo, while GetEstimate gives the
    // estimate alone.
    pushed.Estimates["knife"][1] = {.Estimate = Result(1, 3, 0).Estimate, .RequestCount = 4};
    Server->Reply(asked, pushed);
    EXPECT_TRUE(System().EstimatesLoaded());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(System().GetEstimate(Target("knife", 1))->Tags.at(0).Level, 3);
    EXPECT_EQ(System().GetEstimateInfo(Target("knife", 1))->RequestCount, 4);
    // A slot without an estimate, an item that was not asked about and a target without an item
    // all give nothing.
    EXPECT_FALSE(System().GetEstimate(Target("knife", 0)));
    EXPECT_FALSE(System().GetEstimate(Target("plain", 0)));
    EXPECT_FALSE(System().GetEstimate({}));

    // Clearing takes back the loaded state as well as the estimates, so a screen opened later does
    // not mistake an empty store for a finished fetch.
    System().ClearEstimates();
    EXPECT_FALSE(System().EstimatesLoaded());
    EXPECT_FALSE(System().GetEstimate(Target("knife", 1)));
}

// The screen waits for the estimates, which come to the connection's handler: a refusal or a fetch that nothing answers
// tells it that they will not come, and an answer does not.
TEST_F(TechSupport, AFetchOfTheEstimatesThatIsRefusedOrUnansweredIsToldAsFailed) {
    GiveItems({{.Id = "knife", .ReformSlots = std::vector{Slot(0, "reform_sharpen")}}});
    int failures = 0;
    System().EstimatesLoadFailed.Add(this, [&] { ++failures; });
    System().RequestAllEstimates(Bench);
    Server->Reply(Server->Expect<GetTechSupportEstimates>(),
                  Error{.TypeName = "GetTechSupportEstimates", .Text = "no"});
    EXPECT_EQ(failures, 1);
    TakeErrors();

    System().RequestAllEstimates(Bench);
    Server->Expect<GetTechSupportEstimates>();
    // Runs one second past the connection's reply limit, so that the request expires without an
    // answer.
    RunFor(Network::Connection::ReplySeconds + 1);
    EXPECT_EQ(failures, 2) << "a fetch that is never answered must not leave the screen waiting";
    EXPECT_FALSE(System().EstimatesLoaded());
    TakeErrors();

    System().RequestAllEstimates(Bench);
    // An answer without a single estimate is still a success: the state becomes loaded and the
    // failure count stays at 2.
    Server->Reply(Server->Expect<GetTechSupportEstimates>(), TechSupportEstimates{});
    EXPECT_TRUE(System().EstimatesLoaded());
    EXPECT_EQ(failures, 2);
}

// With no filled slot no request goes out, so no reply will raise the event. A caller has to check
// EstimatesLoaded after asking instead of relying on EstimatesLoadCompleted alone.
TEST_F(TechSupport, WithNothingToAskItIsLoadedAtOnceWithoutAnEvent) {
    GiveItems({{.Id = "plain"}, {.Id = "empty", .ReformSlots = std::vector{Slot(0, "")}}});
    int loads = 0;
    System().EstimatesLoadCompleted.Add(this, [&] { ++loads; });
    System().RequestAllEstimates(Bench);
    Server->Deliver();
    EXPECT_TRUE(System().EstimatesLoaded());
    EXPECT_EQ(loads, 0);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("GetTechSupportEstimates")));
}

TEST_F(TechSupport, ANewEstimateAddsOrReplacesItsSlotAndARefusalKeepsWhatWasThere) {
    GiveItems({{.Id = "knife",
                .ReformSlots =
                    std::vector{Slot(0, "reform_sharpen"), Slot(1, "reform_sharpen"), Slot(2, "reform_sharpen")}}});
    TechSupportEstimates pushed;
    pushed.Estimates["knife"][0] = {.Estimate = Result(0, 1, 0).Estimate, .RequestCount = 1};
    pushed.Estimates["knife"][1] = {.Estimate = Result(1, 1, 0).Estimate, .RequestCount = 1};
    // The estimates are pushed without a request, and the system takes them all the same. Slots 0
    // and 1 start at level 1 and slot 2 has none, which leaves one slot to replace and one to add.
    Server->Push(pushed);
    Server->Deliver();
    std::vector<std::pair<std::string, bool>> updates;
    System().EstimateUpdated.Add(this,
                                 [&](const std::string& id, const std::optional<TechSupportEstimateResult>& result) {
                                     // An update without a result is how listeners learn of a
                                     // refusal, so only its presence is recorded.
                                     updates.emplace_back(id, result.has_value());
                                 });

    System().RequestNewEstimate(Bench, Target("knife", 2), {"sturdy"});
    const auto request = Server->Expect<RequestTechSupportEstimate>();
    EXPECT_EQ(request.ItemId, "knife");
    EXPECT_EQ(request.ReformSlotIndex, 2);
    EXPECT_THAT(request.TagsToLock, testing::ElementsAre("sturdy"));
    Server->Reply(request, Result(2, 5, 1));
    System().RequestNewEstimate(Bench, Target("knife", 1), {});
    Server->Reply(Server->Expect<RequestTechSupportEstimate>(), Result(1, 4, 2));
    // Slot 0 was not asked about and keeps level 1, which shows that a single answer does not
    // replace the item's other slots.
    EXPECT_EQ(System().GetEstimate(Target("knife", 0))->Tags.at(0).Level, 1);
    EXPECT_EQ(System().GetEstimate(Target("knife", 1))->Tags.at(0).Level, 4);
    EXPECT_EQ(System().GetEstimateInfo(Target("knife", 1))->RequestCount, 2);
    EXPECT_EQ(System().GetEstimate(Target("knife", 2))->Tags.at(0).Level, 5);

    // The refusal raises an update without a result, yet the level 4 from the last good answer
    // stays readable.
    System().RequestNewEstimate(Bench, Target("knife", 1), {});
    Server->Reply(Server->Expect<RequestTechSupportEstimate>(), Error{.Text = "no"});
    EXPECT_EQ(System().GetEstimate(Target("knife", 1))->Tags.at(0).Level, 4);
    EXPECT_THAT(updates,
                testing::ElementsAre(std::pair{std::string("knife"), true}, std::pair{std::string("knife"), true},
                                     std::pair{std::string("knife"), false}));
    // Without an item nothing is asked.
    System().RequestNewEstimate(Bench, {}, {});
    System().RemoveDecoration(Bench, {});
    Server->Deliver();
    const auto unexpected = Server->Unexpected();
    EXPECT_THAT(unexpected, testing::Not(testing::Contains("RequestTechSupportEstimate")));
    EXPECT_THAT(unexpected, testing::Not(testing::Contains("RequestResetReformSlot")));
}

// The event follows the server's OK and not the sending of the request: the refused attempt leaves
// the count at 0 and the accepted one brings it to 1.
TEST_F(TechSupport, ClearingAReformSlotIsAnnouncedOnlyWhenTheServerAgrees) {
    GiveItems({{.Id = "knife", .ReformSlots = std::vector{Slot(0, "reform_sharpen")}}});
    int removed = 0;
    System().DecorationRemoved.Add(this, [&] { ++removed; });
    System().RemoveDecoration(Bench, Target("knife", 0));
    const auto request = Server->Expect<RequestResetReformSlot>();
    EXPECT_EQ(request.ItemId, "knife");
    Server->Reply(request, Error{.Text = "no"});
    EXPECT_EQ(removed, 0);
    System().RemoveDecoration(Bench, Target("knife", 0));
    Server->Reply(Server->Expect<RequestResetReformSlot>(), OK{});
    EXPECT_EQ(removed, 1);
}

TEST_F(TechSupport, OnlyAReformRecipeFillsAReformSlot) {
    // The slot's recipe id has to lead to a reform recipe; an unknown id or no slot at all gives a
    // null pointer.
    EXPECT_NE(TechSupportSystem::GetReformRecipe(Slot(0, "reform_sharpen")), nullptr);
    EXPECT_EQ(TechSupportSystem::GetReformRecipe(Slot(0, "rope")), nullptr);
    EXPECT_EQ(TechSupportSystem::GetReformRecipe(Slot(0, "no_such_recipe")), nullptr);
    EXPECT_EQ(TechSupportSystem::GetReformRecipe(std::nullopt), nullptr);
    GiveItems({{.Id = "knife", .ReformSlots = std::vector{Slot(0, ""), Slot(1, "reform_sharpen")}}});
    // The target's item is dereferenced here, so the knife must have been delivered first.
    const ItemData& knife = *Target("knife", 0).Item;
    EXPECT_TRUE(Crafting::TechSupportTarget::HasReformSlot(&knife));
    EXPECT_TRUE(Crafting::TechSupportTarget::HasEmptyReformSlot(&knife));
    EXPECT_TRUE(Crafting::TechSupportTarget::GetReformSlot(&knife, 1));
    // The knife has slots 0 and 1. An index past the end or below zero gives no slot.
    EXPECT_FALSE(Crafting::TechSupportTarget::GetReformSlot(&knife, 2));
    EXPECT_FALSE(Crafting::TechSupportTarget::GetReformSlot(&knife, -1));
}

} // namespace
} // namespace Tarvish::Testing
