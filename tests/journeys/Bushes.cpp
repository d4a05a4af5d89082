// A shrub of some size slows whoever pushes through it: the player walks into the nearest one and whacks through it,
// and walks on as on open ground once past it.
#include "actors/naturals/NaturalSpriteObject.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/StructureSteps.h"
#include "support/client/journey/Road.h"
#include "world/sprites/Sprite.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <optional>

namespace Tarvish::Testing {
namespace {

// Gives null for a missing tile, a tile with no natural object, an object of another class, one
// without a sprite and a sprite of another kind, so the caller has a single pointer to test.
const Sprite* ShrubSpriteOn(Point2 tile) {
    const TileObject* object = TerrainBase::Instance()->GetTileObject(tile);
    const auto* natural = object ? dynamic_cast<const NaturalSpriteObject*>(object->NaturalObject.Get()) : nullptr;
    const Sprite* sprite = natural ? natural->GetSprite() : nullptr;
    return sprite && sprite->Kind() == SpriteObjectType::Shrub ? sprite : nullptr;
}

/// The nearest tile whose shrub is larger than a tuft, with open ground on its west, from which the walk comes.
std::optional<Point2> BushNear(Point2 around) {
    const TerrainBase& island = *TerrainBase::Instance();
    // Searches square rings outward, so the first match is the nearest, with a diagonal step
    // counted as one: a bush three across and three down is as near as one three straight ahead.
    // The centre tile is not tried.
    for (int reach = 1; reach <= 12; ++reach) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                // Leaves out the tiles of smaller rings: at reach 2 the loops pass 25 tiles, but
                // just the 16 on the edge are examined.
                if (std::max(std::abs(dx), std::abs(dy)) != reach) continue;
                const Point2 tile = around + Point2(dx, dy);
                const Sprite* sprite = ShrubSpriteOn(tile);
                if (!sprite || sprite->SpriteColliderSize() <= ColliderSizeType::Tiny) continue;
                const Point2 west = tile + Point2::left;
                const TileObject* before = island.GetTileObject(west);
                // The west tile must exist and hold no natural object, structure or collision, as
                // the journey stands there both before and after the bush.
                if (before && !before->NaturalObject && !before->GetArtifact() &&
                    !island.IsCollidableMasked(Terrain::Util::TilePositionToWorldPosition(west, true)))
                    return tile;
            }
        }
    }
    return std::nullopt;
}

} // namespace

JOURNEY(walking_through_a_bush) {
    Road::ReachIsland(player);
    PlayerBehavior& walker = *PlayerBehavior::LocalPlayer();

    player.Step("walking into the nearest bush");
    const std::optional<Point2> bush = BushNear(walker.CurrentTile());
    player.Expect(bush.has_value(), "a bush near the landing");
    // Keeps the steps below from dereferencing an empty optional.
    if (!bush) return;
    StructureSteps::WalkTo(player, *bush + Point2::left);
    // Seen false here first, so that the flag turning true later can be put down to the bush.
    player.Expect(!walker.IsBushWhacking, "open ground before the bush walked as open ground");
    StructureSteps::WalkTo(player, *bush);
    // The terrain's answer is checked apart from the player's flag, which shows which of the two
    // failed.
    player.Expect(TerrainBase::Instance()->GetTileMoveType(Terrain::Util::TilePositionToWorldPosition(*bush, true)) !=
                      TerrainBase::TileMoveType::None,
                  "the bush's tile to slow the walk");
    player.WaitUntil("the player to whack through the bush", [&] { return walker.IsBushWhacking; });
    player.Look("bush_whacking");

    player.Step("walking back out of it");
    StructureSteps::WalkTo(player, *bush + Point2::left);
    player.WaitUntil("the walk out of the bush as on open ground", [&] { return !walker.IsBushWhacking; });
    Road::ReturnToTitle(player);
}

} // namespace Tarvish::Testing
