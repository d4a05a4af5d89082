/*
 * Drives the interaction menu from the choice of a target to the server's answer and the run of an
 * entry, against a scripted session where the test takes each awaited message and replies to it by
 * hand. Selecting a target sends a Touch, the Touched answer fills the menu list, and choosing an
 * entry runs the handler registered for its code. Stepping a frame triggers the checks made over
 * time, such as dropping a distant target or touching a changed one again. The system is a
 * singleton and the current menu and local player are static, so several tests put shared state
 * back before they end. The list and the reservation queue also have tests that need no session.
 */
#include "logic/interaction/InteractionSystem.h"
#include "actors/ImmovableBase.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/pets/PetAI.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/vehicles/VehiclePet.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"
#include "logic/gathering/GatheringData.h"
#include "logic/timers/PredictTimer.h"
#include "net/messages/crafting/Gathering.h"
#include "net/messages/map/Exploration.h"
#include "net/messages/players/Survival.h"
#include "net/messages/progression/Statistics.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameSession.h"
#include "support/client/Players.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using Interaction = InteractionData::Interaction;
using Testing::GameSession;

// Reduces the list to its codes in iteration order, so that one assertion covers both which
// entries are there and how they are sorted.
std::vector<Interaction> Codes(const InteractionMenuList& list) {
    std::vector<Interaction> codes;
    for (const auto& entry : list) codes.push_back(entry.Action);
    return codes;
}

TEST(InteractionMenuList, KeepsOneEntryAKeyAndSortsByPriorityThenCode) {
    InteractionMenuList list;
    Owner owner;
    int updates = 0;
    list.Updated.Add(&owner, [&] { ++updates; });
    // Craft goes in first but comes out third: the order after Apply owes nothing to the order of
    // insertion.
    for (const Interaction code : {Interaction::Craft, Interaction::UseWarehouse, Interaction::Attack}) list.Add(code);
    InteractionMenuData first(Interaction::Collect), second(Interaction::Collect);
    // Code and Id together are the key. Both entries share it, so the second replaces the first:
    // five additions leave four entries, and the Collect entry shows the second one's count of 3.
    first.Id = second.Id = "tree";
    second.Count = 3;
    list.Add(first);
    list.Add(second);
    list.Apply();
    EXPECT_THAT(Codes(list), testing::ElementsAre(Interaction::UseWarehouse, Interaction::Attack, Interaction::Craft,
                                                  Interaction::Collect));
    EXPECT_EQ(list[3].Count, 3);
    // An index past the end gives an entry with the action None, so a caller may ask for a slot
    // that is not filled.
    EXPECT_EQ(list[99].Action, Interaction::None);
    // The additions and the Apply raise Updated once in total, not once an entry.
    EXPECT_EQ(updates, 1);

    InteractionMenuData removal(Interaction::RemoveNatural);
    EXPECT_EQ(removal.Color(), (Color{1, 0, 0, 1}));
    // Being disabled outranks the colour of the action: the red of a removal gives way to grey.
    removal.Disabled = true;
    EXPECT_EQ(removal.Color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    // The code alone is not enough to remove an entry. With the wrong Id nothing goes and the
    // result is false.
    EXPECT_FALSE(list.Remove(Interaction::Collect, "rock"));
    EXPECT_TRUE(list.Remove(Interaction::Collect, "tree"));
}

// Leaves the login to the test, which needs the online cluster mode; the other fixture logs in
// with the default during its set-up.
class LastSearch : public GameSession {};

TEST_F(LastSearch, AnOnlineServerIsAskedWhenThePlayerLastSearchedAndTheAnswerIsKept) {
    LogIn(ClusterMode::Online);
    // The test calls nothing between the login and this expectation, so the question has to be
    // sent by the login itself.
    Server->Reply(Server->Expect<Messages::GetLastSearchedTime>(), Messages::LastSearchedTime{.SearchedAt = 1234.5});
    EXPECT_EQ(InteractionSystem::Instance()->WarpholeSearchedAt.Value(), 1234.5);
}

class Interactions : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
        Shelter = Node::Create("shelter")->Add<ImmovableBase>();
        // The touch expectations further down compare against this id, type and tile, so a change
        // here must be carried over to them.
        Shelter->SetEntity("shelter-1", 1234, {10, 12});
    }

    InteractionSystem& System() { return *InteractionSystem::Instance(); }

    ImmovableBase* Shelter = nullptr;
};

TEST_F(Interactions, ATouchedTargetGetsItsMenuByPriorityAndLaterListingsWin) {
    std::vector<bool> selected;
    // The pointer is stored as a bool: true when a target was selected, false when it was cleared.
    System().InteractionTargetSelected.Add(this, [&](const InteractionObject* target) { selected.push_back(target); });
    System().SetInteractionTarget(InteractionObject(Shelter->GetNode()));

    const auto touch = Server->Expect<Messages::Touch>();
    EXPECT_EQ(touch.EntityId, "shelter-1");
    EXPECT_EQ(touch.EntityType, 1234);
    EXPECT_EQ(touch.Tile, Point2(10, 12));
    // Code 412 is both offered and denied. It is not left out of the menu but keeps its place by
    // priority, second here, with AccessDenied and Disabled both set.
    Server->Reply(touch, Messages::Touched{.EntityId = "shelter-1",
                                           .EntityName = "오두막",
                                           .Interactions = {103, 418, 407, 412},
                                           .AccessDeniedInteractions = {412}});
    const InteractionMenuList& menu = System().MenuList();
    EXPECT_THAT(Codes(menu), testing::ElementsAre(Interaction::Rest, Interaction::Take, Interaction::Wash,
                                                  Interaction::DestructArtifact));
    EXPECT_TRUE(menu[1].AccessDenied && menu[1].Disabled);
    EXPECT_EQ(menu.Name, "오두막");

    System().SetInteractionTarget(std::nullopt);
    EXPECT_EQ(menu.Count(), 0);
    EXPECT_THAT(selected, testing::ElementsAre(true, false));
    // Clearing the target empties the menu, yet the last target is remembered and still leads to
    // the shelter's node.
    EXPECT_EQ(System().LastInteractionTarget->Target(), Shelter->GetNode());
}

// A thing's level is named under its name only where it yields something to gather; a shelter or a player that the
// server gives a level keeps its bare name.
TEST_F(Interactions, TheLevelLineFollowsTheNameOfWhatCanBeGatheredOnly) {
    Server->Push(Messages::Statistics{.Level = 3});
    const Messages::Generator logs{.Id = "log", .Level = 5, .Name = "통나무", .Amount = 1, .Enabled = true};
    struct Case {
        const char* what;
        std::vector<Messages::Generator> generators;
        bool levelShown;
    };
    for (const Case& c : {Case{"a shelter", {}, false}, Case{"a tree", {logs}, true}}) {
        // Clearing first gives each case a selection of its own, with its own Touch to answer,
        // instead of leftovers from the case before.
        System().SetInteractionTarget(std::nullopt);
        System().SetInteractionTarget(InteractionObject(Shelter->GetNode()));
        // Both cases send level 5 and the same name. The generators are the one difference, so
        // they alone decide whether the level line appears.
        Server->Reply(Server->Expect<Messages::Touch>(),
                      Messages::Touched{.EntityId = "shelter-1",
                                        .EntityName = "참나무",
                                        .Level = 5,
                                        .Interactions = {103},
                                        .Collectible = {.EntityId = "shelter-1", .Generators = c.generators}});
        const std::string& name = System().MenuList().Name;
        if (c.levelShown) {
            // The level stands on a second line inside a markup tag that is closed by [-]. What
            // the opening tag holds is not pinned, only its bracket and the text at the end.
            EXPECT_THAT(name, testing::StartsWith("참나무\n[")) << c.what;
            EXPECT_THAT(name, testing::EndsWith(L10N::T::_("{0:lv:}", 5) + "[-]")) << c.what;
        } else {
            EXPECT_EQ(name, "참나무") << c.what;
        }
    }
}

TEST_F(Interactions, AClientMenuStaysWhileItsObjectStandsAndAFarTargetIsDropped) {
    // The entry comes from the client and no Touched answer is involved, so the menu has to last
    // through the frames without one.
    System().MenuList().Add(Interaction::Revive);
    System().ShowClientMenuList(Shelter->GetNode());
    Frame::Step(0.1);
    Frame::Step(0.1);
    ASSERT_NE(System().Target(), nullptr);
    EXPECT_EQ(System().MenuList().Count(), 1);
    // Deactivating the node is enough to lose the target at the next frame; the node need not be
    // destroyed.
    Shelter->GetNode()->SetActive(false);
    Frame::Step(0.1);
    EXPECT_EQ(System().Target(), nullptr);
}

TEST_F(Interactions, AnEntryRunsItsHandlerAndAnIgnoredTapChangesNothing) {
    std::vector<Interaction> ran;
    System().AddInteractionHandler(Interaction::Attack,
                                   {this, [&](InteractionObject*) { ran.push_back(Interaction::Attack); }});
    System().Executed.Add(this, [&](Interaction code) { ran.push_back(code); });
    System().SetInteractionTarget(InteractionObject(Shelter->GetNode()));
    Server->Expect<Messages::Touch>();
    System().SelectTargetInteraction(Interaction::Attack);
    // One of the two comes from the handler and the other from the Executed event, so each has
    // fired exactly once.
    EXPECT_THAT(ran, testing::ElementsAre(Interaction::Attack, Interaction::Attack));
    // An attack gives up its target once it is chosen, unlike a sprinkling, which keeps it so that
    // reserved repetitions can follow.
    EXPECT_EQ(System().Target(), nullptr);

    // While the flag is set, selecting a target has no effect at all. It is switched off again
    // below, after which no other flag may be left over.
    System().ToggleIgnoreInteraction(InteractionSystem::IgnoreInteractionFlags::HoveringAirBalloon, true);
    System().SetInteractionTarget(InteractionObject(Shelter->GetNode()));
    EXPECT_EQ(System().Target(), nullptr);
    System().ToggleIgnoreInteraction(InteractionSystem::IgnoreInteractionFlags::HoveringAirBalloon, false);
    EXPECT_FALSE(System().IsIgnoreInteraction());
}

TEST_F(Interactions, AVetoedTouchKeepsTheTargetWithoutAMenuAndATargetOutOfReachIsDropped) {
    System().MenuList().Add(Interaction::Revive);
    // The veto is returned through the reference parameter. It stops the Touch but not the
    // selection: the target stays, while the Revive entry put in beforehand is gone.
    System().PreTouchTarget.Add(this, [](const InteractionObject&, bool& veto) { veto = true; });
    System().SetInteractionTarget(InteractionObject(Shelter->GetNode()));
    ASSERT_NE(System().Target(), nullptr);
    EXPECT_EQ(System().MenuList().Count(), 0);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("Touch")));
    // The subscription ends here, so the reach check below runs without the veto.
    System().PreTouchTarget.RemoveAll(this);

    PlayerBehavior& me = Testing::MakePlayer();
    PlayerBehavior::SetLocalPlayer(&me);
    const Vector3 shelter = InteractionObject::GetInteractionPosition(Shelter->GetNode(), true);
    // The limit lies between the two distances: at 1999 units the target stays, at 2001 it is
    // dropped. The order matters, because the loop does not select the target again after it has
    // been lost.
    for (const auto& [away, kept] : {std::pair{1999.f, true}, {2001.f, false}}) {
        me.GetNode()->SetPosition(shelter + Vector3(away, 0, 0));
        Frame::Step(0.1);
        EXPECT_EQ(System().Target() != nullptr, kept) << away << " units away";
    }
    // The local player is static and outlasts the test body, so it is reset and does not go on
    // pointing at this test's player.
    PlayerBehavior::SetLocalPlayer(nullptr);
}

TEST_F(Interactions, AnEnergyWarningOnWashingIsAlwaysAnsweredForTheWashRequest) {
    System().WashBody();
    const auto wash = Server->Expect<Messages::WashBody>();
    Server->Reply(wash, Messages::EnergyWarning{});
    // With nobody to ask, as when the question is closed, the answer is no.
    const auto answer = Server->Expect<Messages::Confirm>();
    EXPECT_FALSE(answer.Confirmation);
    // The answer has to carry the sequence number of the wash request, not that of the warning
    // which raised the question.
    EXPECT_EQ(answer.Header.ReplyOf, wash.Header.Seq);
}

TEST_F(Interactions, AChangedTargetIsTouchedAgainOnceItsActionIsOverAndItsRingShowsWhatItOffersNow) {
    auto* field = Node::Create("field")->Add<Artifact>();
    field->SetEntity("field-1", 1234, {4, 4});
    field->EntityId = "field-1";
    Frame::Step(0.1);
    Logic::Timer::PredictTimer timer("player", "harvest-test");
    // The timer is registered for Collect, which neither answer below offers. A registered timer
    // that runs holds the next touch back all the same, whatever the menu shows.
    System().MenuList().RegisterTimer(Interaction::Collect, timer);
    System().SetInteractionTarget(InteractionObject(field->GetNode()));
    Server->Reply(Server->Expect<Messages::Touch>(),
                  Messages::Touched{.EntityId = "field-1", .EntityName = "옥수수", .Interactions = {511}});
    ASSERT_THAT(Codes(System().MenuList()), testing::ElementsAre(Interaction::Uproot));

    // Another structure's change asks nothing; the target's own waits while the harvest's gauge runs.
    timer.Play(1);
    System().TouchAgainWhenChanged("shelter-1");
    // The state passed is the one the field already has; the call by itself counts as a change and
    // leads to the touch expected further down.
    field->SetArtifactState(field->ArtifactState, 0);
    Frame::Step(0.1);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("Touch")));
    EXPECT_FALSE(timer.GetTimer()->IsStop) << "a touch meanwhile would stop the gauge";

    // Once it is over the field is touched again; a gathering that starts before the answer comes runs on through it.
    timer.Stop(true);
    Frame::Step(0.1);
    const auto touch = Server->Expect<Messages::Touch>();
    timer.Play(1);
    Server->Reply(touch, Messages::Touched{.EntityId = "field-1", .EntityName = "작은 밭", .Interactions = {508}});
    EXPECT_FALSE(timer.GetTimer()->IsStop) << "the ring filled again stops nothing that runs";
    timer.Stop(true);
    EXPECT_THAT(Codes(System().MenuList()), testing::ElementsAre(Interaction::Plant));
    EXPECT_EQ(System().MenuList().Name, "작은 밭");
    Frame::Step(0.1);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("Touch"))) << "one change, one touch";

    // A change that comes after the ring was closed asks nothing.
    System().SetInteractionTarget(std::nullopt);
    field->SetArtifactState(field->ArtifactState, 0);
    Frame::Step(0.1);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("Touch")));
}

TEST_F(Interactions, AnAnswerForAThingSinceLeftOrOvertakenFillsNoRing) {
    auto* field = Node::Create("field")->Add<Artifact>();
    field->SetEntity("field-1", 1234, {4, 4});
    field->EntityId = "field-1";
    Frame::Step(0.1);
    // Two touches are left open from here on: the shelter's, then the field's. The shelter's
    // answer comes when the field is already the target, so it may neither switch the target back
    // nor fill the menu.
    System().SetInteractionTarget(InteractionObject(Shelter->GetNode()));
    const auto shelter = Server->Expect<Messages::Touch>();
    System().SetInteractionTarget(InteractionObject(field->GetNode()));
    const auto first = Server->Expect<Messages::Touch>();
    Server->Reply(shelter, Messages::Touched{.EntityId = "shelter-1", .EntityName = "쉼터", .Interactions = {407}});
    EXPECT_EQ(System().Target()->EntityId(), "field-1");
    EXPECT_EQ(System().MenuList().Count(), 0);

    // Touched twice, the field's later answer stands, whichever comes first.
    System().SendTouchMsg();
    const auto second = Server->Expect<Messages::Touch>();
    Server->Reply(second, Messages::Touched{.EntityId = "field-1", .EntityName = "작은 밭", .Interactions = {508}});
    // The older answer arrives last. If it were accepted, the menu would go back from Plant to
    // Uproot and the name with it.
    Server->Reply(first, Messages::Touched{.EntityId = "field-1", .EntityName = "옥수수", .Interactions = {511}});
    EXPECT_THAT(Codes(System().MenuList()), testing::ElementsAre(Interaction::Plant));
    EXPECT_EQ(System().MenuList().Name, "작은 밭");
}

TEST(InteractionSystem, AWorkbenchIsTouchedAgainWhenItsSoonestCraftingEnds) {
    Messages::Touched touched;
    EXPECT_EQ(InteractionSystem::GetTouchedValidTime(touched, 100, 5), 0);
    // This crafting ended at 10 + 20 = 30, long before 100, so the result is 0, just as it is
    // without a workbench.
    touched.Workbench = Messages::Workbench{.Craftings = {{.Since = 10, .Duration = 20}}};
    EXPECT_EQ(InteractionSystem::GetTouchedValidTime(touched, 100, 5), 0);
    touched.Workbench->Craftings.push_back({.Since = 90, .Duration = 40});
    touched.Workbench->Craftings.push_back({.Since = 95, .Duration = 60});
    // The ends are now 30, 130 and 155. The first is past, so 130 is the soonest: 130 - 100 leaves
    // 30, and the third argument adds 5, which makes 35.
    EXPECT_EQ(InteractionSystem::GetTouchedValidTime(touched, 100, 5), 35);
}

TEST(ReservationQueue, KeepsNoMoreRepetitionsThanTheEntryAllows) {
    Logic::Interactions::ReservationQueue queue;
    Owner owner;
    int updates = 0;
    queue.Updated.Add(&owner, [&] { ++updates; });
    InteractionMenuData log(Interaction::Collect);
    log.Id = "log";
    log.Count = 3;
    log.GatheringData = std::make_shared<GatheringData>(Messages::Generator{.Id = "log"}, false);
    // A performance above zero is what lets the entry be reserved; the bare entry further down is
    // built without it and gets no place in the queue.
    log.GatheringData->BestPerformance = 2;
    // The queue reads this static value to know what is running and takes one off the count for
    // it, so 3 allows 2 reservations. It has to be reset at the end of the test.
    InteractionSystem::CurrentMenu = log;

    // One runs, so five asked for leave room for two.
    queue.Push(log, 5);
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(updates, 1);
    std::optional<std::vector<std::pair<int, ItemIcon>>> items;
    ASSERT_TRUE(queue.TryGetQueueItems(Interaction::Collect, "log", items));
    // The reserved items carry consecutive numbers.
    EXPECT_EQ((*items)[1].first, (*items)[0].first + 1);
    // The lookup goes by code and Id. A miss also clears the output, which still held the items of
    // the successful call before.
    EXPECT_FALSE(queue.TryGetQueueItems(Interaction::Collect, "branch", items));
    EXPECT_FALSE(items.has_value());

    // The resource has fewer left than are reserved: the surplus goes from the end.
    InteractionMenuData fewer = log;
    fewer.Count = 2;
    // With a count of 2 and one running there is room for one. The two reserved are cut to one and
    // the new request adds nothing.
    queue.Push(fewer, 1);
    EXPECT_EQ(queue.Count(), 1);

    // Nothing in the bag gathers it: nothing is reserved, but the displays are told.
    InteractionMenuData bare = log;
    bare.Id = "branch";
    bare.GatheringData = std::make_shared<GatheringData>(Messages::Generator{.Id = "branch"}, false);
    queue.Push(bare, 2);
    EXPECT_EQ(queue.Count(), 1);
    // Each of the three pushes so far raised Updated, even the last, which reserved nothing.
    // Asking for zero repetitions, as below, raises nothing.
    EXPECT_EQ(updates, 3);
    queue.Push(log, 0);
    EXPECT_EQ(updates, 3);

    // Without a matching entry the removal changes nothing and stays silent.
    queue.RemoveFirst(Interaction::Collect, "rock");
    EXPECT_EQ(updates, 3);
    queue.RemoveFirst(Interaction::Collect, "log");
    EXPECT_FALSE(queue.Any());
    // Popping an empty queue is allowed and gives an entry with the action None.
    EXPECT_EQ(queue.Pop().Action, Interaction::None);
    InteractionSystem::CurrentMenu = {};
}

TEST_F(Interactions, ChoosingAllOfASprinklingRunsOneAndReservesTheRestUntilTheTargetChanges) {
    Frame::Step(0.1);
    Logic::Timer::PredictTimer timer("player", "sprinkle-test");
    System().MenuList().RegisterTimer(Interaction::Sprinkle, timer);
    int runs = 0;
    System().AddInteractionHandler(Interaction::Sprinkle, {this, [&](InteractionObject*) {
                                                               ++runs;
                                                               // Playing the registered timer makes the run count
                                                               // as still in progress; without it nothing would
                                                               // hold the reserved repetitions back.
                                                               timer.Play(1);
                                                           }});
    System().SetInteractionTarget(InteractionObject(Shelter->GetNode()));
    Server->Expect<Messages::Touch>();
    InteractionMenuData sprinkle(Interaction::Sprinkle);
    sprinkle.Count = 3;
    // With true the whole count is taken at once: of 3, one runs immediately and two are reserved.
    System().SelectTargetInteractionMenu(sprinkle, true);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(System().ReservationQueue().Count(), 2);
    EXPECT_NE(System().Target(), nullptr) << "a sprinkling keeps its target";

    // A plain choice while one runs reserves one more, within the count.
    System().SelectTargetInteractionMenu(sprinkle, false);
    EXPECT_EQ(System().ReservationQueue().Count(), 2);

    // Its timer ends: the next runs.
    Frame::Step(0.2);
    // Stopping the timer starts the next repetition within the same call, as no frame is stepped
    // before the check. That run takes one from the queue, 2 to 1, and plays the timer again.
    timer.Stop(true);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(System().ReservationQueue().Count(), 1);

    // The second run's timer is still going here, so there is both a reservation to discard and a
    // timer to stop.
    System().SetInteractionTarget(std::nullopt);
    EXPECT_FALSE(System().ReservationQueue().Any());
    EXPECT_TRUE(timer.GetTimer()->IsStop) << "clearing the menu stops what runs on it";
}

TEST_F(Interactions, AWildAnimalThatCouldBeRiddenIsTouchedAsAnAnimalAndAStrangersPetNot) {
    // The kinds that can be ridden share one model set-up, saddle part included, whether wild or kept.
    Node* boar = Node::Create("boar");
    boar->Add<AnimalBehavior>();
    boar->Add<VehiclePet>();
    EXPECT_EQ(InteractionObject(boar).ObjectType, InteractionObject::Type::Animal);
    // This node differs from the first by its PetAI alone. That makes it a pet, and since it is
    // not the player's it gets the type None, while the wild one is still an Animal in spite of
    // its VehiclePet.
    Node* kept = Node::Create("kept");
    kept->Add<AnimalBehavior>();
    kept->Add<VehiclePet>();
    kept->Add<PetAI>();
    EXPECT_EQ(InteractionObject(kept).ObjectType, InteractionObject::Type::None) << "nobody's pet but the player's";
}

} // namespace
} // namespace Tarvish
