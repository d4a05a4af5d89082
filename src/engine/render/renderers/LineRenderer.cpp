/*
 * Turns a list of points into a strip that faces the camera, rebuilt on each BuildGeometry call.
 * Every point becomes one rung across the line, already in world space, so the geometry keeps its
 * identity matrix. The result points at the renderer's own _strip, which the next call writes
 * again.
 */
#include "engine/render/renderers/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"

#include <algorithm>

namespace Tarvish {
namespace {

constexpr float LongestMitre = 3; // In half widths.

} // namespace

DEFINE_COMPONENT(LineRenderer, Points, IsLocal, Width, WidthInPixels, Tint);

Vector3 LineRenderer::WorldPoint(size_t index) const {
    return IsLocal ? GetNode()->ToWorld(Points[index]) : Points[index];
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds = Bounds::Around(Points.empty() ? GetNode()->Position() : WorldPoint(0));
    for (size_t i = 1; i < Points.size(); ++i) bounds.Include(WorldPoint(i));
    return Bounds::Around(bounds.Center(), bounds.Size() + (WidthInPixels ? 0 : Width));
}

Renderer::Geometry LineRenderer::BuildGeometry(const Camera& camera) {
    if (Points.size() < 2) return {};
    const Vector3 view = camera.GetNode()->Forward();
    const size_t last = Points.size() - 1;
    const auto sideOfSegment = [&](size_t from) {
        return Normalized(glm::cross(view, WorldPoint(from + 1) - WorldPoint(from)));
    };

    MeshBuilder& builder = MeshBuilder::Scratch();
    for (size_t i = 0; i <= last; ++i) {
        // Clamping gives an end point its only segment twice: of three points, the first takes
        // segment 0 for both sides and the last segment 1.
        const Vector3 before = sideOfSegment(std::max<size_t>(i, 1) - 1);
        const Vector3 after = sideOfSegment(std::min(i, last - 1));
        const Vector3 side = Normalized(before + after);
        // Dividing by the cosine keeps the width through a bend: a right-angle turn gives 1 /
        // 0.707, about 1.41. The floor of 1/3 stops sharper turns at three half widths.
        const float mitre = 1 / std::max({glm::dot(side, before), glm::dot(side, after), 1 / LongestMitre});
        const Vector3 point = WorldPoint(i);
        const Vector3 reach = side * mitre * Width / 2.f * (WidthInPixels ? camera.PixelSizeAt(point) : 1);
        builder.AddRung(point - reach, point + reach, Tint, static_cast<float>(i) / static_cast<float>(last), true);
    }
    builder.WriteTo(_strip);
    return {&_strip};
}

} // namespace Tarvish
