// Against the online world: a tent packed into a capsule for the price the server names, with the packing's gauge and
// the server's notice of it; a fence taken down with the gauge and the motion of the tool that the server names; a
// packed house laid out again from the bag, under its roof, and unpacked beside its place, the capsule leaving the bag.
#include "net/messages/structures/Capsules.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "journeys/Bag.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "journeys/StructureSteps.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/timers/Timer.h"
#include "logic/timers/TimerSystem.h"
#include "net/messages/players/Entities.h"
#include "net/messages/structures/Building.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/screens/building/BuildLocator.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

bool LocalTimer(std::string_view subject) {
    return TimerSystem::Instance()->FindTimer(GameManager::PlayerId, subject) != nullptr;
}

/// The roof's pieces among the placing preview's shown models.
bool PreviewHasRoof() {
    const Node* preview = BuildLocator::Instance()->Preview();
    if (!preview) return false;
    return std::ranges::any_of(preview->Children(), [](const Node* model) {
        return model->IsActive() && std::string_view(model->Name).starts_with("roof/");
    });
}

} // namespace

JOURNEY(online_capsule) {
    Online::OnlineWorld world(Online::Fixture::Named("capsule"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("packing a tent into a capsule");
    Artifact& tent = StructureRing::PushBeside(player, world, "tent-7", 6003, "tent", {2, 2});
    const Point2 tentTile = tent.WorldTile;
    StructureRing::Choose(player, tent, Interaction::Capsulate, "capsule_ring");
    player.WaitUntil("the price asked", [&] { return world.TimesHeard("GetCapsulatingCost") > 0; });
    player.WaitFor("MessageBox/Box");
    player.Look("capsule_price");
    player.Click("MessageBox/Box/Content/Button");
    player.WaitUntil("the packing's gauge", [] { return LocalTimer("Capsulate"); });
    player.Look("capsule_packing");
    player.Expect(world.TimesHeard("CapsulateArtifact") == 1, "one packing request");

    player.Step("the server packs it");
    world.Push(Messages::ArtifactCapsulated{.Tile = tentTile, .Size = {2, 2}});
    world.Push(Messages::DisappearEntity{.EntityId = "tent-7"});
    player.WaitUntil("the tent gone", [] { return ArtifactManager::Instance()->Find("tent-7") == nullptr; });
    player.Wait(0.3);
    player.Look("capsule_packed");

    player.Step("taking down a fence");
    Artifact& fence = StructureRing::PushAt(player, world, "fence-3", 6010, "fence_wood", {1, 1}, {-2, 1});
    StructureRing::Choose(player, fence, Interaction::DestructArtifact);
    player.WaitUntil("the removal's gauge", [] { return LocalTimer("destruct"); });
    player.Wait(0.5);
    player.Look("destructing");
    player.WaitUntil("the removal done", [] { return !LocalTimer("destruct"); });
    world.Push(Messages::DisappearEntity{.EntityId = "fence-3"});
    player.WaitUntil("the fence gone", [] { return ArtifactManager::Instance()->Find("fence-3") == nullptr; });
}

JOURNEY(online_capsule_unpack) {
    Online::OnlineWorld world(Online::Fixture::Named("capsule_unpack"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("choosing the packed house in the bag");
    Bag::Use(player, "house-capsule-1");

    player.Step("laying the house out where it is to stand");
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    const Point2 site = StructureSteps::FreeSite(player, PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(2, 1));
    StructureSteps::PlaceAt(player, site);
    // The house comes out of its package as it was packed: with its roof on.
    player.WaitUntil("the house's roof on its preview", PreviewHasRoof, 5);
    player.Wait(0.5);
    player.Look("capsule_unpack_place");
    StructureSteps::ConfirmPlacement(player);

    player.Step("unpacking it beside its place");
    // The server unpacks only that capsule, on that site and turned that way, and takes it from the bag once done.
    player.WaitUntil("the unpacking's gauge", [] { return LocalTimer("PlaceCapsulated"); }, 20);
    player.Wait(0.5);
    player.Look("capsule_unpacking");
    player.WaitUntil("the unpacking done", [] { return !LocalTimer("PlaceCapsulated"); }, 10);
    player.WaitUntil(
        "the capsule gone from the bag",
        [] { return InventorySystem::Instance()->FindItem("house-capsule-1") == nullptr; }, 10);
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
