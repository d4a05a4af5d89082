// The flow and depth of rivers at each tile corner of a chunk.
#pragma once

#include "core/shared/WaterDepth.h"
#include "world/water/WaterMask.h"

namespace Tarvish {

struct RiverData {
    static constexpr int BytesPerCorner = 3;

    /// Flow along x, flow along z, depth.
    std::array<uint8_t, CornerGrid::Count * BytesPerCorner> Bytes{};

    uint8_t DepthByte(int corner) const { return Bytes[corner * BytesPerCorner + 2]; }
    float DepthAt(int corner) const { return Terrain::WaterDepth::OfRiver(DepthByte(corner)); }
    /// Of unit length.
    Vector2 FlowAt(int corner) const;

    /// `uv` runs from 0 to 1 across the chunk.
    float GetRiverDepth(Vector2 uv) const;
    Vector2 GetRiverFlow(Vector2 uv) const;

    /// Red and green are the flow, blue and alpha the depth.
    std::optional<WaterMask> CreateRiverMask() const;
};

} // namespace Tarvish
