/*
 * A routine started with the component alternates between waiting and a gust, which asks each
 * swayable shrub in a square around the player to sway.
 */
#include "world/environment/WindManager.h"

#include "actors/naturals/NaturalSpriteObject.h"
#include "actors/naturals/ShrubComponent.h"
#include "world/sprites/Sprite.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"

namespace Tarvish {
namespace {

/// Tiles to each side of the player.
constexpr int NearRange = 5;

} // namespace

DEFINE_COMPONENT(WindManager, _windPeriod, _windTime, _windForce, _windCurve);

Routine WindManager::BlowNowAndThen() {
    for (;;) {
        // RiseWind does not wait for the shrubs, so the pause covers the gust as well as the calm:
        // 25 seconds from one gust to the next by default, and before the first.
        co_await Seconds(_windPeriod + _windTime);
        RiseWind();
    }
}

void WindManager::RiseWind() const {
    if (!TerrainBase::IsPlayerInitialized()) return;
    const TerrainBase& terrain = *TerrainBase::Instance();
    const Point2 center(Terrain::Util::ClientPositionToTilePosition(terrain.PlayerPosition));
    // Covers 11 by 11 tiles, the player's own included.
    for (int dx = -NearRange; dx <= NearRange; ++dx) {
        for (int dy = -NearRange; dy <= NearRange; ++dy) {
            const TileObject* tile = terrain.GetTileObject(center + Point2(dx, dy));
            auto* shrub = tile && tile->NaturalObject ? tile->NaturalObject->GetNode()->Get<ShrubComponent>() : nullptr;
            if (shrub && shrub->GetSprite().IsSwayable()) shrub->Sway(_windTime);
        }
    }
}

} // namespace Tarvish
