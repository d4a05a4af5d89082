// The guide's to-do kinds, flow conditions and commands, from the words of a guide file to what completes them.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/json/Json.h"
#include "core/values/Gauge.h"
#include "data/structures/Blueprints.h"
#include "data/util/Loader.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "logic/crafting/CraftSystem.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/Region.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/interaction/client/ClientRemovableProp.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/playguide/CustomCommand.h"
#include "logic/playguide/GuideEvent.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "logic/playguide/conditions/CharacterConditions.h"
#include "logic/playguide/conditions/ItemConditions.h"
#include "logic/playguide/conditions/ProgressConditions.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/skills/SkillSystem.h"
#include "logic/status/StatusEffectSystem.h"
#include "logic/tutorial/TutorialIslandSystem.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/crafting/Crafting.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/items/Equipment.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/map/Exploration.h"
#include "net/messages/map/Regions.h"
#include "net/messages/progression/Skills.h"
#include "net/messages/structures/Artifacts.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Logic::PlayGuide {
namespace {

using testing::ElementsAre;
using Testing::GameSession;
using Testing::RunFor;

// The JSON has to be valid, since the result of reading it is dereferenced unchecked. The returned
// pointer is null when the factory makes nothing, and "e1" is the event name that begins each key.
std::shared_ptr<ToDoBase> Make(std::string_view json) {
    return ToDoFactory::CreateToDo("e1", *Json::Read<JsonValue>(json));
}

// A key is the event name, a dot and the kind, then the id and the tag where there are any:
// "craft" with id "x" and tag "t" gives "e1.craft_x_t". A name replaces all that follows the dot.
// Craft without a tag or equip without an id makes nothing.
TEST(ToDoFactory, MakesAKindOnlyFromTheKeysItNeeds) {
    const struct {
        std::string_view Json;
        std::string_view Key; ///< Empty when nothing is made.
    } cases[] = {
        {R"({"type":"craft","tag":"t","id":"x"})", "e1.craft_x_t"},
        {R"({"type":"craft","tag":"t","id":"x","name":"n"})", "e1.n"},
        {R"({"type":"craft","id":"x"})", ""},
        {R"({"type":"use_item"})", ""},
        {R"({"type":"use_item","tag":"food"})", "e1.use_item_food"},
        {R"({"type":"get"})", ""},
        {R"({"type":"get","filters":{"wood":{}}})", "e1.get"},
        {R"({"type":"equip","tag":"axe"})", ""},
        {R"({"type":"equip","id":"main|sub"})", "e1.equip_main|sub"},
        {R"({"type":"gather_item","count":3})", "e1.gather_item"},
        {R"({"type":"find_animal","id":"2010"})", "e1.find_animal_2010"},
        {R"({"type":"learn_skill","id":"axe","level":2})", "e1.learn_skill_axe"},
        {R"({"type":"destruct_prop","id":"shell_1"})", "e1.destruct_prop_shell_1"},
        {R"({"type":"sailing","id":"Risky:Desert","level":3})", "e1.sailing_Risky:Desert"},
        {R"({"type":"event_reward","id":"Monthly","index":2})", "e1.event_reward_Monthly"},
        {R"({"type":"tutorial_boat","id":"log","count":4})", "e1.tutorial_boat_log"},
        {R"({"type":"no_such_kind"})", ""},
    };
    for (const auto& test : cases) {
        const auto item = Make(test.Json);
        // A null item is turned into an empty key here, so the rows that expect nothing go through
        // the same comparison.
        EXPECT_EQ(item ? item->Key : "", test.Key) << test.Json;
    }
}

// A count of 0 or -2 would be met before anything was done, so both are raised to 1; larger counts
// are taken as written.
TEST(ToDoFactory, CountingKindsTakeAtLeastOne) {
    EXPECT_EQ(Make(R"({"type":"gather_item","count":0})")->TargetProgress, 1);
    EXPECT_EQ(Make(R"({"type":"gather_item","count":4})")->TargetProgress, 4);
    EXPECT_EQ(Make(R"({"type":"get","tag":"food","count":5})")->TargetProgress, 5);
    EXPECT_EQ(Make(R"({"type":"interact","count":-2})")->TargetProgress, 1);
}

TEST_F(GameSession, ARaftSlotCountsWhatTheSessionHasPutIn) {
    auto item = Make(R"({"type":"tutorial_boat","id":"log","count":4})");
    ASSERT_EQ(item->TargetProgress, 4);
    item->OnAddItem();
    auto& tutorial = *TutorialIslandSystem::Instance();
    // Hands the tutorial system a list with the one session "s1". The player's id has to be among
    // the players for its materials to count for him.
    const auto push = [&](OrderedMap<std::string, int> materials, std::vector<std::string> players) {
        tutorial.OnTutorialBoatSessions(
            {.Sessions = {{.SessionId = "s1", .Players = std::move(players), .Materials = std::move(materials)}}});
    };
    push({{"log", 2}}, {GameManager::PlayerId});
    EXPECT_EQ(item->CurrentProgress, 2);
    EXPECT_FALSE(item->IsCompleted);
    push({}, {"someone else"});
    EXPECT_EQ(item->CurrentProgress, 0) << "out of every session, nothing is put in";
    // Six logs are put in where four are asked for, and the progress stops at the target of 4.
    push({{"log", 6}}, {GameManager::PlayerId});
    EXPECT_EQ(item->CurrentProgress, 4);
    EXPECT_TRUE(item->IsCompleted);
    item->OnRemoveItem();
}

TEST_F(GameSession, TouchesWithoutAKindCountEachKindOnce) {
    // Without an id the to-do counts different kinds: two trees and a rock make 2, and "PC" is the
    // third.
    const auto item = Make(R"({"type":"interact","count":3})");
    item->OnAddItem();
    auto& touches = InteractionSystem::Instance()->OnTouchItemSucceed;
    for (const char* kind : {"tree", "tree", "rock"}) touches.Raise(kind);
    EXPECT_EQ(item->CurrentProgress, 2);
    touches.Raise("PC");
    EXPECT_TRUE(item->IsCompleted);

    // With an id, repeats of that kind count and others are passed over, so "PC", "tree", "PC"
    // reaches 2.
    const auto players = Make(R"({"type":"interact","id":"PC","count":2})");
    players->OnAddItem();
    for (const char* kind : {"PC", "tree", "PC"}) touches.Raise(kind);
    EXPECT_TRUE(players->IsCompleted);
    players->OnRemoveItem();
    item->OnRemoveItem();
}

/// Puts these items in the player's bag, the named ones locked.
void Hold(Testing::ScriptedServer& server, std::vector<Messages::Item> items, std::vector<std::string> locked = {}) {
    // The message carries the whole bag and not a change to it, so items left out of a later call
    // are gone. Calling without locked ids also unlocks what an earlier call had locked.
    server.Push(Messages::Inventory{
        .EntityId = "player",
        .InventoryItems = {.EntityId = "player", .Items = std::move(items)},
        .InventoryInfos = {.EntityId = "player", .MaxSize = 20, .LockedItemIds = std::move(locked)}});
    // Gives the pushed message time to arrive before the caller looks at the result.
    RunFor(0.2);
}

Messages::Item Tagged(std::string id, std::string tag) {
    return {.Id = std::move(id), .Tags = {{.Id = std::move(tag)}}};
}

TEST_F(GameSession, HeldItemsCountWhileUnlockedAndAGoalOnceHeldStaysMet) {
    LogIn();
    Yaml::Util::Loader::Load(); // the tags' table
    const auto item = Make(R"({"type":"get","tag":"wood","count":3})");
    item->OnAddItem();
    // Three of the four items are wood, but log3 is locked, which leaves a progress of 2 out of 3.
    // The next bag names no locks, so log3 counts and the goal is met.
    Hold(*Server, {Tagged("log1", "wood"), Tagged("log2", "wood"), Tagged("rock", "stone"), Tagged("log3", "wood")},
         {"log3"});
    EXPECT_EQ(item->CurrentProgress, 2) << "the locked log and the rock do not count";
    EXPECT_FALSE(item->IsCompleted);
    Hold(*Server, {Tagged("log1", "wood"), Tagged("log2", "wood"), Tagged("log3", "wood")});
    EXPECT_TRUE(item->IsCompleted);
    // Completion is kept and not worked out anew: one log is held where three are asked for, and
    // the to-do stays complete.
    Hold(*Server, {Tagged("log1", "wood")});
    EXPECT_TRUE(item->IsCompleted) << "dropping one afterwards";
    item->OnRemoveItem();

    const auto any = Make(R"({"type":"get","tag":"wood"})");
    // The bag still holds log1 from above, so the to-do is met as soon as it is added, with no new
    // inventory message.
    any->OnAddItem();
    EXPECT_TRUE(any->IsCompleted) << "without a count, one held is enough";
    any->OnRemoveItem();
}

TEST_F(GameSession, AnEquipToDoLooksOnlyAtTheFirstFilledSlotOfItsList) {
    LogIn();
    Yaml::Util::Loader::Load(); // the tags' table
    const Messages::Item stick{.Id = "stick"}, axe = Tagged("axe", "axe");
    Hold(*Server, {stick, axe});
    // The list is split at the bars, blanks around a name are ignored and the empty entry in the
    // middle is skipped, which leaves "main" and then "sub".
    const auto item = Make(R"({"type":"equip","id":" main | | sub ","tag":"axe"})");
    item->OnAddItem();
    const auto wear = [&](OrderedMap<std::string, Messages::Item> slots) {
        using Shared::Item::EquipSlotType;
        // The current type and the only preset are both Slot1, so the slots passed here are the
        // ones worn. A slot left out is empty for that call.
        Server->Push(Messages::Equipments{.CurrentType = EquipSlotType::Slot1,
                                          .Presets = {{EquipSlotType::Slot1, {.ItemSlots = std::move(slots)}}}});
        RunFor(0.2);
    };
    // The search stops at "main" because a stick fills it, and the stick lacks the tag; the axe
    // further on isn't considered.
    wear({{"main", stick}, {"sub", axe}});
    EXPECT_FALSE(item->IsCompleted) << "the axe is only in the second slot of the list";
    wear({{"sub", axe}});
    EXPECT_TRUE(item->IsCompleted) << "the first slot empty, the second is looked at";
    item->OnRemoveItem();
}

TEST_F(GameSession, ACraftToDoTakesItsRecipeSpelledAsItIsAndAnItemOfItsTag) {
    LogIn();
    Yaml::Util::Loader::Load(); // the tags' table
    const auto item = Make(R"({"type":"craft","tag":"wood","id":"Plank"})");
    item->OnAddItem();
    auto& crafted = CraftSystem::Instance()->CraftSucceed;
    // The made item has the right tag here, so only the spelling of the recipe can keep the to-do
    // open.
    crafted.Raise("plank", Messages::Crafted{.Items = {Tagged("p1", "wood")}});
    EXPECT_FALSE(item->IsCompleted) << "another spelling is another recipe";
    crafted.Raise("Plank", Messages::Crafted{.Items = {Tagged("s1", "stone")}});
    EXPECT_FALSE(item->IsCompleted) << "nothing of the tag made";
    // One item of the tag among those made is enough, even when it isn't the first.
    crafted.Raise("Plank", Messages::Crafted{.Items = {Tagged("s2", "stone"), Tagged("p2", "wood")}});
    EXPECT_TRUE(item->IsCompleted);
    item->OnRemoveItem();

    // The first use is of an item without the tag and does nothing; the second completes the to-do
    // though the count asks for 3.
    const auto used = Make(R"({"type":"use_item","tag":"eatable","count":3})");
    used->OnAddItem();
    auto& uses = InventorySystem::Instance()->UseItemSucceed;
    uses.Raise(ItemData(Tagged("rock", "stone")));
    EXPECT_FALSE(used->IsCompleted);
    uses.Raise(ItemData(Tagged("stew", "eatable")));
    EXPECT_TRUE(used->IsCompleted) << "the first use completes it, whatever the count";
    used->OnRemoveItem();
}

TEST_F(GameSession, ABuildToDoTakesATentThePlayerHasStandingAndACompletionToDoOnlyOneCompletedLater) {
    LogIn();
    Yaml::Util::Loader::Load(); // the blueprints
    const auto tent = [](std::string id, std::string founder) {
        Messages::AppearArtifact record{
            .EntityId = id, .EntityType = 6003, .IsAlive = true, .Tile = {8, 8}, .Size = {2, 2}};
        record.Display = Yaml::BlueprintDict::GetDefaultDisplay("tent");
        // This has to follow the assignment of the default display, which replaces the whole of
        // Display and with it the entity id.
        record.Display.EntityId = record.States.EntityId = record.EntityId;
        // The tent is already complete when it is added, so no completion happens while a to-do is
        // watching. That is what separates "build_complete" from the two other kinds below.
        record.States.BuildingState = Shared::Building::BuildingState::Completed;
        record.FounderEntityId = std::move(founder);
        ArtifactManager::Instance()->AddArtifact(record);
    };
    tent("theirs", "someone else");
    // Checked before the player's own tent is added, while the only one standing has another
    // founder.
    const auto others = Make(R"({"type":"build","id":"TENT"})");
    others->OnAddItem();
    EXPECT_FALSE(others->IsCompleted) << "another player's tent";
    others->OnRemoveItem();

    tent("mine", GameManager::PlayerId);
    const auto built = Make(R"({"type":"build","id":"TENT"})");
    const auto standing = Make(R"({"type":"completed_artifact","id":"tent"})");
    const auto completed = Make(R"({"type":"build_complete","id":"tent"})");
    // The three are added together in the same world, so their different results come from the
    // kinds alone. The first two look at what is already standing when they are added.
    for (const auto& item : {built, standing, completed}) item->OnAddItem();
    EXPECT_TRUE(built->IsCompleted) << "the blueprint's name in any case";
    EXPECT_TRUE(standing->IsCompleted);
    EXPECT_FALSE(completed->IsCompleted) << "only a completion seen after it was shown";
    for (const auto& item : {built, standing, completed}) item->OnRemoveItem();
}

TEST_F(GameSession, AShortcutCountsFromItsCreationAndCompletesOnceItsCardShows) {
    auto& input = *InputSystem::Instance();
    // The to-do listens from its creation, so the key pressed next is remembered; completion is
    // held back until OnAddItem.
    const auto early = Make(R"({"type":"keyboard_shortcut","id":"inventory"})");
    input.Dispatch({.Command = InputCommand::Inventory});
    EXPECT_FALSE(early->IsCompleted) << "nothing completes before its card is shown";
    early->OnAddItem();
    EXPECT_TRUE(early->IsCompleted) << "the key pressed before the card counts";
    early->OnRemoveItem();

    // Made after the earlier key press, which therefore does not count for it, and a different
    // command leaves it open.
    const auto shown = Make(R"({"type":"keyboard_shortcut","id":"inventory"})");
    shown->OnAddItem();
    input.Dispatch({.Command = InputCommand::WorldMap});
    EXPECT_FALSE(shown->IsCompleted);
    input.Dispatch({.Command = InputCommand::Inventory});
    EXPECT_TRUE(shown->IsCompleted);
    shown->OnRemoveItem();

    // An id that names no command still makes a to-do, but pressing a key that completed the
    // others does not complete this one.
    const auto none = Make(R"({"type":"keyboard_shortcut","id":"no such command"})");
    none->OnAddItem();
    input.Dispatch({.Command = InputCommand::Inventory});
    EXPECT_FALSE(none->IsCompleted);
    none->OnRemoveItem();
}

TEST_F(GameSession, OnlyAnEstateOfTheKindAskedForCompletesItsToDo) {
    LogIn();
    const auto item = Make(R"({"type":"set_estate","id":"PersonalPlayer"})");
    item->OnAddItem();
    // A request for the licences has to have reached the server by now. The declarations below are
    // raised directly on the estate system.
    Server->Expect<Messages::GetEstateLicenses>();
    auto& estates = *EstateSystem::Instance();
    estates.EstateDeclared.Raise(Messages::EstateLicense{.Type = Shared::Estate::OwnerType::ClanEstate});
    EXPECT_FALSE(item->IsCompleted) << "a tribe's estate is not the player's own";
    estates.EstateDeclared.Raise(Messages::EstateLicense{.Type = Shared::Estate::OwnerType::PersonalPlayer});
    EXPECT_TRUE(item->IsCompleted);
    item->OnRemoveItem();
}

TEST_F(GameSession, AnyPropOfTheIdThatIsClearedAwayCompletesItsToDo) {
    // An island may show one landmark twice, and with it the same prop: the one the player clears may be either.
    Testing::WriteContent("planks.xml", R"(<Node><ClientRemovableProp entity-id="wreck_planks"/></Node>)");
    Testing::WriteContent("chest.xml", R"(<Node><ClientRemovableProp entity-id="wreck_chest"/></Node>)");
    std::vector<ClientRemovableProp*> props;
    // The first and last props are separate objects from the same template and share the id
    // "wreck_planks".
    for (const char* name : {"planks", "chest", "planks"})
        props.push_back(Templates::Instantiate<ClientRemovableProp>(name));
    const auto item = Make(R"({"type":"destruct_prop","id":"wreck_planks"})");
    item->OnAddItem();
    props[1]->ClientPropDestructed.Raise(props[1]->EntityId);
    EXPECT_FALSE(item->IsCompleted) << "another prop cleared";
    // The last prop is used on purpose: a to-do that watched only the first one of its id would
    // miss this.
    props[2]->ClientPropDestructed.Raise(props[2]->EntityId);
    EXPECT_TRUE(item->IsCompleted);
    item->OnRemoveItem();
}

TEST_F(GameSession, ASkillLearnedPastItsLevelCompletesItsToDo) {
    LogIn();
    Yaml::Util::Loader::Load();
    auto& skills = *SkillSystem::Instance();
    // The inner variable hides the skill system of the same name outside. The level asked about is
    // the one stored under "__base__", and the category's level of 5 plays no part in the checks.
    const auto record = [](int level) {
        Messages::Skills skills{.SkillPoint = 10};
        skills.SkillList = {
            {.Category = Shared::Skill::Category::Constructing, .SkillId = "masonry", .Levels = {{"__base__", level}}}};
        skills.Categories[Shared::Skill::Category::Constructing] = {.Level = 5, .Exp = 10};
        return skills;
    };
    skills.Apply(record(1));
    const auto item = Make(R"({"type":"learn_skill","id":"masonry","level":2})");
    item->OnAddItem();
    EXPECT_FALSE(item->IsCompleted);
    // The record changes here without reaching level 2, so an update by itself must not complete
    // the to-do.
    skills.Apply(record(0));
    EXPECT_FALSE(item->IsCompleted) << "a level below the one asked";
    // The level goes from 0 to 3 without ever being 2, so the comparison has to be "at least" and
    // not "equal".
    skills.Apply(record(3));
    EXPECT_TRUE(item->IsCompleted) << "a jump past the level asked reaches it as well";
    item->OnRemoveItem();
}

// Logs in to a saved world and initialises its guide with nothing stored, so that a condition
// which fires can be seen by the flow it begins. Each test registers a condition, raises what it
// listens to, and unregisters it at the end.
class ConditionsOnASavedWorld : public Testing::GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        GameManager::ClusterMode = ClusterMode::Offline;
        LogIn();
        PlayGuideSystem::Instance()->Initialize(GuideRole::Rural, {}, false);
    }
    void TearDown() override {
        // Put back for the tests that follow, since the cluster mode outlives this fixture.
        GameManager::ClusterMode = ClusterMode::Online;
        GameSession::TearDown();
    }

    /// Starts the saved world's normal flow when it fires.
    template <class T, class... Arguments>
    std::shared_ptr<T> Waiting(std::string param, Arguments... arguments) {
        // The name and the parameter are set before TryRegister because a condition may fire while
        // it registers, as NoItemCondition does when nothing of the tag is held. The caller keeps
        // the pointer and unregisters it.
        auto condition = std::make_shared<T>(arguments...);
        condition->Name = "normal_flow";
        condition->Param = std::move(param);
        condition->TryRegister();
        return condition;
    }

    // Tells that the flow has begun by the name of the guide's current event. The event is used
    // without a null check, so the guide has to be initialised first.
    static bool Begun() { return PlayGuideSystem::Instance()->GetCurrentEvent()->Name == "offline_welcome"; }
};

TEST_F(ConditionsOnASavedWorld, AStatusEffectOfTheListOnThePlayerBeginsTheFlow) {
    // Here the list of effects goes to the constructor and the parameter stays empty. "Cold" in
    // the list matches the effect "cold", and the blanks around the bar are ignored.
    const auto condition = Waiting<StatusEffectCondition>("", "wet | Cold");
    auto& effects = StatusEffectSystem::Instance()->StatusEffectAdded;
    // The effect is in the list but the entity is not the player; the next one is on the player
    // but not in the list. Each rules out one half of the test.
    effects.Raise("someone_else", "wet");
    effects.Raise(GameManager::PlayerId, "hungry");
    EXPECT_FALSE(Begun());
    effects.Raise(GameManager::PlayerId, "cold");
    EXPECT_TRUE(Begun());
    condition->TryUnregister();
}

/// A gauge of the local player's character (life or hunger, both at the value, of 100), and whether its update begins
/// the flow.
struct GaugeCase {
    const char* Type;
    const char* Key;
    float Value;
    bool Begins;
};

// Runs the same test body once for each gauge case listed below, on the saved world of the base
// fixture.
class GaugeConditions : public ConditionsOnASavedWorld, public testing::WithParamInterface<GaugeCase> {};

TEST_P(GaugeConditions, AnUpdateAtOrPastTheThresholdBeginsTheFlow) {
    const GaugeCase& c = GetParam();
    auto* me = Node::Create("Me")->Add<PlayerBehavior>();
    // The id and the local player are set before the gauges, so that the update is taken as the
    // player's own.
    me->EntityId = GameManager::PlayerId;
    PlayerBehavior::SetLocalPlayer(me);
    const auto condition = FlowConditionFactory::Create({.Type = c.Type, .Param = c.Key}, "normal_flow");
    condition->TryRegister();
    // Registering alone must not begin the flow, even in the cases whose value would meet the
    // threshold.
    EXPECT_FALSE(Begun());
    me->SetSurvivalGauge(Gauge::Constant(100, 0, c.Value),
                         CharacterBehavior::Gauges{{"hunger", Gauge::Constant(100, 0, c.Value)}});
    EXPECT_EQ(Begun(), c.Begins);
    condition->TryUnregister();
    // The local player is a shared pointer of the class and not of the test, so it is cleared
    // again for the tests that follow.
    PlayerBehavior::SetLocalPlayer(nullptr);
}

// Low thresholds fire at or below their number and high ones at or above: for "gauge_low_20" 21
// does not fire and 20 does, for "gauge_high_50" 49 does not and 50 does. "Hunger" at 0 would meet
// the low threshold, but the key is compared with its case and finds no gauge.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, GaugeConditions,
    testing::Values(GaugeCase{"gauge_low_20", "hunger", 21, false}, GaugeCase{"gauge_low_20", "hunger", 20, true},
                    GaugeCase{"gauge_low_50", "hunger", 50, true}, GaugeCase{"gauge_high_50", "hunger", 50, true},
                    GaugeCase{"gauge_high_50", "hunger", 49, false}, GaugeCase{"gauge_high_80", "hunger", 80, true},
                    GaugeCase{"gauge_low_20", "Hunger", 0, false}, // a key of no gauge
                    GaugeCase{"gauge_high_50", "life", 60, true}));

TEST_F(ConditionsOnASavedWorld, NoItemBeginsTheFlowWhenTheLastUnlockedOneOfTheTagGoes) {
    Yaml::Util::Loader::Load(); // the tags' table
    // Both logs have the tag but only log1 is unlocked, so one counts as held. When log1 goes, the
    // locked log2 does not keep the condition from firing.
    Hold(*Server, {Tagged("log1", "wood"), Tagged("log2", "wood")}, {"log2"});
    const auto condition = Waiting<NoItemCondition>("wood");
    EXPECT_FALSE(Begun()) << "an unlocked log is held";
    Hold(*Server, {Tagged("log2", "wood"), Tagged("rock", "stone")}, {"log2"});
    EXPECT_TRUE(Begun()) << "only a locked log is left";
    condition->TryUnregister();
}

TEST_F(ConditionsOnASavedWorld, NoItemHeldAtRegistrationBeginsTheFlowThen) {
    Yaml::Util::Loader::Load();
    // The bag has no wood before the condition exists, so no later inventory change is needed for
    // it to fire.
    Hold(*Server, {Tagged("rock", "stone")});
    const auto condition = Waiting<NoItemCondition>("wood");
    EXPECT_TRUE(Begun());
    condition->TryUnregister();
}

TEST_F(ConditionsOnASavedWorld, ALevelUpCountsFromTheLevelThatTheParameterNames) {
    const auto condition = Waiting<LevelUpCondition>("5");
    auto& levels = StatisticsSystem::Instance()->LevelChanged;
    levels.Raise(3, 4);
    EXPECT_FALSE(Begun());
    // From 4 to 6 the level never equals 5, yet the parameter counts as reached; the step from 3
    // to 4 stays below it.
    levels.Raise(4, 6);
    EXPECT_TRUE(Begun());
    condition->TryUnregister();
}

TEST_F(ConditionsOnASavedWorld, ATouchOfTheKindInAnyCaseBeginsTheFlow) {
    // The parameter is written "Tree" and the touch raised is "tree", so the case of the letters
    // is ignored. "rock" shows that other kinds are passed over.
    const auto condition = Waiting<InteractionCondition>("Tree");
    auto& touches = InteractionSystem::Instance()->OnTouchItemSucceed;
    touches.Raise("rock");
    EXPECT_FALSE(Begun());
    touches.Raise("tree");
    EXPECT_TRUE(Begun());
    condition->TryUnregister();
}

TEST_F(ConditionsOnASavedWorld, AGuideStartAfterTheRightIslandBeginsTheFlow) {
    // One guide start: the kind of condition, the island roles before and after, and whether the
    // flow should begin.
    struct Case {
        const char* Kind;
        GuideRole Previous, Current;
        bool Fires;
    };
    const auto make = [](const char* kind) {
        auto condition = FlowConditionFactory::Create({.Type = kind}, "normal_flow");
        condition->TryRegister();
        return condition;
    };
    // The first kind needs the player to come from a Risky island. The second needs him to arrive
    // on an Instance island from another one: a previous role of Invalid or of Instance itself
    // does not fire.
    for (const Case& each : {
             Case{"return_from_unstable", GuideRole::Rural, GuideRole::Rural, false},
             Case{"return_from_unstable", GuideRole::Risky, GuideRole::Rural, true},
             Case{"warp_rush_begin", GuideRole::Invalid, GuideRole::Instance, false},
             Case{"warp_rush_begin", GuideRole::Instance, GuideRole::Instance, false},
             Case{"warp_rush_begin", GuideRole::Rural, GuideRole::Instance, true},
         }) {
        // Initialising again in each round drops the flow begun by the round before; otherwise
        // Begun would stay true after the first case that fires.
        PlayGuideSystem::Instance()->Initialize(GuideRole::Rural, {}, false);
        const auto condition = make(each.Kind);
        PlayGuideSystem::Instance()->Begun.Raise(each.Previous, each.Current);
        EXPECT_EQ(Begun(), each.Fires) << each.Kind << " after " << EnumName(each.Previous);
        condition->TryUnregister();
    }
}

TEST_F(ConditionsOnASavedWorld, AGuideStartOnAnIslandOfTheLevelAndBiomeAskedBeginsTheFlow) {
    Yaml::Util::Loader::Load();
    // The region is shared by the whole program, so the present one is kept and put back at the
    // end.
    const auto island = GameManager::Region;
    GameManager::Region = std::make_shared<Region>(Messages::Region{.Id = "tropics", .TemplateId = "ri20tr_1"});
    ASSERT_EQ(GameManager::Region->Level(), 20);
    // The parameter is a lowest level and, after a colon, a biome. At level 20, "3" passes and
    // "21" fails; blanks and letter case around the biome do not matter. A biome name that is not
    // known sets no limit, so "0:no biome" passes.
    for (const auto& [param, fires] : std::initializer_list<std::pair<const char*, bool>>{{"21", false},
                                                                                          {"20 : SnowField", false},
                                                                                          {"3", true},
                                                                                          {" 20 :tropicalforest", true},
                                                                                          {"0:no biome", true}}) {
        PlayGuideSystem::Instance()->Initialize(GuideRole::Rural, {}, false);
        const auto condition = FlowConditionFactory::Create({.Type = "region", .Param = param}, "normal_flow");
        condition->TryRegister();
        PlayGuideSystem::Instance()->Begun.Raise(GuideRole::Invalid, GuideRole::Risky);
        EXPECT_EQ(Begun(), fires) << param;
        condition->TryUnregister();
    }
    GameManager::Region = island;
}

TEST_F(ConditionsOnASavedWorld, TheSecondWarpholeOfTheMapBeginsTheFlowAndTheFirstDoesNot) {
    using Shared::System::PointOfInterest;
    const auto condition = Waiting<FindWarpholeCondition>("");
    const auto warphole = [](Point2 tile, bool explored) {
        return Messages::PointOfInterest{.Tile = tile, .Type = PointOfInterest::Warphole, .IsExplored = explored};
    };
    // The first list after the island's Ready only tells the map what there is.
    Messages::ExploredPOIs list{.POIs = {warphole({4, 4}, false), warphole({9, 2}, false)}};
    // The list is captured by reference, so each call sends it with the changes made since the
    // last one.
    const auto push = [&] {
        Server->Push(list);
        Server->Deliver();
    };
    push();
    // The whole list is sent again with one warphole now explored. It is the change from the list
    // before that counts as a find.
    list.POIs[0].IsExplored = true;
    push();
    EXPECT_FALSE(Begun()) << "the only warphole found";
    list.POIs[1].IsExplored = true;
    push();
    EXPECT_TRUE(Begun()) << "the second";
    condition->TryUnregister();
}

TEST_F(ConditionsOnASavedWorld, AnEstateRunningOutWithinTheDaysOfTheParameterBeginsTheFlow) {
    double hoursLeft = 0;
    // The answer is worked out at the time of the request from the hours set last, in seconds: 25
    // hours give now + 90000.
    Server->Answer<Messages::GetEstateLicenses>([&](const Messages::GetEstateLicenses&) {
        const double now = Connections::Frontend().GetPredictedServerTime();
        return Messages::EstateLicenses{.UrbanEstate = Messages::EstateLicense{.ExpiresAt = now + hoursLeft * 3600}};
    });
    const auto condition = Waiting<PrivateEstateExpirationCondition>("1");
    // The hours are set before the guide start, which makes the condition ask for the licences.
    // Deliver and the short run then let the request and its answer go through.
    const auto guideStarts = [&](double hours) {
        hoursLeft = hours;
        PlayGuideSystem::Instance()->Begun.Raise(GuideRole::Rural, GuideRole::Rural);
        Server->Deliver();
        RunFor(0.1);
    };
    // The parameter "1" is a day of 24 hours: 25 hours left lies outside it and 23 within.
    guideStarts(25);
    EXPECT_FALSE(Begun()) << "a day and an hour left";
    guideStarts(23);
    EXPECT_TRUE(Begun()) << "23 hours left";
    condition->TryUnregister();
}

TEST(FlowConditionFactory, PicksTheKindByItsTypeAndAManualOneOtherwise) {
    const auto make = [](std::string type, std::string param = {}) {
        return FlowConditionFactory::Create({.Type = std::move(type), .Param = std::move(param)}, "f");
    };
    // The cast gives null when the object is of another kind, so each line checks the type that
    // was made. An empty type and an unknown one both end as a manual condition.
    EXPECT_TRUE(std::dynamic_pointer_cast<ManualCondition>(make("")));
    EXPECT_TRUE(std::dynamic_pointer_cast<ManualCondition>(make("no_such_type")));
    EXPECT_TRUE(std::dynamic_pointer_cast<GaugeCondition>(make("gauge_low_50", "hunger")));
    EXPECT_TRUE(std::dynamic_pointer_cast<LevelUpAndFindRiftCondition>(make("level_up_and_find_rift")));
    EXPECT_TRUE(std::dynamic_pointer_cast<FindImmovableCondition>(make("find_immovable", "6001|6002:400")));
    const auto condition = make("pet_dead");
    EXPECT_EQ(condition->Name, "f");
    EXPECT_TRUE(std::dynamic_pointer_cast<PetDeadCondition>(condition));
}

TEST(CustomCommand, RunsTheRegisteredCommandsOfATextInOrder) {
    CustomCommand commands;
    std::vector<std::string> ran;
    commands.RegisterEventCommand("Dog_Happy", [&] { ran.push_back("happy"); });
    commands.RegisterEventCommand("Dog_Introduce", [&] { ran.push_back("introduce"); });
    // A handler that takes parameters is registered under the same kind of name as one without.
    // Number gives 0 for a value that it can't read, and the cast to int cuts off the fraction.
    commands.RegisterEventCommand("Tile", [&](const CustomCommand::Parameters& parameters) {
        ran.push_back("tile " + std::to_string(static_cast<int>(CustomCommand::Number(parameters, "x"))) + " " +
                      std::to_string(static_cast<int>(CustomCommand::Number(parameters, "y"))));
    });
    commands.DispatchCustomCmd("");
    // Empty pieces between semicolons are skipped and run nothing.
    commands.DispatchCustomCmd(";;");
    commands.DispatchCustomCmd("Dog_Happy;Dog_Introduce");
    // Only the first command runs. Dog_Happy takes no parameters, so "(a:1)" does not fit it,
    // while Tile needs some: a bare name has none, and "name" without a colon gives none either.
    commands.DispatchCustomCmd(" Dog_Happy() ; Dog_Happy(a:1); Tile; Tile(name)");
    // "x: 5" is read as 0 because of the blank, and 2.5 becomes 2, which gives "tile 0 7" and
    // "tile -3 2".
    commands.DispatchCustomCmd("Tile(x: 5, y:7);Tile(x:-3,y:2.5)");
    EXPECT_THAT(ran, ElementsAre("happy", "introduce", "happy", "tile 0 7", "tile -3 2"));
}

TEST(CustomCommand, ATextWithoutParenthesesIsAllName) {
    EXPECT_EQ(CustomCommand::ExtractParameters("Event Name").Name, "Event Name");
    // The blank before "y" is dropped from the key. The values stay as text, so "-3.5" is kept as
    // it was written until Number reads it.
    const auto parsed = CustomCommand::ExtractParameters("Dog_SetPOI_Tile(x:12, y:-3.5)");
    EXPECT_EQ(parsed.Name, "Dog_SetPOI_Tile");
    EXPECT_EQ(parsed.Parameters, (std::map<std::string, std::string>{{"x", "12"}, {"y", "-3.5"}}));
}

} // namespace
} // namespace Tarvish::Logic::PlayGuide
