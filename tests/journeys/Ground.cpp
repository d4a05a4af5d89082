// The ground around the landing: the grass that every client grows alike from the island's rules, a shrub of some size
// that slows whoever pushes through it (the player whacks through the nearest one and walks on as on open ground once
// past it), and the shadow of a cloud that comes up near the player and drifts.
#include "actors/naturals/NaturalSpriteObject.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "journeys/Journey.h"
#include "journeys/StructureSteps.h"
#include "support/client/journey/Road.h"
#include "world/environment/WeatherManager.h"
#include "world/sprites/Sprite.h"
#include "world/terrain/GrassHelper.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

#include <optional>
#include <set>

namespace Tarvish::Testing {
namespace {

// Null for an empty tile, for a natural object that is not drawn as a sprite and for a sprite of
// another kind, so callers need a single check. The cast passes a null object through as null.
const Sprite* ShrubSpriteOn(Point2 tile) {
    const TileObject* object = TerrainBase::Instance()->GetTileObject(tile);
    const auto* natural = object ? dynamic_cast<const NaturalSpriteObject*>(object->NaturalObject.Get()) : nullptr;
    const Sprite* sprite = natural ? natural->GetSprite() : nullptr;
    return sprite && sprite->Kind() == SpriteObjectType::Shrub ? sprite : nullptr;
}

/// The nearest tile whose shrub is larger than a tuft, with dry open ground on its west, from which the walk comes.
std::optional<Point2> BushNear(Point2 around) {
    const TerrainBase& island = *TerrainBase::Instance();
    // Goes outwards square by square, so the first match is the nearest, a diagonal step counting
    // as one. It starts at 1 and so leaves out the tile that the player stands on.
    for (int reach = 1; reach <= 12; ++reach) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                // Only the rim of the square is new at each reach: with a reach of 2 that is 16 of
                // the 25 tiles, the inner 9 having been looked at before.
                if (std::max(std::abs(dx), std::abs(dy)) != reach) continue;
                const Point2 tile = around + Point2(dx, dy);
                const Sprite* sprite = ShrubSpriteOn(tile);
                if (!sprite || sprite->SpriteColliderSize() <= ColliderSizeType::Tiny) continue;
                const Point2 west = tile + Point2::left;
                const TileObject* before = island.GetTileObject(west);
                // The walk has to start on plain ground, or the slowing could not be put down to
                // the bush: no natural object, no artifact, no water and nothing that collides on
                // the western tile.
                if (before && !before->NaturalObject && !before->GetArtifact() &&
                    !Terrain::Util::IsWater(island.TilePositionToBiome(west)) &&
                    !island.IsCollidableMasked(Terrain::Util::TilePositionToWorldPosition(west, true)))
                    return tile;
            }
        }
    }
    return std::nullopt;
}

/// Each grass of the chunk against the rules; the names of the sprites it grows.
std::set<std::string> CheckGrass(Player& player, const TerrainChunkBase& chunk) {
    const TerrainBase& island = *TerrainBase::Instance();
    // Derived from the chunk's coordinates alone, so the rules can be worked out again here
    // without asking how the grass was grown.
    const ChunkHash hash(chunk.Coord());
    std::set<std::string> names;
    for (int i = 0; i < Terrain::Util::TilesInChunk; ++i) {
        const Point2 local = Terrain::Util::LocalTileAt(i);
        // The rules take the tile's place within the chunk, while the island is asked by the
        // world's tile, so both are needed.
        const Point2 tile = chunk.ToWorldTile(local);
        const Sprite* grass = island.GetTileObject(tile)->GrassSprite.Get();
        // Bare tiles and other sprites are passed over; what is compared is the grass that stands.
        if (!grass || grass->Kind() != SpriteObjectType::Grass) continue;
        const GrassHelper::Grass rule = GrassHelper::GetRandomGrass(island.TilePositionToBiome(tile), local, hash);
        const std::string& name = grass->GetSpriteDefinition().Name;
        player.Expect(rule.Info && rule.Info->SpriteNames.front() == name,
                      Concat("the grass on ", tile.ToString(), " to be the rules' own, not ", name));
        // A set, so its size tells how many different grasses grow here and not how many tiles
        // carry one.
        names.insert(name);
    }
    return names;
}

} // namespace

JOURNEY(ground_around_the_landing) {
    Road::ReachIsland(player);
    PlayerBehavior& walker = *PlayerBehavior::LocalPlayer();

    player.Step("the grass around the landing");
    const TerrainChunkBase* here = TerrainBase::Instance()->GetChunkFromTile(walker.CurrentTile());
    player.Expect(here != nullptr, "the landing's chunk loaded");
    if (!here) return;
    const std::set<std::string> grasses = CheckGrass(player, *here);
    player.Expect(grasses.size() >= 2, Concat("several grasses about the landing, not ", grasses.size()));

    player.Step("walking into the nearest bush");
    const std::optional<Point2> bush = BushNear(walker.CurrentTile());
    player.Expect(bush.has_value(), "a bush near the landing");
    if (!bush) return;
    // Stopping on the western tile first gives the flag a known false before the bush, so that it
    // turning true belongs to the step onto the bush.
    StructureSteps::WalkTo(player, *bush + Point2::left);
    player.Expect(!walker.IsBushWhacking, "open ground before the bush walked as open ground");
    StructureSteps::WalkTo(player, *bush);
    player.Expect(TerrainBase::Instance()->GetTileMoveType(Terrain::Util::TilePositionToWorldPosition(*bush, true)) !=
                      TerrainBase::TileMoveType::None,
                  "the bush's tile to slow the walk");
    player.WaitUntil("the player to whack through the bush", [&] { return walker.IsBushWhacking; });
    player.Look("bush_whacking");

    player.Step("walking back out of it");
    StructureSteps::WalkTo(player, *bush + Point2::left);
    player.WaitUntil("the walk out of the bush as on open ground", [&] { return !walker.IsBushWhacking; });

    player.Step("a cloud's shadow coming up near the player");
    Node* cloud = WeatherManager::Instance()->GetNode()->Find("Cloud");
    player.Expect(cloud != nullptr, "the island's cloud");
    if (!cloud) return;
    // The material's ratio runs the other way: 1 is an invisible cloud and 0 a full one, so a
    // ratio of 0.25 gives 0.75 here.
    const auto shown = [&] { return 1 - cloud->Get<MeshRenderer>()->OwnMaterial()->GetFloat("_AlphaRatio"); };
    // The cloud may be anywhere in its course when the step begins. Waiting until it is gone and
    // then for its first trace makes the position read next the one where it comes up, before it
    // has drifted far.
    player.WaitUntil("the cloud to fade out", [&] { return shown() == 0; }, 90);
    player.WaitUntil("the cloud to come up again", [&] { return shown() > 0; }, 30);
    const Vector3 from = cloud->Position(), centre = TerrainBase::Instance()->PlayerPosition;
    // Checked along each axis, so the bounds are a square around the player. Twenty-five tiles for
    // 5000 units makes 200 units to a tile.
    player.Expect(std::abs(from.x - centre.x) <= 5000 && std::abs(from.z - centre.z) <= 5000,
                  Concat("the cloud to come up within twenty-five tiles of the player, not at ", from.x - centre.x,
                         ", ", from.z - centre.z));
    player.WaitUntil("the cloud to show fully", [&] { return shown() == 1; }, 30);
    player.Wait(1);
    const Vector3 to = cloud->Position();
    // With the height unchanged, a different position means that the cloud moved along x or z.
    player.Expect(to != from && to.y == from.y, "the cloud drifting over the ground");
    player.Look("cloud_shadow");
    Road::ReturnToTitle(player);
}

} // namespace Tarvish::Testing
