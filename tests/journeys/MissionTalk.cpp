// An island's mission as its messenger tells it: the intro over the radio when the mission comes, the outro when
// its reward has come, and the card of a mission done.
#include "journeys/DialogueSteps.h"
#include "journeys/Journey.h"
#include "logic/missions/ArchipelagoMissionSystem.h"
#include "net/messages/map/Archipelago.h"
#include "net/messages/shop/RewardEffects.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"

namespace Tarvish::Testing {
namespace {

Messages::CurrentArchipelagoTodos Mission(int point, bool notified) {
    return {.CurrentTodos =
                Messages::ArchipelagoTodos{.CurrentPoint = point,
                                           .ClearPoint = 100,
                                           .Todos = {{.Id = "find_lake", .Progress = point > 0, .GoalCount = 1},
                                                     {.Id = "gather_samples", .GoalCount = 1}},
                                           .IsNotified = notified},
            .ActiveRegionId = "1"};
}

} // namespace

JOURNEY(mission_talk) {
    Online::OnlineWorld world(Online::Fixture::Named("mission_talk"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("the island's mission comes, and its messenger calls over the radio");
    world.Push(Mission(0, false));
    player.WaitFor(Player::Label("섬을 한 바퀴 돌아보고 알려 주세요."));
    player.Wait(TypedOut);
    player.Expect(player.Find("Main/Portrait/Static") != nullptr, "the radio's static over the messenger's portrait");
    player.Look("mission_intro");
    HearOut(player);

    player.Step("the mission done: the messenger's thanks and the chapter of a mission completed");
    world.Push(Mission(100, true));
    Messages::Rewarded rewarded;
    rewarded.Effect = Messages::ArchipelagoRegionRewardsEffect{.ArchipelagoId = "home", .RegionId = "1"};
    world.Push(rewarded);
    player.WaitFor(Player::Label("덕분에 뱃길을 찾았어요."));
    player.Wait(TypedOut);
    player.Look("mission_outro");
    HearOut(player);
    player.WaitFor(Player::Label("개척 임무 완료"));
    player.Look("mission_done_chapter");
}

} // namespace Tarvish::Testing
