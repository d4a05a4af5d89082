// Against the online world: a crater asks for lure stones and names what may warp in, and refuses a player who has
// too few; it is given a name, and renamed for the coins that renaming costs; a warp accelerator's run is started for
// the price the server names; another's running acceleration is joined, and its rewards collected.
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "net/messages/players/Entities.h"
#include "net/messages/structures/ArtifactState.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

} // namespace

JOURNEY(online_warp) {
    Online::OnlineWorld world(Online::Fixture::Named("warp"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a crater asks for lure stones");
    Artifact& crater = StructureRing::PushAt(player, world, "crater-1", 6162, "warp_crater", {3, 3}, {2, -3});
    Messages::ArtifactState state = crater.ArtifactState;
    state.Crack = Messages::Crack{.RequiredInvestment = 3, .PotentialBiocoms = {"Oak", "Birch", "Boulder"}};
    world.Push(state);
    player.WaitUntil("the crater's state", [&] { return crater.ArtifactState.Crack.has_value(); });
    StructureRing::Choose(player, crater, Interaction::Invest, "crater_ring", true);
    player.WaitFor("MessageBox/Box");
    player.Wait(0.5);
    player.Look("crater_invest");
    player.Click("MessageBox/Box/Content/Button");
    player.WaitFor(Player::Label("자원유도석이 부족합니다."));
    player.Expect(world.TimesHeard("InvestToCrack") == 0, "no investment without the stones");
    player.Look("crater_short");

    player.Step("naming the crater");
    StructureRing::Choose(player, crater, Interaction::NameArtifact);
    player.WaitFor("TextInputPopup/Input");
    player.Click("TextInputPopup/Input");
    player.Type("Deep Well");
    player.Look("crater_naming");
    player.Click("TextInputPopup/Confirm");
    player.WaitUntil("the name sent", [&] { return world.TimesHeard("Rename") == 1; });

    player.Step("renaming the crater for its price");
    StructureRing::Choose(player, crater, Interaction::RenameArtifact);
    player.WaitFor("MessageBox/Box");
    player.Wait(0.5);
    player.Look("crater_rename_price");
    player.Click("MessageBox/Box/Content/Button");
    player.WaitFor("TextInputPopup/Input");
    player.Click("TextInputPopup/Input");
    player.Type("Deeper Well");
    player.Click("TextInputPopup/Confirm");
    player.WaitUntil("the new name sent", [&] { return world.TimesHeard("Rename") == 2; });

    player.Step("starting a warp acceleration");
    Artifact& accelerator =
        StructureRing::PushAt(player, world, "accelerator-1", 6071, "warp_accelerator", {2, 2}, {-2, 0});
    StructureRing::Choose(player, accelerator, Interaction::Accelerate);
    player.WaitFor("MessageBox/Box");
    player.Wait(0.5);
    player.Look("accelerate_confirm");
    player.Click("MessageBox/Box/Content/Button");
    // The server's state pushes show what comes of it; the screen must not show it refused.
    Road::ExpectNotRefused(player, world, "Accelerate");

    player.Step("joining another's running acceleration");
    world.Push(Messages::DisappearEntity{.EntityId = "accelerator-1"});
    player.WaitUntil("the first accelerator gone", [] { return !ArtifactManager::Instance()->Find("accelerator-1"); });
    Artifact& running =
        StructureRing::PushAt(player, world, "accelerator-2", 6071, "warp_accelerator", {2, 2}, {-2, 0});
    StructureRing::Choose(player, running, Interaction::ParticipateAcceleration, "accelerator_join_ring");
    player.WaitFor("MessageBox/Box");
    player.Wait(0.5);
    player.Look("accelerator_join");
    player.Click("MessageBox/Box/Content/Button");
    Road::ExpectNotRefused(player, world, "ParticipateAcceleration");

    player.Step("collecting the acceleration's rewards");
    StructureRing::Choose(player, running, Interaction::ReceiveAccelerationRewards, "accelerator_rewards_ring");
    Road::ExpectNotRefused(player, world, "ReceiveAcceleratorRewards");
}

} // namespace Tarvish::Testing
