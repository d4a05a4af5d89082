#include "logic/playguide/PlayGuideSystem.h"

#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/json/Json.h"
#include "logic/playguide/ToDoListSystem.h"
#include "net/messages/clan/Factions.h"
#include "net/messages/progression/Guide.h"
#include "net/messages/structures/Storage.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Logic::PlayGuide {
namespace {

using testing::ElementsAre;

class SavedWorldGuide : public Testing::GameSession {
protected:
    // The mode is switched before LogIn, so the login already runs as an offline world, and so
    // does each later Initialize.
    void SetUp() override {
        GameSession::SetUp();
        GameManager::ClusterMode = ClusterMode::Offline;
        LogIn();
    }
    // ClusterMode is static and would carry Offline into whichever test runs next, so it goes back
    // to Online here.
    void TearDown() override {
        GameManager::ClusterMode = ClusterMode::Online;
        GameSession::TearDown();
    }

    /// Loads the saved world's guide over a stored record of the normal flow.
    PlayGuideSystem& LoadWith(std::vector<std::string> passed) {
        // The list runs from oldest to newest, and its last name is the event the player was on,
        // not one already finished. An empty list still stores a record, with an entry for
        // normal_flow that holds no names.
        GuideStorageData record;
        record.CompletedEvents["normal_flow"] = std::move(passed);
        OrderedMap<std::string, Bytes> stored;
        // Initialize below is told Rural, but in offline mode the guide takes the Offline role and
        // looks under that role's key. Stored under the Rural key, this record would not be the
        // one it resumes from.
        stored[PlayGuideSystem::StorageKey(GuideRole::Offline)] = Json::WriteToBytes(record);
        PlayGuideSystem& guide = *PlayGuideSystem::Instance();
        guide.Initialize(GuideRole::Rural, stored, false);
        return guide;
    }
};

// With two names stored, the second becomes current and only the first counts as completed.
// Counting both would skip offline_bag, which the player had reached but not finished.
TEST_F(SavedWorldGuide, ResumesTheFlowOnTheEventThePlayerWasOn) {
    PlayGuideSystem& guide = LoadWith({"offline_welcome", "offline_bag"});
    EXPECT_EQ(guide.CurrentRole(), GuideRole::Offline);
    EXPECT_EQ(guide.FindFlowStack("normal_flow")->GetCurrent(), "offline_bag");
    EXPECT_THAT(guide.CompletedEvents(), ElementsAre("offline_welcome"));
    EXPECT_TRUE(guide.Enabled());
}

// The second stored name matches no event of the flow, so there is no place to resume. normal_flow
// is then closed rather than replayed: its record still begins with offline_welcome, ends on blank
// and is marked finished.
TEST_F(SavedWorldGuide, ARecordThatNoLongerFitsFinishesTheFlow) {
    PlayGuideSystem& guide = LoadWith({"offline_welcome", "a_step_that_went"});
    const auto stack = guide.FindFlowStack("normal_flow");
    EXPECT_TRUE(stack->Completed());
    EXPECT_EQ(stack->Recoder.GetFlows().front(), "offline_welcome");
    EXPECT_EQ(stack->Recoder.GetFlows().back(), "blank");
    EXPECT_TRUE(stack->Recoder.IsFinished());
}

// The same kind of misfit as above, but touch_flow starts over instead of being closed. The record
// is built by hand because LoadWith fills only normal_flow. Since the flow runs again,
// offline_touch must leave the completed events too, or a step still to come would count as done.
TEST_F(SavedWorldGuide, AFlowThatStartsOverCountsNothingOfItsOldRecordAsDone) {
    GuideStorageData record;
    record.CompletedEvents["touch_flow"] = {"offline_touch", "a_step_that_went"};
    OrderedMap<std::string, Bytes> stored;
    stored[PlayGuideSystem::StorageKey(GuideRole::Offline)] = Json::WriteToBytes(record);
    PlayGuideSystem& guide = *PlayGuideSystem::Instance();
    guide.Initialize(GuideRole::Rural, stored, false);
    const auto stack = guide.FindFlowStack("touch_flow");
    EXPECT_FALSE(stack->Completed());
    EXPECT_TRUE(stack->GetCurrent().empty()) << "the flow waits for its condition again";
    EXPECT_THAT(guide.CompletedEvents(), testing::Not(testing::Contains("offline_touch")));
}

TEST_F(SavedWorldGuide, AWelcomeTakesDownOnlyTheGuidesOwnCards) {
    PlayGuideSystem& guide = LoadWith({});
    auto other = std::make_shared<ToDoCollection>();
    other->SetKey("recipe");
    ToDoListSystem::Instance()->Add(other, true);
    // The event's own card is put on the list directly, without making the event current. Its key
    // is the event's name, which is how the lookup at the end finds it.
    const auto event = guide.FindEvent("offline_bag");
    ToDoListSystem::Instance()->Add(event->ToDoCollection, true);

    // Both cards have to be listed before the second load. Otherwise the check that offline_bag is
    // gone would pass without anything having been removed.
    ASSERT_EQ(ToDoListSystem::Instance()->CollectionCount(), 2);
    LoadWith({});

    EXPECT_NE(ToDoListSystem::Instance()->FindCollection("recipe"), nullptr);
    EXPECT_EQ(ToDoListSystem::Instance()->FindCollection("offline_bag"), nullptr);
}

TEST_F(SavedWorldGuide, SavesWhereTheFlowHasGot) {
    PlayGuideSystem& guide = LoadWith({"offline_welcome"});
    guide.BeginFlow("normal_flow", true);
    EXPECT_EQ(guide.GetCurrentEvent()->Name, "offline_welcome");
    // The event is kept in a local because GetCurrentEvent returns offline_bag after the first
    // completion. Asking again would complete that one too, instead of repeating the completion of
    // offline_welcome.
    const auto welcome = guide.GetCurrentEvent();
    guide.CompleteEvent(welcome);
    guide.CompleteEvent(welcome);
    EXPECT_EQ(guide.GetCurrentEvent()->Name, "offline_bag") << "the second completion of one event moves nothing";
    // The value sent is the same JSON record that LoadWith stores, so it can be fed back to
    // Initialize. It ends with offline_bag, the event now current, which matches the rule that the
    // last name is where the player stands.
    const auto saved = Server->Expect<Messages::SetStorageItem>();
    EXPECT_EQ(saved.Key, "offline_guide_progress");
    const auto record = Json::Read<GuideStorageData>(saved.Value);
    ASSERT_TRUE(record);
    EXPECT_THAT(record->CompletedEvents.at("normal_flow"), ElementsAre("offline_welcome", "offline_bag"));
}

// The guide goes from offline_bag back to offline_welcome although the stored record named both,
// so ReloadAll does not resume from that record. It also begins the guide again by itself:
// IsGuideBegin is true with no second call to BeginGuide.
TEST_F(SavedWorldGuide, ReloadingAllStartsTheGuideOverFromNothing) {
    PlayGuideSystem& guide = LoadWith({"offline_welcome", "offline_bag"});
    guide.BeginGuide();
    ASSERT_EQ(guide.GetCurrentEvent()->Name, "offline_bag");
    guide.ReloadAll();
    EXPECT_EQ(guide.CurrentRole(), GuideRole::Offline);
    EXPECT_TRUE(guide.IsGuideBegin);
    EXPECT_EQ(guide.GetCurrentEvent()->Name, "offline_welcome");
    EXPECT_TRUE(guide.CompletedEvents().empty());
    EXPECT_FALSE(guide.IsCommonFlow("normal_flow")) << "a saved world's guide has no common flows";
    // Access by position and by name must lead to the same stack object, not to two copies whose
    // progress could drift apart.
    EXPECT_EQ(guide.GetFlowStack(0), guide.FindFlowStack(guide.GetFlowStack(0)->Name));
}

TEST_F(SavedWorldGuide, ReadsAFilesEventsAndLeavesOutOneThatDoesNotRead) {
    // The file below uses override_pc, which applies only off mobile. On a mobile platform the
    // expectations for "opening" would not hold, so the test stops here.
    ASSERT_FALSE(Platform::Instance().IsMobile());
    // Three events, three outcomes: "opening" is replaced by its PC version, "broken" has a number
    // where a list belongs and is dropped with an error, and "rescue" survives an unknown faction
    // and an unknown kind of to-do. The order list gets only the events that were read, in file
    // order.
    const JsonValue file = JsonValue::Parse(R"({
        "opening": {"messages": ["a"], "activate_faction": "lama", "override_pc": {"messages": ["b"]}},
        "broken": {"messages": 5},
        "rescue": {"activate_faction": "NoSuchFaction", "todos": [{"type": "manual"}, {"type": "no_such_kind"}]}
    })");
    PlayGuideSystem::EventDictionary events;
    std::vector<std::string> order;
    PlayGuideSystem::LoadPlayGuideEventJson(file, events, &order);
    EXPECT_THAT(Testing::TakeErrors(), testing::HasSubstr("messages"));
    EXPECT_THAT(order, ElementsAre("opening", "rescue"));
    // The PC reads its own version of the event whole: the faction of the shared one does not come with it.
    EXPECT_THAT(events.at("opening")->Messages, ElementsAre("b"));
    EXPECT_EQ(events.at("opening")->ActivateFaction, Shared::Faction::FactionType::Invalid);
    // A faction name that is not known reads as ChlorophylForum, whereas an event that names no
    // faction keeps Invalid, as "opening" shows.
    EXPECT_EQ(events.at("rescue")->ActivateFaction, Shared::Faction::FactionType::ChlorophylForum);
    // Only the manual to-do is kept. The unknown kind costs its own entry, not the card or the
    // event.
    EXPECT_EQ(events.at("rescue")->ToDoCollection->ToDoList.size(), 1u);
}

TEST_F(SavedWorldGuide, EveryGuideFileThatShipsReadsWhole) {
    // The mission helper's event file belongs to no role, so the loop over the roles would not
    // reach it and it is named by hand.
    std::vector<std::string> files{"PlayGuide/mission_helper_guide_event"};
    for (const GuideRole role : EnumValues<GuideRole>())
        if (role != GuideRole::Invalid && role != GuideRole::Sandbox) files.push_back(PlayGuideSystem::EventFile(role));
    for (const std::string& file : files) {
        const auto json = Json::ReadFromFile<JsonValue>(file);
        ASSERT_TRUE(json) << file;
        PlayGuideSystem::EventDictionary events;
        PlayGuideSystem::LoadPlayGuideEventJson(*json, events);
        // An event that fails to read is left out of the dictionary, so a shortfall against the
        // file's members reveals it. The three-member file in the test above, for instance, yields
        // two events.
        EXPECT_EQ(events.size(), json->Members().size()) << file;
    }
}

TEST_F(SavedWorldGuide, AnEventThatOpensAFactionAsksForItAsItBecomesCurrent) {
    PlayGuideSystem& guide = LoadWith({});
    PlayGuideSystem::EventDictionary events;
    PlayGuideSystem::LoadPlayGuideEventJson(JsonValue::Parse(R"({"lama": {"activate_faction": "Lama"}})"), events);
    // Making the event current is enough to send the request. It is neither completed nor part of
    // a flow here.
    guide.ChangeEvent(events.at("lama"));
    EXPECT_EQ(Server->Expect<Messages::ActivateFaction>().Faction, Shared::Faction::FactionType::Lama);
}

// The role's name in lower case leads each result: Tutorial with FlowFile gives
// tutorial_play_guide_flow inside the PlayGuide folder. The storage key carries no folder.
// Changing a key would cut players off from progress saved under the old one.
TEST(GuideConfig, NamesEachRolesFilesAndStorageKey) {
    EXPECT_EQ(PlayGuideSystem::GetConfig(GuideRole::Tutorial, GuideConfig::FlowFile),
              "PlayGuide/tutorial_play_guide_flow");
    EXPECT_EQ(PlayGuideSystem::GetConfig(GuideRole::Common, GuideConfig::EventFile),
              "PlayGuide/common_play_guide_event");
    EXPECT_EQ(PlayGuideSystem::GetConfig(GuideRole::Editable, GuideConfig::StorageKey), "editable_guide_progress");
}

/// Logged in, with no island of this game's own running.
class GuideSession : public Testing::GameSession {
protected:
    // No mode is chosen here, so each test sets its own before it calls Initialize.
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
    }
    void TearDown() override {
        GameManager::ClusterMode = ClusterMode::Online;
        GameSession::TearDown();
    }
};

TEST_F(GuideSession, AVisitorOfTheCreativeIslandIsAskedToBuildNothing) {
    GameManager::ClusterMode = ClusterMode::Editable;
    PlayGuideSystem& guide = *PlayGuideSystem::Instance();
    ASSERT_TRUE(GameManager::IsVisiting()) << "no island of this game's own runs here";
    guide.Initialize(GuideRole::Rural, {}, false);
    EXPECT_FALSE(guide.Enabled());
    // The guide is not merely switched off: the island's building event is not there to be found
    // either.
    EXPECT_EQ(guide.FindEvent("editable_build"), nullptr);
}

// The guide remembers the last ReturnerCount it greeted and compares the next one with it. Count 1
// greets and is saved, count 1 again leaves the blank event in place, and count 2 restarts the
// same flow even though it had been completed.
TEST_F(GuideSession, AReturnerIsGreetedOnceForEachComingBack) {
    GameManager::ClusterMode = ClusterMode::Online;
    PlayGuideSystem& guide = *PlayGuideSystem::Instance();
    guide.Initialize(GuideRole::Rural, {}, false);
    guide.BeginGuide();
    EXPECT_EQ(guide.GetCurrentEvent()->Name, "blank");

    bool heard = false;
    guide.ReturnerUpdated.Add(this, [&](bool returner) { heard = returner; });
    Server->Push(Messages::ReturnerInfo{.IsReturner = true, .ReturnerCount = 1});
    EXPECT_TRUE(heard);
    EXPECT_EQ(guide.GetCurrentEvent()->Name, "returner_greeting");
    const auto saved = Server->Expect<Messages::SetStorageItem>();
    EXPECT_EQ(saved.Key, "rural_guide_progress");
    EXPECT_EQ(Json::Read<GuideStorageData>(saved.Value)->LastReturnerCount, 1);

    // The flow has to be finished first. While the greeting is still current, a repeated push
    // could not be told apart from a second greeting.
    guide.CompleteAllEvents();
    EXPECT_TRUE(guide.FindFlowStack("returner_guide")->Completed());
    Server->Push(Messages::ReturnerInfo{.IsReturner = true, .ReturnerCount = 1});
    EXPECT_EQ(guide.GetCurrentEvent()->Name, "blank") << "the same coming back is not greeted twice";
    Server->Push(Messages::ReturnerInfo{.IsReturner = true, .ReturnerCount = 2});
    EXPECT_EQ(guide.GetCurrentEvent()->Name, "returner_greeting") << "a new coming back starts the guide over";
}

TEST_F(GuideSession, AFlowReloadedWhileItsLinesAreToldStepsBackToTheBlankEvent) {
    GameManager::ClusterMode = ClusterMode::Online;
    PlayGuideSystem& guide = *PlayGuideSystem::Instance();
    guide.Initialize(GuideRole::Rural, {}, false);
    guide.BeginGuide();
    Server->Push(Messages::ReturnerInfo{.IsReturner = true, .ReturnerCount = 1});
    const auto greeting = guide.GetCurrentEvent();
    ASSERT_EQ(greeting->Name, "returner_greeting");
    ASSERT_FALSE(greeting->Messages.empty()) << "its lines are being told, so no other flow may step in";

    // The listener is added after the greeting has become current, so the only change it can hear
    // is the one ReloadFlow causes.
    std::string shown;
    guide.EventChanged.Add(this, [&](const auto&, const auto& current) { shown = current->Name; });
    guide.ReloadFlow("returner_guide");
    EXPECT_EQ(guide.GetCurrentEvent()->Name, "blank");
    EXPECT_EQ(shown, "blank") << "the dialogue is told to take the reloaded event down";
    EXPECT_TRUE(guide.FindFlowStack("returner_guide")->GetCurrent().empty());

    // ReloadFlow resets the flow but does not start it, so its current name is empty until
    // BeginFlow is called.
    guide.BeginFlow("returner_guide", true);
    EXPECT_EQ(guide.GetCurrentEvent()->Name, "returner_greeting") << "begun again, the flow starts from its first";
}

TEST_F(GuideSession, AnotherPlayersIslandShowsOnlyTheCommonGuideAndNoneWhenItsOwnFileDoesNotRead) {
    GameManager::ClusterMode = ClusterMode::Online;
    PlayGuideSystem& guide = *PlayGuideSystem::Instance();
    // The last argument is false for someone else's island and true in OwnIslandGuide below. With
    // false, the personal flows and events are left out and only the common ones are loaded.
    guide.Initialize(GuideRole::Personal, {}, false);
    EXPECT_TRUE(guide.IsCommonFlow("returner_guide"));
    EXPECT_NE(guide.FindEvent("returner_greeting"), nullptr);
    EXPECT_EQ(guide.FindFlow("normal_new_user"), nullptr) << "the island's own guide is its owner's";
    EXPECT_EQ(guide.FindEvent("personal_first_arrival"), nullptr);

    // Each round tears one of the two personal files and initializes again. Although a visitor
    // sees nothing of these files, a failure in either also takes away the common part: the flow
    // file leaves no stacks at all, the event file leaves no events and a disabled guide.
    for (const std::string& file :
         {PlayGuideSystem::FlowFile(GuideRole::Personal), PlayGuideSystem::EventFile(GuideRole::Personal)}) {
        Testing::WriteContent(file + ".json", "{ torn");
        guide.Initialize(GuideRole::Personal, {}, false);
        const std::string errors = Testing::TakeErrors();
        EXPECT_THAT(errors, testing::HasSubstr(file)) << file;
        if (file == PlayGuideSystem::FlowFile(GuideRole::Personal)) {
            EXPECT_THAT(errors, testing::HasSubstr("Deserialize PlayGuideFlow failed: "));
            EXPECT_EQ(guide.GetFlowStackCount(), 0);
            EXPECT_EQ(guide.FindFlow("returner_guide"), nullptr);
        } else {
            EXPECT_THAT(errors, testing::HasSubstr("Deserialize PlayGuideEvent failed: "));
            EXPECT_EQ(guide.FindEvent("returner_greeting"), nullptr);
            EXPECT_FALSE(guide.Enabled()) << "a guide without events is not one";
        }
        // The torn file becomes an empty but readable one, so the second round meets a fault in
        // the event file alone.
        Testing::WriteContent(file + ".json", "{}");
    }
}

/// On the player's own island the guide waits for the factions: whoever has met the Lama out on the islands is
/// welcomed home, and a newcomer is shown round.
class OwnIslandGuide : public GuideSession {
protected:
    // Initialize comes before BeginGuide, and even then the guide stays on blank until
    // TellFactions reports the factions.
    PlayGuideSystem& BeginOnOwnIsland() {
        GameManager::ClusterMode = ClusterMode::Online;
        PlayGuideSystem& guide = *PlayGuideSystem::Instance();
        guide.Initialize(GuideRole::Personal, {}, true);
        guide.BeginGuide();
        return guide;
    }
    // Having met the Lama is told by the faction's level alone: 1 for met, 0 for not. The faction
    // is in the message in both cases.
    void TellFactions(bool metLama) {
        Server->Push(
            Messages::Factions{._Factions = {{.Type = Shared::Faction::FactionType::Lama, .Level = metLama ? 1 : 0}}});
    }
};

TEST_F(OwnIslandGuide, ANewcomerIsShownRoundOnceTheFactionsAreKnown) {
    PlayGuideSystem& guide = BeginOnOwnIsland();
    EXPECT_EQ(guide.GetCurrentEvent()->Name, "blank") << "which flow begins is not known yet";
    TellFactions(false);
    EXPECT_EQ(guide.GetCurrentEvent()->Name, "personal_first_arrival");
    EXPECT_FALSE(guide.FindFlowStack("normal_existing_user")->Started);
    // The factions can be sent again at any time. The repeated message must leave the running flow
    // where it is.
    TellFactions(false);
    EXPECT_EQ(guide.GetCurrentEvent()->Name, "personal_first_arrival") << "begun once, not again at every update";
}

// The mirror of the newcomer's case: level 1 picks normal_existing_user, and normal_new_user must
// stay unstarted so that the two never run side by side.
TEST_F(OwnIslandGuide, OneWhoHasMetTheLamaIsWelcomedHome) {
    PlayGuideSystem& guide = BeginOnOwnIsland();
    TellFactions(true);
    EXPECT_EQ(guide.GetCurrentEvent()->Name, "personal_homecoming");
    EXPECT_FALSE(guide.FindFlowStack("normal_new_user")->Started);
}

} // namespace
} // namespace Tarvish::Logic::PlayGuide
