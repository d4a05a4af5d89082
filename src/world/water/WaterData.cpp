/*
 * Reads the depth bytes of a chunk as sea or as lake, blends them between corners, and turns them
 * into a mask for one of the two bodies. The same byte decodes differently for each, so the caller
 * must name the body. A river's data must belong to the same chunk, since it is read at the same
 * corner numbers.
 */
#include "world/water/WaterData.h"

#include "world/terrain/TerrainMeta.h"
#include "world/terrain/Util.h"
#include "world/water/RiverData.h"

namespace Tarvish {
namespace {

/// A water tile is drawn only where some vertex is deeper.
constexpr float OceanThreshold = 0.1f;
constexpr float LakeThreshold = 0.3f;

// Expects a ratio from 0 to 1 and rounds down: 0.5 becomes 127.
uint8_t ToByte(float ratio) {
    return uint8_t(int(ratio * 255));
}

} // namespace

float WaterData::ByteToDepth(uint8_t byte, WaterBody body) {
    return body == WaterBody::Lake ? Terrain::WaterDepth::OfLake(byte) : Terrain::WaterDepth::OfSea(byte);
}

float WaterData::GetWaterDepth(Vector2 uv, WaterBody body) const {
    return CornerGrid::Interpolate(uv * float(CornerGrid::Tiles), [&](int corner) { return DepthAt(corner, body); });
}

std::optional<WaterMask> WaterData::CreateWaterMask(WaterBody body, const RiverData* river,
                                                    Vector3 clientPosition) const {
    const Vector2 chunkTile = Terrain::Util::ClientPositionToTilePosition(clientPosition);
    // At least 1, so that an island without tiles does not divide by zero.
    const auto tileCount = float(std::max(TerrainMeta::TileCount, 1));
    return WaterMask::Create(WaterMask::StillQuads, [&](int corner, Point2 inTile) -> WaterMask::Vertex {
        const float depth = DepthAt(corner, body);
        const Vector2 middle = body == WaterBody::Ocean ? (chunkTile + inTile.ToVector2()) / tileCount : Vector2(depth);
        // Without river data alpha is 0. A depth of 0.2 counts as wet at sea but as dry in a lake.
        return {{ToByte(depth), ToByte(middle.x), ToByte(middle.y), river ? river->DepthByte(corner) : uint8_t()},
                depth > (body == WaterBody::Ocean ? OceanThreshold : LakeThreshold)};
    });
}

} // namespace Tarvish
