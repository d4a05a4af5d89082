/*
 * Draws the picture as one tinted quad that is built anew at each BuildGeometry call, so changes
 * to Size, Pivot, Tint or Uv show without any notice.
 */
#include "engine/render/renderers/SpriteRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture.h"

namespace Tarvish {

DEFINE_COMPONENT(SpriteRenderer, Picture, Uv, Size, Pivot, Tint);

void SpriteRenderer::OnAwake() {
    if (!SharedMaterial()) SetSharedMaterial(Material::Load("shader: Tarvish/Unlit/Transparent"));
}

Bounds SpriteRenderer::WorldBounds() const {
    // A negative Size mirrors the quad, so the box is made from its absolute value.
    return Bounds::Around(Center(), Vector3(glm::abs(Size), 0)).Transformed(GetNode()->LocalToWorld());
}

Renderer::Geometry SpriteRenderer::BuildGeometry(const Camera&) {
    MeshBuilder& builder = MeshBuilder::Scratch();
    builder.AddQuad(Center(), Axis::Right * Size.x / 2.f, Axis::Up * Size.y / 2.f, Tint, Uv);
    builder.WriteTo(_quad);
    return {.Shape = &_quad, .ToWorld = GetNode()->LocalToWorld(), .MainTexture = Picture.get()};
}

} // namespace Tarvish
