/*
 * Checks how the server's records for the current island turn into the mission card, with its
 * points, state, tasks and detail, and which island comes next. OnCurrentArchipelagoTodos takes a
 * whole record and OnProceed the progress of a single task; both change the card of one shared
 * system. The island and the archipelago are globals of GameManager, so the fixture sets them for
 * each test and puts the old ones back.
 */
#include "app/GameManager.h"
#include "data/util/Loader.h"
#include "logic/explore/Region.h"
#include "logic/missions/ArchipelagoMissionSystem.h"
#include "net/messages/map/Archipelago.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using State = ArchipelagoMissionSystem::Collection::State;

/// The player on an island of the home waters, of three.
class Archipelago : public testing::Test {
protected:
    void SetUp() override {
        Yaml::Util::Loader::Load();
        // The globals are saved before StandOn and the assignment below replace them.
        _region = GameManager::Region;
        _archipelago = GameManager::Archipelago;
        StandOn("isle2");
        GameManager::Archipelago = std::make_shared<Messages::Archipelago>(
            Messages::Archipelago{.Id = "home",
                                  .TemplateId = "home_waters",
                                  .IncludedRegions = {{.Id = "isle1"}, {.Id = "isle2"}, {.Id = "isle3"}}});
    }
    void TearDown() override {
        GameManager::Region = _region;
        GameManager::Archipelago = _archipelago;
    }

    static void StandOn(std::string id) {
        auto region = std::make_shared<Region>(Shared::Region::Role::Risky);
        region->Id = std::move(id);
        region->TemplateId = "pe10gr_1";
        GameManager::Region = region;
    }

    // The record names the island that is current at the time of the call, so the region must be
    // set first. One of its two tasks is missing from the table on purpose.
    static Messages::CurrentArchipelagoTodos Todos(int points, bool notified = true) {
        return {.CurrentTodos = Messages::ArchipelagoTodos{.CurrentPoint = points,
                                                           .Todos = {{.Id = "find_lake", .GoalCount = 1},
                                                                     {.Id = "not_in_the_table", .GoalCount = 2}},
                                                           .IsNotified = notified},
                .ActiveRegionId = GameManager::Region->Id};
    }

    ArchipelagoMissionSystem& System() { return *ArchipelagoMissionSystem::Instance(); }

private:
    std::shared_ptr<const Region> _region;
    std::shared_ptr<const Messages::Archipelago> _archipelago;
};

} // namespace

TEST_F(Archipelago, FillsTheCardFromTheTableAndReportsOnceTheGoalIsMet) {
    int started = 0;
    System().MissionStarted.Add(Forever(), [&started](const Yaml::ArchipelagoMission&) { ++started; });
    // A record that the player was not yet notified of raises MissionStarted; the later one, with
    // the flag set, does not.
    System().OnCurrentArchipelagoTodos(Todos(90, false));
    // The reference is read again after OnProceed, so the system has to update this card in place.
    const auto& card = *System().Card();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(card.ClearPoint, 100);
    EXPECT_EQ(card.CurrentState, State::Doing);
    ASSERT_EQ(card.ToDoList.size(), 2u);
    // The list holds the general to-do type, and the points exist only in the archipelago's own
    // type, hence the cast.
    EXPECT_EQ(static_cast<const Logic::Archipelago::ArchipelagoToDo&>(*card.ToDoList[0]).Point, 60);
    EXPECT_EQ(card.ToDoList[1]->LocalText, "") << "a task the table does not hold has no text";
    EXPECT_EQ(static_cast<const Logic::Archipelago::ArchipelagoToDo&>(*card.ToDoList[1]).Point, 0);
    ASSERT_TRUE(card.GetDetail());
    EXPECT_EQ(card.GetDetail()->Progress, std::pair(90, 100));

    int heard = 0;
    // Added after the first record, since a record would have dropped this listener.
    System().Card()->CurrentPoint.Changed.Add(Forever(), [&heard](const int&) { ++heard; });
    System().OnProceed({.Todo = {.Id = "find_lake", .Progress = 1, .GoalCount = 1}, .CurrentPoint = 100});
    EXPECT_EQ(heard, 1);
    // Reaching the goal is enough: 90 of 100 was Doing, 100 of 100 is Reportable. The detail
    // remains but no longer carries a progress.
    EXPECT_EQ(card.CurrentState, State::Reportable);
    EXPECT_EQ(card.ToDoList[0]->CurrentProgress, 1);
    EXPECT_FALSE(card.GetDetail()->Progress);
    // Each mission record drops the listeners of the points.
    System().OnCurrentArchipelagoTodos(Todos(10));
    // The points went from 100 to 10 without being heard.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(started, 1) << "a mission the player was told of starts no dialogue";
}

TEST_F(Archipelago, ClearedIslandsLeadToTheNextUnlessThisIsTheLast) {
    auto cleared = Todos(100);
    // The flag makes the difference here: 100 points without it would only be Reportable.
    cleared.IsClearedRegion = true;
    System().OnCurrentArchipelagoTodos(cleared);
    EXPECT_EQ(System().Card()->CurrentState, State::Done);
    // The next island is the one after the player's in the archipelago's list: isle2 leads to
    // isle3, and isle3, being the last, to an empty id.
    EXPECT_EQ(ArchipelagoMissionSystem::GetNextRegion(), "isle3");

    // An ordinary record takes the card from Done back to Doing, the state that the last check
    // expects to find unchanged.
    System().OnCurrentArchipelagoTodos(Todos(20));
    StandOn("isle3");
    EXPECT_EQ(ArchipelagoMissionSystem::GetNextRegion(), "");
    System().OnCurrentArchipelagoTodos(cleared);
    EXPECT_EQ(System().Card()->CurrentState, State::Doing) << "on the last island a cleared record is ignored";
}

TEST_F(Archipelago, AnEmptyRecordClearsTheTasksAndAnEpicIslandHasNoDetail) {
    // The card is filled first, so that the empty record has tasks and points to clear.
    System().OnCurrentArchipelagoTodos(Todos(50));
    System().OnCurrentArchipelagoTodos({.ActiveRegionId = GameManager::Region->Id, .IsEpic = true});
    const auto& card = *System().Card();
    EXPECT_TRUE(card.ToDoList.empty());
    EXPECT_EQ(card.CurrentPoint.Value(), 0);
    EXPECT_FALSE(card.Reward);
    EXPECT_FALSE(card.GetDetail());
}

} // namespace Tarvish::Testing
