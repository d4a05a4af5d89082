// An island's mission as its messenger tells it and its card follows it: the intro over the radio when the mission
// comes, the card's points rising to the goal, the report sent from the card, the outro when its reward has come, and
// the card's way on to the next island of the archipelago.
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "journeys/DialogueSteps.h"
#include "journeys/Journey.h"
#include "logic/map/MapSystem.h"
#include "logic/missions/ArchipelagoMissionSystem.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/timers/PredictTimer.h"
#include "net/messages/map/Archipelago.h"
#include "net/messages/shop/RewardEffects.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/missions/MissionInfoPopup.h"
#include "ui/screens/playguide/ToDoDetailWidget.h"
#include "ui/screens/playguide/ToDoIconNode.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

// Builds the mission as the server pushes it. The tests steer the first task by the points alone:
// Mission(0, ...) leaves find_lake at progress 0, while Mission(40, ...) and Mission(100, ...) put
// it at 1 of 1, because the comparison turns into 0 or 1. gather_samples is given no progress at
// any number of points. The mission belongs to region "1" unless the caller overwrites
// ActiveRegionId.
Messages::CurrentArchipelagoTodos Mission(int point, bool notified) {
    return {.CurrentTodos =
                Messages::ArchipelagoTodos{.CurrentPoint = point,
                                           .ClearPoint = 100,
                                           .Todos = {{.Id = "find_lake", .Progress = point > 0, .GoalCount = 1},
                                                     {.Id = "gather_samples", .GoalCount = 1}},
                                           .IsNotified = notified,
                                           .Reward = Messages::RewardInfo{.Exp = 300}},
            .ActiveRegionId = "1"};
}

/// Unfolds the to-do column on the archipelago's card, whatever card it showed.
void OpenTheCard(Player& player) {
    // The card is fetched once, so the test for the shown card and the search for its icon compare
    // against the same collection.
    const auto card = ArchipelagoMissionSystem::Instance()->Card();
    // Looks the column up anew on each call, because it may not exist yet. The answer is no while
    // the column or its detail is missing, while the detail belongs to another collection, and
    // while its node is inactive.
    const auto shown = [&] {
        const Node* list = player.Find("ToDoListGroup");
        const auto* detail = list ? list->GetInChildren<ToDoDetailWidget>() : nullptr;
        return detail && detail->Collection() == card && detail->GetNode()->IsActive();
    };
    // The tab is pressed only when no icons are found, so a column that is already open is left as
    // it is.
    if (!player.Find("ToDoListGroup/Column/Icons")) player.Click("ToDoListGroup/Tab");
    player.WaitFor("ToDoListGroup/Column/Icons/Icon");
    // No icon is pressed when the card already shows. Otherwise there are up to two tries, the
    // second only if the detail is still not the card's 0.4 seconds after the first press.
    for (int tries = 0; tries < 2 && !shown(); ++tries) {
        for (const ToDoIconNode* icon : player.Find("ToDoListGroup")->GetAllInChildren<ToDoIconNode>())
            if (icon->Collection() == card) player.ClickAt(Player::CenterOf(*icon->GetNode()));
        player.Wait(0.4);
    }
    // The loop ends quietly after its second try, so the result is checked here; callers go on to
    // look for buttons inside the detail.
    player.Expect(shown(), "the archipelago's card unfolded");
}

} // namespace

// The test speaks for the server at each turn of the mission: it pushes a message, waits until the
// card or the messenger has reacted, and only then pushes the next. The points go from 0 through
// 60 to the goal of 100, and the mission's end is pushed only after the player's report has been
// granted.
JOURNEY(mission_talk) {
    Online::OnlineWorld world(Online::Fixture::Named("mission_talk"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("the island's mission comes, and its messenger calls over the radio");
    // Not yet notified: this is the push that the messenger's intro follows. The other journey
    // pushes its missions as notified and waits for no intro.
    world.Push(Mission(0, false));
    player.WaitFor(Player::Label("섬을 한 바퀴 돌아보고 알려 주세요."));
    player.Wait(TypedOut);
    player.Expect(player.Find("Main/Portrait/Static") != nullptr, "the radio's static over the messenger's portrait");
    player.Look("mission_intro");
    HearOut(player);

    player.Step("the mission's card: its points rise to the goal, and it offers the report");
    // Asks the system anew at each call, so the checks read the card it holds at that moment, even
    // if a push has put another in its place.
    const auto card = [] { return ArchipelagoMissionSystem::Instance()->Card(); };
    // Waits for the state and for both of the tasks that Mission() lists, since the details below
    // read the first task by its index.
    player.WaitUntil("the card doing the mission", [&] {
        return card()->CurrentState == Logic::Archipelago::ArchipelagoToDoCollection::State::Doing &&
               card()->ToDoList.size() == 2;
    });
    OpenTheCard(player);
    player.Look("mission_card");
    // The card's help tells the mission whole: each task with the points it gives, then the mission's story.
    player.Click("ToDoListGroup/Column/Detail/Help");
    // A popup that is found but hidden counts as none, so the same lambda serves to wait for the
    // details to open and, later, for them to close.
    const auto details = [] {
        auto* popup = UIManager::Popup()->FindTooltip<MissionInfoPopup>();
        return popup && popup->IsVisible() ? popup : nullptr;
    };
    player.WaitUntil("the mission's details", [&] { return details() != nullptr; });
    player.Expect(details()->Mission().Subject == card()->Title, "the mission's title");
    player.Expect(details()->Mission().Reward && details()->Mission().Reward->Exp == 300, "the mission's reward");
    // Finding the text at position 0 means that the story must open with the first task's line.
    // Mission() gives no points for a single task; the 60 expected here is also the total that the
    // push for find_lake brings below, which leaves 40 for the second task.
    player.Expect(details()->Mission().Description.find(
                      L10N::T::_("<em>{0}</em> ({1:pt:})\n", card()->ToDoList[0]->LocalText, 60)) == 0,
                  "the first task with its points");
    player.Wait(0.5);
    player.Look("mission_details");
    player.ClickAt(Player::CenterOf(*details()->GetNode()->Find("Close")));
    player.WaitUntil("the details closed", [&] { return details() == nullptr; });
    // Closes the remaining screens before the card is unfolded again, so that nothing is left open
    // over the column.
    UIBase::CloseAllUI();
    OpenTheCard(player);
    // The message carries the new total, not the gain: finishing find_lake brings 60, and
    // finishing gather_samples then brings 100, not 40.
    world.Push(Messages::NotifyArchipelagoTodoProceed{
        .Todo = {.Id = "find_lake", .Progress = 1, .GoalCount = 1}, .Finished = true, .CurrentPoint = 60});
    player.WaitUntil("60 points of 100", [&] { return card()->CurrentPoint.Value() == 60; });
    world.Push(Messages::NotifyArchipelagoTodoProceed{
        .Todo = {.Id = "gather_samples", .Progress = 1, .GoalCount = 1}, .Finished = true, .CurrentPoint = 100});
    // The path ends in the button's label, so waiting for it also proves that the card offers the
    // report and not some other action.
    const std::string report = Concat("ToDoListGroup/Column/Detail/Button/", Player::Label("임무 보고"));
    player.WaitFor(report);
    player.Expect(card()->CurrentState == Logic::Archipelago::ArchipelagoToDoCollection::State::Reportable,
                  "the card reportable");
    player.Wait(0.5);
    player.Look("mission_reportable");
    player.Click(report);
    // Holds the story until the server has granted the report; the finished mission and its reward
    // are pushed after that, as an answer to it.
    player.WaitUntil("the report taken", [&] { return world.TimesGranted("RequestArchipelagoRegionClear") == 1; });

    player.Step("the mission done: the messenger's thanks");
    // The finished mission goes out before its reward. The thanks are awaited only after both, and
    // the card is expected to be done once they have been heard out.
    world.Push(Mission(100, true));
    Messages::Rewarded rewarded;
    rewarded.Effect = Messages::ArchipelagoRegionRewardsEffect{.ArchipelagoId = "home", .RegionId = "1"};
    world.Push(rewarded);
    player.WaitFor(Player::Label("덕분에 뱃길을 찾았어요."));
    player.Wait(TypedOut);
    player.Look("mission_outro");
    HearOut(player);

    player.Step("the card's way on to the next island");
    player.WaitUntil("the card done", [&] {
        return card()->CurrentState == Logic::Archipelago::ArchipelagoToDoCollection::State::Done;
    });
    OpenTheCard(player);
    const std::string onwards = Concat("ToDoListGroup/Column/Detail/Button/", Player::Label("다음 섬으로"));
    player.WaitFor(onwards);
    player.Wait(0.5);
    player.Look("mission_next_island");
    player.Click(onwards);
    // Two conditions: the server has been asked for the fare, and the box is up. The island's name
    // and the 150 read from the box are in none of this journey's pushes, so they must come from
    // the served world.
    player.WaitUntil("the fare asked", [&] {
        return world.TimesGranted("GetWarpCostToNextRegion") == 1 && UIManager::GetMessageBox()->IsShow();
    });
    player.Expect(player.Read("MessageBox").find("Palm Key") != std::string::npos, "the next island named");
    player.Expect(player.Read("MessageBox").find("150") != std::string::npos, "the server's fare");
    player.Look("mission_next_island_fare");
    player.Click("MessageBox/Box/Content/Button");
    // The warp counts as begun when the server has granted it and its timer exists and runs. The
    // timer is tested before it is used because there may be none until the warp starts.
    player.WaitUntil("the warp's bar to the next island", [&] {
        const auto& timer = MapSystem::Instance()->WarpTimer;
        return world.TimesGranted("WarpToNextArchipelagoRegion") == 1 && timer && !timer->GetTimer()->IsStop;
    });
}

} // namespace Tarvish::Testing

namespace Tarvish::Testing {

/// A mission running on another island is offered afresh here; on the archipelago's last island the card goes with
/// the mission, and the chapter of a mission done marks the end.
JOURNEY(mission_talk_last) {
    // The mission and reward messages are the same as in the other journey; what makes this island
    // the archipelago's last lies in the fixture named here.
    Online::OnlineWorld world(Online::Fixture::Named("mission_talk_last"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    world.Push(Mission(0, true));
    player.WaitUntil("the mission's card",
                     [] { return ArchipelagoMissionSystem::Instance()->Card()->ToDoList.size() == 2; });

    player.Step("a mission left running on another island: the card names it and offers a new one here");
    using State = Logic::Archipelago::ArchipelagoToDoCollection::State;
    const auto card = [] { return ArchipelagoMissionSystem::Instance()->Card(); };
    // With 40 points the running mission has its first task done. Mission() sets region "1", so
    // the region has to be overwritten to place the mission on the other island.
    auto elsewhere = Mission(40, true);
    elsewhere.ActiveRegionId = "2";
    world.Push(elsewhere);
    // The push holds only the region id "2". Waiting for the name as well makes sure the card has
    // resolved the id before its text is read below.
    player.WaitUntil("the card on the mission of the other island",
                     [&] { return card()->CurrentState == State::CanDo && card()->ActiveRegion.Name == "Palm Key"; });
    OpenTheCard(player);
    const std::string renew = Concat("ToDoListGroup/Column/Detail/Button/", Player::Label("개척 임무 새로 받기"));
    player.WaitFor(renew);
    player.Expect(player.Read("ToDoListGroup/Column/Detail").find("Palm Key") != std::string::npos,
                  "the other island named");
    player.Wait(0.5);
    player.Look("mission_elsewhere");
    player.Click(renew);
    player.WaitUntil("the warning that the running mission starts over",
                     [] { return UIManager::GetMessageBox()->IsShow(); });
    player.Look("mission_elsewhere_renew");
    player.Click("MessageBox/Box/Content/Button");
    // The new mission is pushed by the test once the request has been granted. The card stood at
    // CanDo until then, so Doing can't be left over from the mission that ran before.
    player.WaitUntil("a new mission asked for", [&] { return world.TimesGranted("ReissueArchipelagoTodos") == 1; });
    world.Push(Mission(0, true));
    player.WaitUntil("the new mission on this island", [&] { return card()->CurrentState == State::Doing; });

    player.Step("the last island's mission done: the messenger's thanks and the chapter of a mission completed");
    world.Push(Mission(100, true));
    Messages::Rewarded rewarded;
    rewarded.Effect = Messages::ArchipelagoRegionRewardsEffect{.ArchipelagoId = "home", .RegionId = "1"};
    world.Push(rewarded);
    player.WaitFor(Player::Label("덕분에 뱃길을 찾았어요."));
    player.Wait(TypedOut);
    HearOut(player);
    player.WaitFor(Player::Label("개척 임무 완료"));
    // Checked once, without waiting: by the time the chapter is on screen, the collection must
    // already be gone from the to-do list.
    player.Expect(
        !Logic::PlayGuide::ToDoListSystem::Instance()->FindCollection(ArchipelagoMissionSystem::ToDoCollectionKey),
        "the card gone with the last island's mission");
    player.Look("mission_done_chapter");
}

} // namespace Tarvish::Testing
