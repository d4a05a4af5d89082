// The fighters that combat keeps around the local player: found nearby once a second, or made when a record names
// them, each marking the frame at which its life last changed.
#include "actors/ObjectIdentifier.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "actors/pets/PetAI.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "core/scene/LayerHelper.h"
#include "data/util/Loader.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "logic/combat/CombatSystem.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "net/messages/players/Movement.h"
#include "support/client/GameSession.h"
#include "support/client/Players.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Logic::Combat::DamageableEntities;

/// Logged in, with the local player at the origin and the island's animals placed by hand.
class Fighters : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        Yaml::Util::Loader::Load();
        LogIn();
        // The player gets the id GameManager::PlayerId, the one that the tests' records and
        // lookups name, and is then made the local player. Both are needed for a record such as
        // BattleBegun to mean this player.
        _player = &MakePlayer();
        _player->EntityId = GameManager::PlayerId;
        PlayerBehavior::SetLocalPlayer(_player);
        // Animal() registers through AnimalManager::Instance(), so a manager has to exist before
        // the first animal is placed. One that is already there is used again instead of being
        // doubled.
        if (!AnimalManager::HasInstance()) Node::Create("Animals")->Add<AnimalManager>();
        PlayerManager::Instance(); // through which records find the island's characters
    }

    /// A wild animal that the search can find, or a pet, which is on the player's side here.
    AnimalBehavior& Animal(const std::string& id, Vector3 position, bool pet = false) {
        // The node's name, the behaviour's EntityId and the manager's key are all the same id, so
        // an animal that a test calls "boar" answers to that id everywhere. The position is given
        // twice, to the node and to the behaviour, since each keeps its own.
        Node* node = Node::Create(id);
        node->Tag = ObjectIdentifier::CreatureTag;
        node->Layer = LayerHelper::DefaultLayer();
        node->SetPosition(position);
        node->Add<SphereCollider>()->Radius = 50;
        auto* animal = node->Add<AnimalBehavior>();
        animal->EntityId = id;
        animal->SetCurrentPosition(position);
        if (pet) node->Add<PetAI>();
        AnimalManager::Instance()->ForceAddAnimal(id, *animal);
        return *animal;
    }

    static CombatSystem& Combat() { return *CombatSystem::Instance(); }
    static DamageableEntities& Tracker() { return Combat().DamageableEntities(); }

    /// Its life changes a frame later; whether the entity marked that frame.
    static bool MarksAHit(AnimalBehavior& animal, const DamageableEntity::Ptr& entity) {
        // The frame runs first so that the current frame number is new. An entity marked at frame
        // 100 is compared with 101, so an old mark cannot pass for this hit. The event is raised
        // by hand and the mark read in the same frame; an entity that no longer listens keeps its
        // old number and gives false.
        RunFrames(1);
        animal.SurvivalGaugeUpdated.Raise(&animal);
        return entity->GaugeChanged == Time::FrameCount();
    }

    /// Past the next search.
    static void Search() { RunFor(DamageableEntities::SearchPeriod + 0.1); }

    PlayerBehavior* _player = nullptr;
};

TEST_F(Fighters, OneNamedBeforeTheSearchFoundItMarksItsHitsBeforeAndAfterTheSearch) {
    AnimalBehavior& boar = Animal("boar", {300, 0, 0});
    const DamageableEntity::Ptr entity = Tracker().Get("boar");
    ASSERT_TRUE(IsPresent(entity));
    EXPECT_TRUE(MarksAHit(boar, entity)) << "made for a hit that names it";

    // The search is switched on only now, so it meets an entity that Get has already made. A
    // second entity for the same animal would leave whoever holds the first pointer watching one
    // that is no longer looked up.
    Tracker().SetEnabled(true);
    Search();
    ASSERT_EQ(Tracker().Find("boar"), entity) << "the search keeps the entity it finds made";
    EXPECT_TRUE(MarksAHit(boar, entity)) << "still marked once the search has found it";
}

TEST_F(Fighters, LookupsFileWhatTheyMakeByItsSideAndTheLocalPlayerApart) {
    Animal("wolf", {300, 0, 0});
    Animal("pup", {0, 0, 300}, true);
    struct Case {
        std::string Id;
        bool Make;
        bool Found;
        bool IsAlly;
    };
    // The rows share one tracker and depend on their order. Looking for "pup" finds nothing until
    // the row that makes it, and finds it from then on. Moving a making row above its finding row
    // would change the expected answers.
    const Case cases[] = {
        {GameManager::PlayerId, false, false, true}, // never made: none, yet on the player's side
        {GameManager::PlayerId, true, true, true},
        {"pup", false, false, false},
        {"pup", true, true, true},
        {"pup", false, true, true}, // filed under the allies
        {"wolf", true, true, false},
        {"wolf", false, true, false},
        {"nobody", true, false, false},
        {"", true, false, false},
    };
    for (const Case& test : cases) {
        // Starts as the opposite of the expected side, so a lookup that leaves the flag unwritten
        // fails. For the first row the flag starts false and has to come back true although no
        // entity is found.
        bool isAlly = !test.IsAlly;
        const auto entity = test.Make ? Tracker().Get(test.Id, isAlly) : Tracker().Find(test.Id, isAlly);
        EXPECT_EQ(IsPresent(entity), test.Found) << test.Id << (test.Make ? " made" : " found");
        EXPECT_EQ(isAlly, test.IsAlly) << test.Id << (test.Make ? " made" : " found");
    }
    // One ally is the pup and one enemy the wolf. Get also made the local player's entity, which
    // counts in neither list, and the unknown and empty ids added nothing.
    EXPECT_EQ(Tracker().GetAllies().size(), 1u);
    EXPECT_EQ(Tracker().GetEnemies().size(), 1u) << "the local player is kept in neither list";
}

TEST_F(Fighters, OneThatLeavesTheSearchIsDroppedAndOneThatStaysKeepsItsTarget) {
    AnimalBehavior& boar = Animal("boar", {300, 0, 0});
    AnimalBehavior& wolf = Animal("wolf", {0, 0, -300});
    const DamageableEntity::Ptr me = Tracker().Get(GameManager::PlayerId);
    Tracker().SetEnabled(true);
    Search();
    ASSERT_TRUE(Tracker().HasEnemies());
    // Both pointers are held across the second search, so the wolf's entity can still be examined
    // after the tracker has stopped returning it.
    const DamageableEntity::Ptr boarEntity = Tracker().Find("boar");
    const DamageableEntity::Ptr wolfEntity = Tracker().Find("wolf");
    ASSERT_TRUE(IsPresent(boarEntity) && IsPresent(wolfEntity));
    Tracker().TargetChange({.EntityId = "boar", .TargetId = GameManager::PlayerId});
    Tracker().TargetChange({.EntityId = "wolf", .TargetId = GameManager::PlayerId});
    // The player's own target is set on the entity itself and not through TargetChange, which
    // gives the last check a target that ClearTargets has to leave alone.
    me->SetTargetId("wolf");

    // The wolf goes from 300 to 5000 units from the player at the origin, while the boar stays at
    // 300. Only the node is moved, and that is enough for the search to lose the wolf.
    wolf.GetNode()->SetPosition({0, 0, -5000});
    Search();
    EXPECT_EQ(Tracker().Find("boar"), boarEntity);
    EXPECT_EQ(boarEntity->TargetId, GameManager::PlayerId) << "kept through the search";
    EXPECT_EQ(Tracker().Find("wolf"), nullptr) << "out of reach";
    // The wolf itself still exists and its event is still raised here; what has ended is the
    // entity's listening to it.
    EXPECT_FALSE(MarksAHit(wolf, wolfEntity)) << "its gauge no longer followed";
    EXPECT_TRUE(MarksAHit(boar, boarEntity));

    Tracker().ClearTargets();
    EXPECT_EQ(boarEntity->TargetId, "");
    EXPECT_EQ(me->TargetId, "wolf") << "the local player's own target is not the tracker's to clear";
}

TEST_F(Fighters, TheServerSwitchesTheBattleOnceEachWayAndAHitAfterItStillHoldsOffTheRetreat) {
    Animal("boar", {300, 0, 0});
    std::vector<bool> switched;
    // Each switch adds one entry, so the length of the list counts the events as well as showing
    // their direction. A battle begun twice would read true, true.
    Combat().ChangedCombatMode.Add(this, [&](bool on) { switched.push_back(on); });
    Server->Push(Messages::BattleBegun{.EntityId = GameManager::PlayerId});
    Server->Push(Messages::BattleBegun{.EntityId = GameManager::PlayerId});
    Server->Push(Messages::BattleBegun{.EntityId = "boar"});
    EXPECT_EQ(switched, std::vector<bool>{true}) << "the second record changes nothing";
    EXPECT_GT(Combat().BattleLeaveAvailableAt().Value(), Time::Now()) << "the retreat waits at first";

    Server->Push(Messages::BattleEnded{.EntityId = GameManager::PlayerId});
    EXPECT_EQ(switched, (std::vector<bool>{true, false}));
    EXPECT_EQ(Combat().BattleLeaveAvailableAt().Value(), 0);
    // The battle is already over, so this hit has to move the retreat time from 0 to a moment
    // still ahead without switching the mode back on. The two frames let the hit be handled before
    // the checks; the switches above were visible straight after Push.
    Server->Push(Messages::Damaged{.VictimId = GameManager::PlayerId, .AttackerId = "boar"});
    RunFrames(2);
    EXPECT_FALSE(Combat().CombatMode());
    EXPECT_GT(Combat().BattleLeaveAvailableAt().Value(), Time::Now()) << "a late hit holds the retreat off again";
}

TEST_F(Fighters, ChoosingAFriendClearsTheTargetAndTheSameOneIsToldOnce) {
    Animal("wolf", {300, 0, 0});
    Animal("pup", {0, 0, 300}, true);
    Combat().SelectTarget("wolf");
    EXPECT_EQ(Server->Expect<Messages::SelectBattleTarget>().EntityId, "wolf");
    // Three more choices follow: the wolf again by id, the wolf again as an entity, then the pup.
    // Only the last may send a record, and that one carries an empty id because the pup is on the
    // player's side.
    Combat().SelectTarget("wolf");
    Combat().SelectTarget(Tracker().Get("wolf"));
    Combat().SelectTarget("pup");
    EXPECT_EQ(Combat().GetTarget().Value(), nullptr);
    EXPECT_EQ(Server->Expect<Messages::SelectBattleTarget>().EntityId, "") << "cleared, as for a friend";
    Combat().SelectTarget("");
    // Unexpected lists the records that no Expect has taken. Two were taken above, so a record
    // sent for the repeated wolf or for this second clearing would still be there and fail the
    // check.
    Server->Deliver();
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("SelectBattleTarget")))
        << "a target chosen again, or cleared again, is not told again";
}

TEST_F(Fighters, AScenarioHandsOnItsMovesInOrderBeforeItsDamage) {
    std::vector<std::string> handled;
    // Both handlers write to one list, so the order between moves and damage can be compared and
    // not just the order within each kind. The "hit " prefix tells the two kinds apart.
    Connections::Frontend().On<Messages::Move>(this,
                                               [&](const Messages::Move& move) { handled.push_back(move.EntityId); });
    Connections::Frontend().On<Messages::Damaged>(
        this, [&](const Messages::Damaged& damaged) { handled.push_back("hit " + damaged.VictimId); });
    Server->Push(Messages::BattleScenario{.Moves = {{.EntityId = "wolf"}, {.EntityId = "boar"}},
                                          .Damages = {{.VictimId = "player"}}});
    EXPECT_EQ(handled, (std::vector<std::string>{"wolf", "boar", "hit player"}));
}

} // namespace
} // namespace Tarvish::Testing
