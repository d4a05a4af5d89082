/*
 * Checks the client's gathering flow from touching a tree to the end of a collecting attempt, with
 * the test playing the server. The usual path is that TouchTree sets the interaction target and
 * answers the touch, the generators in that answer become menu entries and gathering records, and
 * choosing one sends a Collect message. What the test then replies or pushes, such as a timer, an
 * outcome, a refusal or nothing at all, decides how the attempt ends. The tool choice is also
 * tested directly on hand-made bags, and shared loot permission without a touch. The systems are
 * singletons, so the fixture reaches them through Instance and fills the player's bag itself.
 */
#include "logic/gathering/GatheringSystem.h"
#include "actors/ImmovableBase.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/interaction/Touch.h"
#include "net/messages/players/Entities.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameSession.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using Interaction = InteractionData::Interaction;
using Testing::GameSession;

// The axe value is the strength that gets compared with a generator's requirement, and it is the
// item's one tag. A durability of 0 makes the tool count as broken in the table of cases below.
std::shared_ptr<ItemData> Tool(std::string id, int axe, SafeLevel safe = SafeLevel::None, bool equipped = false,
                               int durability = 100) {
    auto item = std::make_shared<ItemData>(Messages::Item{.Id = std::move(id),
                                                          .Prototype = "axe_stone",
                                                          .Level = 1,
                                                          .Durability = Gauge::Constant(100, 0, durability),
                                                          .Tags = {{"axe", axe}}});
    item->SafeLevel = safe;
    item->IsEquipments = equipped;
    return item;
}

// By default an axe of at least 2 is needed, so Tool("x", 1) falls short and Tool("x", 2) just
// suffices. The duration of 4 differs from the 6 that the server's timer brings in the collecting
// test, which is how that test can tell that the reply replaced it.
Messages::Generator Logs(OrderedMap<std::string, int> tools = {{"axe", 2}}) {
    return {.Id = "log",
            .Level = 2,
            .Name = "통나무",
            .Icon = "icon_item_log",
            .Amount = 3,
            .Duration = 4,
            .ToolRequirements = std::move(tools),
            .Enabled = true};
}

class Gathering : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        Yaml::Util::Loader::Load();
        // Filled here but put into the bag only by TouchTree, so a test can swap Held for other
        // tools as long as it does so before touching the tree.
        Held = {Tool("old-axe", 1), Tool("axe", 3)};
        LogIn();
        Tree = Node::Create("tree")->Add<ImmovableBase>();
        // The collecting test expects this entity id and this tile back in the Collect message.
        Tree->SetEntity("tree-1", 3001, {10, 12});
    }

    // Hands out a reference to the live list, so assigning to it replaces what the player carries.
    static std::vector<std::shared_ptr<ItemData>>& Bag() {
        return InventorySystem::Instance()->PlayerInventory().Items;
    }
    GatheringSystem& System() { return *GatheringSystem::Instance(); }
    InteractionSystem& Interactions() { return *InteractionSystem::Instance(); }

    /// Touches the tree, which offers the generators.
    void TouchTree(std::vector<Messages::Generator> generators) {
        // Setting the target is what makes the client send the Touch expected next, so it has to
        // come first.
        Interactions().SetInteractionTarget(InteractionObject(Tree->GetNode()));
        const auto touch = Server->Expect<Messages::Touch>();
        // After the bag that the log-in brought.
        Bag() = Held;
        // Sent once the bag is filled, since the tests look at the chosen tool right after this
        // call. Naming "log" as the critical generator is what sets IsCritical on that record.
        Server->Reply(touch, Messages::Touched{.EntityId = "tree-1",
                                               .Level = 2,
                                               .Interactions = {506},
                                               .Collectible = {.EntityId = "tree-1",
                                                               .Size = "Large",
                                                               .Generators = std::move(generators),
                                                               .CriticalGenerator = "log"}});
    }

    // Keeps the order of the menu, so comparing with ElementsAre checks the order of the entries
    // as well as their ids.
    std::vector<std::string> CollectEntries() {
        std::vector<std::string> ids;
        for (const auto& entry : Interactions().MenuList())
            if (entry.Action == Interaction::Collect) ids.push_back(entry.Id);
        return ids;
    }

    ImmovableBase* Tree = nullptr;
    std::vector<std::shared_ptr<ItemData>> Held;
};

// The tags come from the loaded tables, which the session brings.
TEST_F(Gathering, TheBestToolIsTheOneThePlayerWouldPick) {
    using Bag = std::vector<std::shared_ptr<ItemData>>;
    // One bag and one set of requirements, with the tool and the performance that FindBestTool
    // should settle on.
    struct Case {
        const char* name;
        Bag bag;
        OrderedMap<std::string, int> tools;
        const char* chosen; // null for none
        int performance;
    };
    // Performance is the chosen tool's tag value if it meets the requirement, otherwise 0: an axe
    // of 3 against a need of 2 gives 3, an axe of 1 gives 0. Being unlocked or worn outweighs
    // strength, so a 3 beats a 5 in both of those cases. Where bare hands will do, they give 1 and
    // no tool is chosen, although the weak axe is at hand.
    const std::vector<Case> cases{
        {"the later of two equal tools", {Tool("a", 3), Tool("b", 3)}, {{"axe", 2}}, "b", 3},
        {"the higher level", {Tool("a", 4), Tool("b", 3)}, {{"axe", 2}}, "a", 4},
        {"unlocked over locked", {Tool("a", 5, SafeLevel::Locked), Tool("b", 3)}, {{"axe", 2}}, "b", 3},
        {"worn over better", {Tool("a", 5), Tool("b", 3, SafeLevel::None, true)}, {{"axe", 2}}, "b", 3},
        {"a weak one as the fallback", {Tool("a", 1)}, {{"axe", 2}}, "a", 0},
        {"bare hands over a weak one", {Tool("a", 1)}, {{"axe", 2}, {"bare_hands", 1}}, nullptr, 1},
        {"never a broken one", {Tool("a", 5, SafeLevel::None, false, 0)}, {{"axe", 2}}, nullptr, 0},
    };
    for (const Case& c : cases) {
        GatheringData data(Logs(c.tools), false);
        data.FindBestTool(c.bag);
        EXPECT_EQ(data.BestTool ? data.BestTool->Id : "", c.chosen ? c.chosen : "") << c.name;
        EXPECT_EQ(data.BestPerformance, c.performance) << c.name;
        // Availability follows the performance and not the tool: the weak fallback leaves BestTool
        // set while gathering stays unavailable.
        EXPECT_EQ(data.IsAvailableForGathering(), c.performance > 0) << c.name;
    }
    GatheringData data(Logs(), false);
    // The requirement is 2, so 2 is the lowest strength that passes. A null tool is a valid
    // question and gets no tag.
    EXPECT_EQ(data.CanGateringWithThisTool(Tool("a", 2).get()), "axe");
    EXPECT_EQ(data.CanGateringWithThisTool(Tool("a", 1).get()), std::nullopt);
    EXPECT_EQ(data.CanGateringWithThisTool(nullptr), std::nullopt);
}

TEST_F(Gathering, ATouchedTreeOffersItsGeneratorsAndARefreshKeepsTheRecordsStillOffered) {
    // Nothing in the bag has a knife tag, so this generator is listed in the menu but can't be
    // gathered.
    Messages::Generator branch = Logs({{"knife", 1}});
    branch.Name = "나뭇가지";
    branch.Id = "branch";
    branch.Level = 4;
    TouchTree({Logs(), branch});
    EXPECT_THAT(CollectEntries(), testing::ElementsAre("log", "branch"));
    // Kept to compare by pointer after the refresh: the record for "log" must stay the same
    // object, so that whoever holds it doesn't end up with a stale one.
    const std::shared_ptr<GatheringData> logs = System().FindGatheringData("log");
    ASSERT_TRUE(logs);
    EXPECT_TRUE(logs->IsCritical);
    EXPECT_EQ(logs->BestTool->Id, "axe");
    EXPECT_FALSE(System().FindGatheringData("branch")->IsAvailableForGathering());
    EXPECT_EQ(Interactions().MenuList()[Interactions().MenuList().IndexOf(Interaction::Collect, "branch")].Name(),
              L10N::T::_("{0} <weak>{1:lv:}</weak>", std::string("나뭇가지"), 4));

    // Leaves out "branch", which must then lose both its record, giving index -1, and its menu
    // entry.
    Messages::Collectible refreshed{.EntityId = "tree-1", .Generators = {Logs()}};
    Server->Push(refreshed);
    EXPECT_EQ(System().FindGatheringData("log"), logs);
    EXPECT_EQ(System().GatheringDataIndexOf("branch"), -1);
    EXPECT_THAT(CollectEntries(), testing::ElementsAre("log"));

    // Another object's record changes nothing.
    Server->Push(Messages::Collectible{.EntityId = "rock-1", .Generators = {branch}});
    EXPECT_THAT(CollectEntries(), testing::ElementsAre("log"));
}

TEST_F(Gathering, CollectingNamesTheBestToolAndTheOutcomeEndsIt) {
    TouchTree({Logs()});
    // Both handlers write to one list, so the check at the end also covers their order: the item
    // is told before the target runs out.
    std::vector<std::string> events;
    System().ItemCollected.Add(this, [&](const Messages::Item& item) { events.push_back("collected " + item.Id); });
    System().TargetRunOut.Add(this, [&] { events.push_back("ran out"); });
    Interactions().SelectTargetInteractionMenu(
        Interactions().MenuList()[Interactions().MenuList().IndexOf(Interaction::Collect, "log")], false);
    const auto collect = Server->Expect<Messages::Collect>();
    EXPECT_EQ(collect.EntityId, "tree-1");
    EXPECT_EQ(collect.Tile, Point2(10, 12));
    EXPECT_EQ(collect.GeneratorId, "log");
    EXPECT_EQ(collect.Level, 2);
    // Of the held axes, 1 is below the required 2 and 3 is above it, so the stronger one is named.
    EXPECT_EQ(collect.ToolItemId, "axe");
    EXPECT_TRUE(System().IsGathering());
    EXPECT_TRUE(Interactions().IsQueueingActionDoing());
    Server->Reply(collect, Messages::Timer{.Duration = 6});
    EXPECT_EQ(System().CurrentGatheringData()->Duration, 6);

    // The outcome is pushed as a message of its own, because the Collect was already answered by
    // the timer.
    Server->Push(Messages::Collected{.Items = {{.Id = "log-1", .Prototype = "log", .Level = 1}},
                                     .Result = Shared::Item::Result::Success,
                                     .RanOut = true});
    EXPECT_THAT(events, testing::ElementsAre("collected log-1", "ran out"));
    EXPECT_FALSE(System().IsGathering());
}

TEST_F(Gathering, AGatheringWhoseOutcomeNeverComesEndsAGraceTimeAfterItsGauge) {
    TouchTree({Logs()});
    // Steps frames of 0.1 seconds. Ten additions of 0.1 come to just under 1, so pass(1) takes
    // eleven steps; the waits below therefore keep clear of the exact limits.
    const auto pass = [](double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.1) Frame::Step(0.1);
    };
    const InteractionMenuData logs =
        Interactions().MenuList()[Interactions().MenuList().IndexOf(Interaction::Collect, "log")];
    Interactions().SelectTargetInteractionMenu(logs, false);
    Server->Reply(Server->Expect<Messages::Collect>(), Messages::Timer{.Duration = 1});
    // The first gathering is still running, so this tap is queued instead of sending a second
    // Collect.
    Interactions().TryTargetInteraction(logs, false);
    ASSERT_EQ(Interactions().ReservationQueue().Count(), 1) << "the second tap waits its turn";
    pass(1.2);
    // Comes about 0.2 seconds after the gauge of 1 second ended and is still accepted. It frees
    // the queue, and the frames after it let the reserved tap send its Collect.
    Server->Push(Messages::Collected{.Items = {{.Id = "log-1", .Prototype = "log", .Level = 1}},
                                     .Result = Shared::Item::Result::Success});
    pass(0.2);

    // The reserved one runs, and the server never tells how it went.
    Server->Reply(Server->Expect<Messages::Collect>(), Messages::Timer{.Duration = 1});
    EXPECT_EQ(Interactions().ReservationQueue().Count(), 0);
    pass(1.2);
    EXPECT_TRUE(System().IsGathering()) << "a late outcome is still awaited as the gauge ends";
    // Since the timer reply 1.2 seconds have passed, so this wait ends at the grace time plus 0.2,
    // which is 0.8 short of gauge and grace together. The later wait of 1.2 seconds goes 0.4
    // beyond that limit.
    pass(GatheringSystem::OutcomeGraceSeconds - 1);
    EXPECT_TRUE(System().IsGathering());
    int failures = 0;
    System().GatheringFailed.Add(this, [&] { ++failures; });
    pass(1.2);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(System().IsGathering());
    EXPECT_FALSE(Interactions().IsQueueingActionDoing()) << "the ring takes a new choice again";
}

TEST_F(Gathering, ARefusalEndsTheAttemptAsAFailure) {
    TouchTree({Logs()});
    int failures = 0;
    System().GatheringFailed.Add(this, [&] { ++failures; });
    // Starts the attempt by generator id, without going through the menu.
    System().Gathering("log");
    Server->Reply(Server->Expect<Messages::Collect>(),
                  Messages::ToolNeeded{.TagNames = "도끼", .Tags = {{"axe", 1}, {"axe_big", 1}}});
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(System().IsGathering());

    // Starts at a value no tag has, so the 1 expected below must have been written by
    // RequireToolText.
    int level = -1;
    EXPECT_EQ(GatheringSystem::RequireToolText({.TagNames = "도끼", .Tags = {{"axe", 1}, {"axe_big", 1}}}, level),
              L10N::T::_("다음 중 하나의 도구가 필요합니다.\n<em>{0}</em>", std::string("도끼")));
    EXPECT_EQ(level, 1);
    // With tags of different levels the text names a level, here 2; with equal levels it leaves
    // the level out.
    EXPECT_EQ(GatheringSystem::RequireToolText({.TagNames = "도끼", .Tags = {{"axe", 1}, {"axe_big", 2}}}, level),
              L10N::T::_("다음 중 하나의 도구가 필요합니다.\n{1:lv:}이상 <em>{0}</em>", std::string("도끼"), 2));
}

TEST_F(Gathering, ALowEnergyWarningWhileTheTimerIsStoppedIsAnsweredNo) {
    // Without a fitting tool the predicted timer never starts, yet the server asks all the same.
    Held = {Tool("old-axe", 1)};
    TouchTree({Logs()});
    System().Gathering("log");
    const auto collect = Server->Expect<Messages::Collect>();
    Server->Reply(collect, Messages::EnergyWarning{});
    const auto answer = Server->Expect<Messages::Confirm>();
    EXPECT_FALSE(answer.Confirmation);
    // The answer refers to the Collect that opened the exchange, not to the warning itself.
    EXPECT_EQ(answer.Header.ReplyOf, collect.Header.Seq);
}

TEST_F(Gathering, SharedLootPermissionIsRaisedOnceEachWay) {
    std::vector<bool> changes;
    System().CollectiblePermissionChanged.Add(this, [&](const std::string&, bool on) { changes.push_back(on); });
    // The player's own id among the distributable entities is what grants the permission.
    const Messages::CollectibleDisplay display{.EntityId = "boar-1", .DistributableEntities = {GameManager::PlayerId}};
    System().UpdateCollectibleDisplay("boar-1", &display);
    System().UpdateCollectibleDisplay("boar-1", &display);
    EXPECT_TRUE(System().HasCollectiblePermission("boar-1"));
    // A null display withdraws the permission. Each call is made twice, yet only the actual
    // changes, one on and one off, may raise the event.
    System().UpdateCollectibleDisplay("boar-1", nullptr);
    System().UpdateCollectibleDisplay("boar-1", nullptr);
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
}

} // namespace
} // namespace Tarvish
