// Draws a line through points as a strip that faces the camera, with mitred joins.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/Renderer.h"

namespace Tarvish {

/// The texture's u runs from the first point to the last.
class LineRenderer : public Renderer {
    COMPONENT(LineRenderer, Renderer)
public:
    Bounds WorldBounds() const override;
    Geometry BuildGeometry(const Camera& camera) override;

    std::vector<Vector3> Points;
    /// Whether the points are in the node's space and not the world's.
    bool IsLocal = false;
    float Width = 1;
    /// Whether the width is in screen pixels and not world units.
    bool WidthInPixels = false;
    Color Tint = Colors::White;

private:
    Vector3 WorldPoint(size_t index) const;

    Mesh _strip;
};

} // namespace Tarvish
