/*
 * Resolves a world tile to its chunk, that chunk's grid and the cell in it, giving null as soon as
 * one step fails. It also looks up the texture rectangles set in the scene.
 */
#include "world/roads/RoadManager.h"

#include "core/collections/Collections.h"
#include "world/roads/RoadGrid.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/Util.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

namespace Tarvish {

DEFINE_COMPONENT(RoadManager, CurveLineCount, RoadWidth, PivotRatio, RandomOffset, IsTileRoad, RoadObject, _spriteUvs,
                 _linkUvs);

Rect RoadManager::GetRoadRect(const std::string& sprite) const {
    return Collections::Get(_spriteUvs, sprite);
}

Rect RoadManager::GetMask(Mask mask) const {
    // The enum's value is the index: Alone 0, Edge 1, Link 2. The scene's list must keep that
    // order.
    return Collections::Get(_linkUvs, int(mask));
}

RoadGrid* RoadManager::GetGrid(Point2 worldTile) {
    const TerrainChunkBase* chunk =
        TerrainBase::HasInstance() ? TerrainBase::Instance()->GetChunkFromTile(worldTile) : nullptr;
    return chunk ? chunk->GetRoadGrid() : nullptr;
}

RoadTile* RoadManager::GetRoad(Point2 worldTile) {
    RoadGrid* grid = GetGrid(worldTile);
    // Points into the grid's map: adding other roads leaves it valid, removing this one does not.
    return grid ? grid->GetRoad(worldTile) : nullptr;
}

void RoadManager::ForceUpdateRoads() {
    if (!TerrainBase::HasInstance()) return;
    const Point2 centre = Terrain::Util::ClientPositionToChunkCoords(TerrainBase::Instance()->PlayerPosition);
    // Visits the player's chunk and the eight around it, passing over those not loaded.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const TerrainChunkBase* chunk = TerrainBase::Instance()->GetLoadedChunk(centre + Point2(dx, dy));
            if (RoadGrid* grid = chunk ? chunk->GetRoadGrid() : nullptr) grid->ForceUpdateRoads();
        }
    }
}

} // namespace Tarvish
