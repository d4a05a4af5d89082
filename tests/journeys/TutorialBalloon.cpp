// The tutorial island's balloon against the online test world: a player without a personal island who boards it is
// first asked to choose the island's terrain on the estate screen; once the server has made the island, the balloon
// carries the player up and leaves a few seconds later, and the player lands there, free to walk. A departure that the
// server leaves unanswered, or grants without ever moving the player, brings the balloon back down, so that the player
// can walk and board again.
#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehicleAirBalloon.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "journeys/UnansweredSteps.h"
#include "logic/input/InputSystem.h"
#include "net/Connection.h"
#include "support/client/journey/Road.h"
#include "ui/screens/creator/SelectPersonalRegion.h"
#include "ui/screens/map/estate/EstateGroup.h"

#include <algorithm>

namespace Tarvish::Testing {

JOURNEY(online_tutorial_balloon) {
    Online::OnlineWorld world(Online::Fixture::Named("tutorial_balloon"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    if (player.IsMobile()) Road::CloseMenu(player);
    const auto heard = [&](std::string_view name) { return std::ranges::count(world.FrontendHeard(), name); };

    player.Step("boarding the balloon without a personal island");
    const Artifact& port = StructureRing::PushBeside(player, world, "balloon-port", 6063, "harbour", {2, 2});
    StructureRing::Choose(player, port, InteractionData::Interaction::DepartTutorialAirballoon,
                          "tutorial_balloon_ring");
    player.WaitUntil("the question of a personal island", [&] { return heard("GetPersonalRegionInfo") >= 1; });

    player.Step("choosing the island's terrain first");
    player.WaitFor("EmptyPersonal/Choose/Picker/Next");
    player.Wait(0.4);
    player.Look("tutorial_balloon_picker");
    const auto& estate = *UIManager::FindScript<EstateGroup>();
    const auto& picker = *estate.GetNode()->GetInChildren<SelectPersonalRegion>();
    player.Expect(!picker.SelectedRegionid.empty(), "a terrain chosen at first");
    // The first is chosen by hand, as the server is asked for the island of that terrain.
    player.Click(Concat("EmptyPersonal/Choose/Picker/Islands/", Player::Label("온화한 초원")));
    player.WaitUntil("the green isle chosen", [&] { return picker.SelectedRegionid == "pe10gr_1"; });
    player.Click("EmptyPersonal/Choose/Picker/Next");
    player.WaitFor("MessageBox/Box");
    player.Expect(player.Read("MessageBox").find(L10N::T::_("선택한 개인섬으로 이동합니다.")) != std::string::npos,
                  "the question before the choice is made for good");
    player.Click("MessageBox/Box/Content/Button");
    player.WaitUntil("the island made", [&] { return heard("RecommendPersonalRegion") == 1; });
    player.WaitUntil("the estate screen closed", [&] { return !estate.IsOpened(); });
    player.Expect(InputSystem::Instance()->MoveLock(), "the player held still for the departure");
    player.Look("tutorial_balloon_boarding");

    player.Step("the balloon leaving for the personal island");
    // The port has no balloon of its own: one carries the player up while the departure is made ready.
    player.WaitUntil("the player rising in a balloon", [] {
        const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
        const auto* balloon = me && me->Driver && me->Driver->IsRiding()
                                  ? dynamic_cast<const VehicleAirBalloon*>(me->Driver->Vehicle())
                                  : nullptr;
        return balloon && balloon->Altitude() > 1;
    });
    player.Look("tutorial_balloon_rising");

    player.Step("a departure that the server leaves unanswered brings the balloon down");
    ExpectGivenUp(player, world, "DepartTutorial", 1, "tutorial_balloon_unanswered");
    player.WaitUntil("the player back on the ground, free to walk", [] {
        const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
        return me && me->Driver && !me->Driver->IsRiding() && !InputSystem::Instance()->MoveLock();
    });
    AwaitNoticeGone(player);

    player.Step("a departure that the server grants without ever moving the player brings the balloon down");
    StructureRing::Choose(player, port, InteractionData::Interaction::DepartTutorialAirballoon);
    player.WaitUntil("the departure granted", [&] { return world.TimesGranted("DepartTutorial") == 2; });
    player.WaitUntil(
        "the notice that the server did not answer", [&] { return Says(player, NoAnswer); },
        Network::Connection::ReplySeconds + Player::Patience);
    player.WaitUntil("the player back on the ground, free to walk", [] {
        const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
        return me && me->Driver && !me->Driver->IsRiding() && !InputSystem::Instance()->MoveLock();
    });
    player.Look("tutorial_balloon_never_left");
    AwaitNoticeGone(player);

    player.Step("boarding again, with the island made: the balloon leaves at once");
    StructureRing::Choose(player, port, InteractionData::Interaction::DepartTutorialAirballoon);
    player.WaitUntil("the player rising again", [] {
        const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
        return me && me->Driver && me->Driver->IsRiding() && InputSystem::Instance()->MoveLock();
    });
    player.Expect(!estate.IsOpened(), "no terrain to choose a second time");
    player.WaitUntil("the departure asked for again", [&] { return heard("DepartTutorial") == 3; });
    Road::LandOn(player, "7");
    player.Expect(!InputSystem::Instance()->MoveLock(), "the player free to walk on arrival");
    player.Wait(1);
    player.Look("tutorial_balloon_arrived");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
