// Drawing lava on the volcanic island against the online world: standing in a lava field, the context bar offers to
// draw from it, the jar in the bag is offered in a ring about the player, and drawing into it shows its gauge and
// motion for as long as the server says.
#include "actors/animation/PlayerAnimationClipInfo.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "net/messages/players/Movement.h"
#include "offline/world/TerrainLoader.h"
#include "support/client/journey/ContextBar.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/Util.h"

#include <optional>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;
using Shared::Region::Biome;

/// A lava tile nearest to `around` whose neighbours on the left are dry ground to stand on first, so that a few steps
/// east lead into it.
std::optional<Point2> LavaShore(const Offline::TerrainData& island, Point2 around) {
    const auto biome = [&](Point2 tile) {
        return Terrain::Util::GetUnmaskedBiome(island.Biomes[tile.x + tile.y * island.Width]);
    };
    const auto dry = [&](Point2 tile) {
        const Biome ground = biome(tile);
        return ground != Biome::Lava && !Terrain::Util::IsWater(ground);
    };
    std::optional<Point2> best;
    for (int y = 0; y < island.Height; ++y) {
        for (int x = 4; x < island.Width - 1; ++x) {
            const Point2 tile(x, y);
            if (biome(tile) != Biome::Lava || biome(tile + Point2(1, 0)) != Biome::Lava) continue;
            if (!dry(tile - Point2(1, 0)) || !dry(tile - Point2(2, 0)) || !dry(tile - Point2(3, 0))) continue;
            const auto distance = [&](Point2 from) {
                const Point2 offset = from - around;
                return offset.x * offset.x + offset.y * offset.y;
            };
            if (!best || distance(tile) < distance(*best)) best = tile;
        }
    }
    return best;
}

bool Drawing() {
    const PlayerAnimationClipInfo* clip = PlayerController::MotionUpdater().CurrentClipInfo();
    return clip && clip->Clip == "Water_Gain";
}

const IconProgressGauge* DrawGauge() {
    const auto* group = UIManager::FindScript<ProgressGaugeGroup>();
    return group ? group->GetNode()->GetInChildren<IconProgressGauge>() : nullptr;
}

} // namespace

JOURNEY(online_lava) {
    Online::OnlineWorld world(Online::Fixture::Named("lava"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("walking into a lava field");
    const Offline::TerrainData island = Offline::TerrainLoader::Load("pe10vo_4");
    const std::optional<Point2> lava = LavaShore(island, PlayerBehavior::LocalPlayer()->CurrentTile());
    player.Expect(lava.has_value(), "a lava field with dry ground beside it");
    const Point2 shore = *lava - Point2(3, 0);
    world.Push(Messages::Teleported{.Tile = shore, .Type = Shared::Teleport::TeleportType::Unknown});
    player.WaitUntil(
        "the player on the dry ground beside the lava",
        [&] {
            return PlayerBehavior::LocalPlayer()->CurrentTile() == shore &&
                   TerrainBase::Instance()->TilePositionToBiome(*lava) == Biome::Lava;
        },
        60);
    player.Expect(!Road::ContextButton(Interaction::SelectDrawContainer), "nothing to draw on dry ground");
    PlayerController::Instance()->MoveToPosition(Terrain::Util::TilePositionToClientPosition(*lava, true));
    player.WaitUntil(
        "the context bar to offer drawing lava",
        [] { return Road::ContextButton(Interaction::SelectDrawContainer) != nullptr; }, 30);
    PlayerController::Instance()->StopMove();
    player.Expect(PlayerBehavior::LocalPlayer()->GetBiome() == Biome::Lava, "the player standing in the lava");
    player.Wait(1);
    player.Look("lava_offered");

    player.Step("choosing the jar to draw into");
    Road::ClickContextButton(player, Interaction::SelectDrawContainer);
    player.WaitUntil("the jar offered about the player",
                     [] { return StructureRing::Entry(Interaction::DrawLava) != nullptr; });
    // The ring's entries come up one after another.
    player.Wait(0.8);
    player.Look("lava_containers");
    if (!player.IsMobile() && StructureRing::Entry(Interaction::DrawLava) == StructureRing::FirstEntry())
        player.Press(KeyCode::F1);
    else
        player.ClickAt(Player::CenterOf(*StructureRing::Entry(Interaction::DrawLava)->GetNode()));

    player.Step("drawing the lava");
    // The fixture answers only a draw into the jar; any other would fail the journey as unexpected.
    player.WaitUntil("the gauge and the motion of drawing",
                     [&] { return DrawGauge() && Drawing() && world.TimesHeard("DrawLava") == 1; });
    player.Look("drawing_lava");
    player.WaitUntil("the drawing to end with the server's time", [] { return !DrawGauge() && !Drawing(); }, 10);
}

} // namespace Tarvish::Testing
