// The world map against the online world: the warp-hole search whose radar points the way to a hole, the map's
// action buttons, and a position shared in chat.
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "core/maths/Maths.h"
#include "journeys/Journey.h"
#include "support/client/journey/ContextBar.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/screens/interaction/detector/DetectWarpHoleArrow.h"
#include "ui/screens/interaction/detector/DetectWarpHoleScanner.h"
#include "ui/screens/interaction/detector/DetectWarpHoleUI.h"
#include "world/terrain/Util.h"

#include <glm/geometric.hpp>

namespace Tarvish::Testing {
namespace {

Vector2 PlayerTile() {
    return Terrain::Util::ClientPositionToTilePosition(PlayerBehavior::LocalPlayer()->CurrentPosition());
}

/// Searches from the context bar, watches the radar sweep out the nearest hole's arrow, and walks the way it
/// points until the player stands at the hole.
void FollowTheRadar(Player& player) {
    player.Step("searching for warp holes");
    Road::ClickContextButton(player, Shared::System::Interaction::SearchWarphole);
    player.WaitUntil("the radar around the player",
                     [] { return DetectWarpHoleUI::HasInstance() && DetectWarpHoleUI::Instance()->Scanner().IsShow(); });
    const DetectWarpHoleScanner& scanner = DetectWarpHoleUI::Instance()->Scanner();
    player.Expect(scanner.Arrows().Count() == 3, "an arrow for each result");
    player.WaitUntil("the nearest hole's arrow swept out",
                     [&] { return scanner.Arrows()[0]->GetNode()->IsActiveSelf(); });
    player.Wait(0.4);
    player.Look("detector_radar");
    player.WaitUntil("every arrow swept out", [&] {
        return std::all_of(scanner.Arrows().begin(), scanner.Arrows().end(), [](const auto& arrow) { return arrow->GetNode()->IsActive(); });
    });
    player.Look("detector_arrows");

    player.Step("walking where the nearest arrow points");
    const Vector3 from = PlayerBehavior::LocalPlayer()->CurrentPosition();
    const float bearing = scanner.Arrows()[0]->CurrentAngle();
    const Vector2 nearest = glm::distance(PlayerTile(), Vector2(84, 92)) < glm::distance(PlayerTile(), Vector2(96, 112))
                                ? Vector2(84, 92)
                                : Vector2(96, 112);
    const Vector3 hole = Terrain::Util::TilePositionToClientPosition(nearest);
    const float expected = Maths::PositiveAngDeg(-Maths::CalcYawWithTarget(hole, from));
    player.Expect(std::abs(Maths::NormalizeAngDeg(bearing - expected)) < 1, "the first arrow to point at the nearest hole");
    // Heading the arrow's way, as a player reads it, leads to the hole.
    const float heading = glm::radians(-bearing);
    const Vector3 step = Vector3(std::sin(heading), 0, std::cos(heading)) * glm::distance(hole, from);
    PlayerController::Instance()->MoveToPosition(from + step);
    player.WaitUntil("the scanner to fold away as the player walks",
                     [&] { return !scanner.IsShow(); });
    player.WaitUntil("the player at the hole", [&] { return glm::distance(PlayerTile(), nearest + 0.5f) <= 2.5f; },
                     60);
}

} // namespace

JOURNEY(online_world_map) {
    Online::OnlineWorld world(Online::Fixture::Named("online_world_map"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    FollowTheRadar(player);
}

} // namespace Tarvish::Testing
