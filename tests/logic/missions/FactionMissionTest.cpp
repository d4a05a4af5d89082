/*
 * Checks when factions are open, how their gauge fills, how mission swaps come back, and how
 * started missions become cards with a current step. Step and Mission build the server's messages;
 * a card takes them through UpdateMission followed by UpdateTodos, while MissionToDoUpdater keeps
 * one card for each started mission that has steps. Where time matters it is handed in or set on
 * the clock, so results do not hang on the real time. Region, clock and tables are shared by the
 * whole program, so a test that changes them puts them back.
 */
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/util/Loader.h"
#include "engine/base/Time.h"
#include "logic/explore/Region.h"
#include "logic/factions/Faction.h"
#include "logic/missions/MissionToDo.h"
#include "logic/playguide/GuideEvent.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Logic::Faction::Faction;
using Logic::Faction::MissionToDo;
using Logic::Faction::MissionToDoCollection;
using Logic::Faction::MissionToDoUpdater;
using Logic::Faction::ShuffleCondition;
using Shared::Faction::FactionType;
using Order = Shared::Faction::MissionTodoOrder;

// A fixed Unix time in seconds, so that spans such as Now - 60 come out exact.
constexpr double Now = 1'800'000'000;

Messages::MissionToDo Step(std::string id, Order order, int progress, int goal = 1) {
    return {.Id = std::move(id), .Label = "step", .Order = order, .Progress = progress, .GoalCount = goal};
}

// The region "1" matches OnIsland. A mission that is not started leaves StartedAt unset; the
// others began a minute before Now.
Messages::Mission Mission(std::string id, FactionType faction, std::vector<Messages::MissionToDo> steps,
                          bool started = true) {
    Messages::Mission mission{.Id = std::move(id), .RegionId = "1", .Faction = faction, .Todos = std::move(steps)};
    if (started) mission.StartedAt = Now - 60;
    return mission;
}

/// The player stands on the missions' island.
struct OnIsland {
    // The old region is saved by the initializer, before the body replaces it.
    OnIsland() : _before(GameManager::Region) {
        auto region = std::make_shared<Region>(Shared::Region::Role::Rural);
        region->Id = "1";
        GameManager::Region = region;
    }
    // Runs on every way out of a test, including the early return of a failed ASSERT, so later
    // tests find the old region.
    ~OnIsland() { GameManager::Region = _before; }

private:
    std::shared_ptr<const Region> _before;
};

// Each call works on a card of its own, so no case sees the steps of another. The id is returned
// as a copy because the card ends with the call.
std::string CurrentStep(std::vector<Messages::MissionToDo> steps) {
    OnIsland here;
    MissionToDoCollection card(FactionType::TheFirm);
    card.UpdateMission(Mission("m", FactionType::TheFirm, std::move(steps)));
    card.UpdateTodos(true);
    const MissionToDo* current = card.GetCurrentToDo();
    return current ? current->Id : "none";
}

} // namespace

TEST(MissionToDoCollection, IsDisabledForAMissionOfAnotherIsland) {
    OnIsland here;
    MissionToDoCollection card(FactionType::TheFirm);
    auto elsewhere = Mission("m", FactionType::TheFirm, {Messages::MissionToDo{.Id = "a", .GoalCount = 1}});
    elsewhere.RegionId = "2";
    card.UpdateMission(elsewhere);
    card.UpdateTodos(true);
    EXPECT_TRUE(card.IsDisabled);
    EXPECT_EQ(card.GetCurrentToDo(), nullptr);
    EXPECT_EQ(card.GetMessage(), L10N::T::_("이 섬에서 진행할 수 없습니다.")) << "until the island's name arrives";
    // The faction's next mission, here, reuses the card, which works again.
    elsewhere.RegionId = "1";
    // Whether the card is disabled is worked out again from the mission's region on each update,
    // so the same card recovers.
    card.UpdateMission(elsewhere);
    card.UpdateTodos(false);
    EXPECT_FALSE(card.IsDisabled);
    ASSERT_NE(card.GetCurrentToDo(), nullptr);
}

namespace {} // namespace

TEST(Faction, TellsWhenItIsOpenAndWhatItOffers) {
    Yaml::Util::Loader::Load();
    Faction faction(FactionType::ChlorophylForum);
    EXPECT_TRUE(faction.IsStarted(Now)) << "a faction without an opening period is always open";
    EXPECT_FALSE(faction.IsAvailable(Now)) << "level 0 is closed to the player";
    faction.Level = 1;
    EXPECT_FALSE(faction.IsMissionAvailable(Now)) << "a mission time of 0 means none, though it lies in the past";
    faction.MissionAvailableAt = Now - 1;
    EXPECT_TRUE(faction.IsMissionAvailable(Now));
    EXPECT_FALSE(faction.IsSupportRequestAvailable(Now)) << "-1 is never";
    // Zero means opposite things for the two times: no mission at all, but a support request that
    // is available now. For the request it is -1 that stands for never, and Reset goes back to it.
    faction.SupportRequestAvailableAt = 0;
    EXPECT_TRUE(faction.IsSupportRequestAvailable(Now));
    faction.Reset();
    EXPECT_EQ(faction.SupportRequestAvailableAt, -1);
    EXPECT_EQ(faction.Level, 0);
}

TEST(Faction, FillsItsGaugeWithinTheLevelAndFullAtTheTop) {
    Yaml::Util::Loader::Load();
    // The forum's levels end at 100, 400 and 1,000 points.
    struct Case {
        int Level, Point, Current, Max;
    };
    // The gauge counts from the end of the level before: at level 2, 250 - 100 = 150 out of 400 -
    // 100 = 300. At the top level that sum does not apply: 1,200 points simply show a full gauge,
    // 400 of 400.
    for (const Case& row : {Case{1, 40, 40, 100}, Case{2, 250, 150, 300}, Case{3, 1200, 400, 400}}) {
        Faction faction(FactionType::ChlorophylForum);
        faction.Level = row.Level;
        faction.Point = row.Point;
        int current = -1, max = -1;
        faction.GetFactionGaugeValues(current, max);
        EXPECT_EQ(std::pair(current, max), std::pair(row.Current, row.Max)) << "level " << row.Level;
    }
    // A faction without levels gives 0 of 0. Starting both values at -1 proves that they are
    // written even then.
    Faction unknown(FactionType::EventHalloween);
    int current = -1, max = -1;
    unknown.GetFactionGaugeValues(current, max);
    EXPECT_EQ(std::pair(current, max), std::pair(0, 0));
    EXPECT_EQ(unknown.GetMaxLevel(), 0);
}

TEST(ShuffleCondition, GivesASwapBackEveryRechargePeriodUpToTheMost) {
    Yaml::Util::Loader::Load();
    // The table allows 3 swaps, one back every 1,800 seconds.
    ShuffleCondition shuffles;
    // Before any swap is recorded nothing is recharging, which is told as 0.
    EXPECT_EQ(shuffles.RechargeEndsAt(), 0);
    // 3,700 seconds hold two whole periods of 1,800, so 1 + 2 = 3 swaps are there.
    shuffles.Set(1, Now - 3700);
    EXPECT_EQ(shuffles.RemainCount(Now), 3);
    shuffles.Set(1, Now - 1000);
    EXPECT_EQ(shuffles.RemainCount(Now), 1);
    // The recharge ends when all swaps are back, not just the next one: two are missing, so 2 x
    // 1,800 = 3,600 seconds after the recorded time.
    EXPECT_EQ(shuffles.RechargeEndsAt(), Now - 1000 + 3600);
    shuffles.Set(2, Now + 50);
    EXPECT_EQ(shuffles.RemainCount(Now), 2) << "a swap time ahead of the clock counts no period";
}

TEST(MissionToDoCollection, PointsAtTheFirstOpenStepOrTheFirstOfItsGroup) {
    // A is done and B is the first open step. C starts together with B and so belongs to its
    // group, which B heads.
    EXPECT_EQ(CurrentStep({Step("A", Order::StartAfterPrev, 1), Step("B", Order::StartAfterPrev, 0),
                           Step("C", Order::StartWithPrev, 0)}),
              "B");
    // B is open but belongs to the group that A began, so the card points at A although A is done.
    EXPECT_EQ(CurrentStep({Step("A", Order::StartAfterPrev, 1), Step("B", Order::StartWithPrev, 0)}), "A");
    // A claims to start with a step before it, but there is none, so it heads no group and the
    // card points at B.
    EXPECT_EQ(CurrentStep({Step("A", Order::StartWithPrev, 0), Step("B", Order::StartAfterPrev, 0)}), "B");
    // With every step done there is no current step, unlike the finished A above, whose group was
    // still open.
    EXPECT_EQ(CurrentStep({Step("A", Order::StartAfterPrev, 1)}), "none");
}

TEST(MissionToDoCollection, CopiesTheStepsAndCountsDownATimeLimit) {
    MissionToDoCollection card(FactionType::ChlorophylForum);
    auto mission = Mission("m", FactionType::ChlorophylForum, {Step("herbs", Order::StartAfterPrev, 1, 3)});
    mission.Todos[0].Destination = Point2{12, 18};
    mission.TimeLimit = 600;
    card.UpdateMission(mission);
    card.UpdateTodos(true);
    EXPECT_EQ(card.Key(), "Faction.0");
    ASSERT_EQ(card.ToDoList.size(), 1u);
    const auto& step = static_cast<const MissionToDo&>(*card.ToDoList[0]);
    EXPECT_EQ(std::pair(step.CurrentProgress, step.TargetProgress), std::pair(1, 3));
    EXPECT_FALSE(step.IsCompleted);
    EXPECT_TRUE(step.HasTile());
    // The limit runs from the start of the mission, a minute before Now, so the step expires at
    // Now + 540.
    EXPECT_EQ(step.ExpiresAt, Now - 60 + 600);
    // A later list with fewer steps keeps the extra to-dos as they were.
    mission.Todos.clear();
    card.UpdateMission(mission);
    card.UpdateTodos(false);
    EXPECT_EQ(card.ToDoList.size(), 1u);
}

// A tutorial mission offers to be completed at once when its watched step has made no progress for the table's time:
// each progress starts the wait again, and the step's completion takes the offer away.
TEST(MissionToDoCollection, OffersToCompleteATutorialMissionOnlyAfterItsWatchedStepHasRested) {
    Yaml::Util::Loader::Load();
    // The shared table itself is changed, so the entry has to be erased at the end and the clock
    // set back. The checks here are all EXPECT, because a failed ASSERT would return before that.
    auto& skips = const_cast<Yaml::Constants&>(*Yaml::Constants::Instance()).SkipTutorialMissionses;
    skips["tutorial"] = {.SkipTime = 30, .TodoId = "chop"};
    const double before = Time::Unix();
    OnIsland here;
    const auto card = std::make_shared<MissionToDoCollection>(FactionType::ChamberOfPioneer);
    // Sends the whole mission again at a given second, as the server would. The card itself has to
    // tell from the count whether the watched step has moved.
    const auto progress = [&](double at, int chopped) {
        Time::SetUnix(Now + at);
        card->UpdateMission(
            Mission("tutorial", FactionType::ChamberOfPioneer,
                    {Step("walk", Order::StartAfterPrev, 1), Step("chop", Order::StartAfterPrev, chopped, 3)}));
        card->UpdateTodos(false);
    };
    // The offer counts only if the card is skippable and its button has both the right text and
    // the solid style.
    const auto offersAt = [&](double at) {
        Time::SetUnix(Now + at);
        const auto detail = card->GetDetail();
        return card->IsSkippable() && detail && detail->ButtonText == L10N::T::_("즉시 완료") &&
               detail->ButtonStyle == PresetButton::Style::Solid;
    };
    progress(0, 0);
    // Only 20 of the 30 seconds have passed.
    EXPECT_FALSE(offersAt(20));
    progress(20, 1);
    progress(25, 1);
    EXPECT_FALSE(offersAt(31)) << "progress at 20 s starts the wait again";
    EXPECT_FALSE(offersAt(49));
    // The wait began at 20 s, so 49 s is one second short and 51 s is past it. Had the repeat at
    // 25 s started it again, only 26 seconds would have gone by.
    EXPECT_TRUE(offersAt(51)) << "the same progress again does not";
    // 3 of 3 completes the step, and no length of waiting brings the offer back. The detail is
    // still there, with an empty button text.
    progress(60, 3);
    EXPECT_FALSE(offersAt(200)) << "a completed step offers nothing";
    const auto detail = card->GetDetail();
    EXPECT_TRUE(detail && detail->ButtonText.empty());
    skips.erase("tutorial");
    Time::SetUnix(before);
}

TEST(MissionToDoUpdater, ReadsTheShippedHelpersOfTheMissionSteps) {
    MissionToDoUpdater::HelperEvents events;
    MissionToDoUpdater::LoadHelpeEvents(events);
    // Must stop the test on failure, since at() below throws for a missing key.
    ASSERT_TRUE(events.contains("herbs"));
    EXPECT_FALSE(events.at("herbs")->HelperTargets.empty());
}

TEST(MissionToDoUpdater, KeepsACardPerStartedMissionInTheListsOrder) {
    MissionToDoUpdater updater;
    // Two of the four get no card: "offered" has not been started and "empty" has no steps.
    updater.Update({Mission("offered", FactionType::ChlorophylForum, {Step("a", Order::StartAfterPrev, 0)}, false),
                    Mission("second", FactionType::ChamberOfPioneer, {Step("b", Order::StartAfterPrev, 0)}),
                    Mission("third", FactionType::TheFirm, {Step("c", Order::StartAfterPrev, 0)}),
                    Mission("empty", FactionType::Lama, {})});
    ASSERT_EQ(updater.Collections().size(), 2u);
    EXPECT_EQ(updater.Collections()[0].first, FactionType::ChamberOfPioneer);
    EXPECT_EQ(updater.Collections()[1].first, FactionType::TheFirm);
    // Holding the pointer lets the next update show that the very same card is kept, not an equal
    // new one.
    const auto firm = updater.Collections()[1].second;
    // The list replaces the one before: the mission it no longer names loses its card.
    updater.Update({Mission("third", FactionType::TheFirm, {Step("c", Order::StartAfterPrev, 1)})});
    ASSERT_EQ(updater.Collections().size(), 1u);
    EXPECT_EQ(updater.Collections()[0].second, firm) << "the card is kept, and moves to the front";
    // The key is built from the faction's number, so it stays the same from one mission of a
    // faction to the next.
    EXPECT_EQ(MissionToDoUpdater::GenerateKey(FactionType::TheFirm), "Faction.2");
}

} // namespace Tarvish::Testing
