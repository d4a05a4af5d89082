/*
 * Places the point where a tile's road strips meet and derives the directions in which they leave
 * it. UpdatePivot moves that point and drops the cached tangents here and up to two tiles away,
 * and Vectors works them out again when next asked.
 */
#include "world/roads/RoadTile.h"

#include "world/roads/RoadGrid.h"
#include "world/roads/RoadManager.h"

namespace Tarvish {

RoadTile* RoadTile::Neighbour(size_t direction) const {
    return RoadManager::GetRoad(WorldTile + Directions[direction]);
}

const std::array<Vector2, 4>& RoadTile::Vectors() {
    if (_vectors) return *_vectors;
    std::array<Vector2, 4>& vectors = _vectors.emplace();
    Vector2 towardsAll;
    for (size_t i = 0; i < Directions.size(); ++i) {
        if (const RoadTile* neighbour = Neighbour(i)) towardsAll += vectors[i] = Normalized(neighbour->Pivot - Pivot);
    }
    // With neighbours straight to the right and up, the sum is (1, 1), so right turns to (0.71,
    // -0.71) and up to (-0.71, 0.71): one smooth line through the pivot. A lone link keeps its
    // direction.
    for (Vector2& vector : vectors) {
        if (vector != Vector2()) vector = Normalized(2.0f * vector - towardsAll);
    }
    return vectors;
}

void RoadTile::UpdatePivot(float jitter) {
    const RoadManager& settings = *RoadManager::Instance();
    Pivot = WorldTile.ToVector2() + 0.5f;
    SetDirty();
    if (settings.IsTileRoad) return;

    Vector2 links;
    LinkCount = 0;
    for (size_t i = 0; i < Directions.size(); ++i) {
        RoadTile* neighbour = Neighbour(i);
        if (!neighbour) continue;
        links += Directions[i].ToVector2();
        ++LinkCount;
        // The neighbour's tangents depend on this pivot, and its own neighbours draw with those.
        neighbour->SetDirty();
        for (size_t j = 0; j < Directions.size(); ++j) {
            if (RoadTile* next = neighbour->Neighbour(j)) next->SetDirty();
        }
    }
    // A dead end reaches out to fill its tile; a corner is cut short.
    Pivot += links * (LinkCount >= 2 ? settings.PivotRatio : -settings.PivotRatio);
    // Jitter 0.5 shifts nothing; 0 and 1 shift both axes by the full offset, down or up.
    if (settings.RandomOffset > 0) Pivot += (2 * jitter - 1) * settings.RandomOffset;
}

void RoadTile::SetDirty() {
    _vectors.reset();
    Grid->UpdateRoad();
}

} // namespace Tarvish
