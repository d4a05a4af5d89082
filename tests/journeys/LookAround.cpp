// Standing in a house whose furniture made a mood, the player looks around it from the context bar: a gauge and the
// browsing motion run over the server's time, against the online world.
#include "actors/animation/PlayerAnimationClipInfo.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/ArtifactManager.h"
#include "journeys/Journey.h"
#include "journeys/StructureSteps.h"
#include "logic/interaction/InteractionData.h"
#include "net/messages/structures/Artifacts.h"
#include "support/client/journey/ContextBar.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

/// A finished house of two by two tiles whose furniture gave it the cosy mood.
Messages::AppearArtifact CosyHouse(Point2 tile) {
    Messages::AppearArtifact house = StructureSteps::FinishedHouse("look-house", tile);
    house.States.InteriorMood = Messages::ArtifactMood{.TagLevels = {{"cozy", 60}}, .SelectedId = "cozy"};
    return house;
}

bool Browsing() {
    const PlayerAnimationClipInfo* clip = PlayerController::MotionUpdater().CurrentClipInfo();
    return clip && clip->Clip == "Emotion_Browse";
}

IconProgressGauge* Gauge() {
    const auto* group = UIManager::FindScript<ProgressGaugeGroup>();
    return group ? group->GetNode()->GetInChildren<IconProgressGauge>() : nullptr;
}

} // namespace

JOURNEY(online_look_around) {
    Online::OnlineWorld world(Online::Fixture::Named("look_around"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a cosy house around the player");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    world.Push(CosyHouse(here));
    player.WaitUntil("the house", [] { return ArtifactManager::Instance()->Find("look-house") != nullptr; });
    player.Wait(1);
    // A step to the house's other tile tells the context bar where the player stands.
    PlayerController::Instance()->MoveToPosition(
        Terrain::Util::TilePositionToClientPosition(here + Point2(1, 0), true));
    player.WaitUntil(
        "the context bar to offer a look around",
        [] { return Road::ContextButton(Interaction::LookAroundArtifact) != nullptr; }, 10);
    Road::AwaitContextButton(player, Interaction::LookAroundArtifact);
    player.Wait(0.4);
    player.Look("look_around_offered");

    player.Step("looking around the room");
    Road::ClickContextButton(player, Interaction::LookAroundArtifact);
    player.WaitUntil("the gauge and the browsing motion", [&] {
        return Gauge() && Browsing() &&
               std::ranges::find(world.FrontendHeard(), "LookAroundMood") != world.FrontendHeard().end();
    });
    player.Look("looking_around");
    player.WaitUntil("both to end with the server's time", [] { return !Gauge() && !Browsing(); }, 6);
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
