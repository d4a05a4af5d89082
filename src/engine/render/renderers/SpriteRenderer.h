// Draws a picture, or a part of one, on a quad in its node's x-y plane.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/Renderer.h"

namespace Tarvish {

/// Without a material it takes "Tarvish/Unlit/Transparent".
class SpriteRenderer : public Renderer {
    COMPONENT(SpriteRenderer, Renderer)
public:
    Bounds WorldBounds() const override;
    Geometry BuildGeometry(const Camera& camera) override;

    /// In place of the material's main texture.
    std::shared_ptr<Texture> Picture;
    Rect Uv{0, 0, 1, 1};
    Vector2 Size{1, 1};
    /// The point of the picture that stands on the node, from (0, 0) to (1, 1).
    Vector2 Pivot{0.5f, 0.5f};
    Color Tint = Colors::White;

protected:
    void OnAwake() override;

private:
    Vector3 Center() const { return {(0.5f - Pivot) * Size, 0}; }

    Mesh _quad;
};

} // namespace Tarvish
