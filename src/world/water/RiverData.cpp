/*
 * Decodes the flow and depth bytes of a chunk's corners, blends them for positions between
 * corners, and packs them unblended into the vertex colours of a mask.
 */
#include "world/water/RiverData.h"

namespace Tarvish {
namespace {

constexpr uint8_t DeepestDryByte = 4;
constexpr Color32 NoRiver{127, 127, 0, 0};

} // namespace

Vector2 RiverData::FlowAt(int corner) const {
    // Maps bytes 0 to 255 onto -1 to 1, so 255 and 127 point almost exactly along x.
    return Normalized(Vector2(Bytes[corner * BytesPerCorner], Bytes[corner * BytesPerCorner + 1]) / 255.0f * 2.0f -
                      1.0f);
}

float RiverData::GetRiverDepth(Vector2 uv) const {
    return CornerGrid::Interpolate(uv * float(CornerGrid::Tiles), [this](int corner) { return DepthAt(corner); });
}

Vector2 RiverData::GetRiverFlow(Vector2 uv) const {
    // Blending shortens unit vectors: halfway between (1, 0) and (0, 1) the length is only 0.71,
    // hence the second normalizing.
    return Normalized(
        CornerGrid::Interpolate(uv * float(CornerGrid::Tiles), [this](int corner) { return FlowAt(corner); }));
}

std::optional<WaterMask> RiverData::CreateRiverMask() const {
    return WaterMask::Create(WaterMask::RiverQuads, [this](int corner, Point2) -> WaterMask::Vertex {
        const uint8_t depth = DepthByte(corner);
        // A dry corner can still belong to a quad with a wet one, so it gets a nearly zero flow
        // and no depth.
        if (depth <= DeepestDryByte) return {NoRiver, false};
        return {{Bytes[corner * BytesPerCorner], Bytes[corner * BytesPerCorner + 1], depth, depth}, true};
    });
}

} // namespace Tarvish
