/*
 * Merges ocean, lake and river into one depth and one flow for each corner of the tile grid, once,
 * when built; later queries only read or interpolate those corners.
 */
#include "world/terrain/chunk/ChunkWater.h"

#include "world/terrain/TerrainWater.h"
#include "world/terrain/Util.h"

namespace Tarvish {
namespace {

bool IsInside(Vector2 position) {
    return position.x >= 0 && position.y >= 0 && position.x < CornerGrid::Tiles && position.y < CornerGrid::Tiles;
}

} // namespace

ChunkWater::ChunkWater(const ChunkData& data) {
    const TerrainWater::Rules& rules = TerrainWater::Current;
    for (int i = 0; i < CornerGrid::Count; ++i) {
        const float river = data.RiverData ? rules.RiverDepthCurve.Evaluate(data.RiverData->DepthAt(i)) : 0;
        // The deepest body wins and depths are not added: 0.3 of ocean and 0.5 of river give 0.5.
        _tileWaterDepth[i] = std::max({data.WaterData.DepthAt(i, WaterBody::Ocean),
                                       data.WaterData.DepthAt(i, WaterBody::Lake) * rules.LakeMaxDepth, river});
        // Only a river gives flow, even where another body is deeper.
        if (river > 0) _tileWaterFlow[i] = data.RiverData->FlowAt(i);
    }
}

float ChunkWater::GetDepth(Vector2 position) const {
    if (!IsInside(position)) return 0;
    return CornerGrid::Interpolate(position, [this](int corner) { return _tileWaterDepth[corner]; });
}

Vector2 ChunkWater::GetFlow(Vector2 position) const {
    if (!IsInside(position)) return {};
    // Blending differing directions shortens the vector, so it is brought back to unit length.
    return Normalized(CornerGrid::Interpolate(position, [this](int corner) { return _tileWaterFlow[corner]; }));
}

std::array<float, 4> ChunkWater::CornerDepths(Point2 tile) const {
    if (!Terrain::Util::IsLocalTile(tile)) return {};
    const auto at = [&](Point2 offset) { return _tileWaterDepth[CornerGrid::Index(tile + offset)]; };
    return {at(Point2::zero), at(Point2::right), at(Point2::up), at(Point2::one)};
}

} // namespace Tarvish
