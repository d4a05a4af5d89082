/*
 * Advances a frame counter by time, wraps it at the end of the grid and turns it into the
 * material's texture offset and scale.
 */
#include "actors/animation/AnimationSpriteSheet.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"

namespace Tarvish {

DEFINE_COMPONENT(AnimationSpriteSheet, _uvX, _uvY, _fps);

void AnimationSpriteSheet::OnStart() {
    if (auto* renderer = GetNode()->Get<Renderer>()) _material = renderer->OwnMaterial();
}

void AnimationSpriteSheet::OnUpdate() {
    static const PropertyId mainTexture = "_MainTex";
    // At least one column and one row, so that nothing below divides by 0.
    const Vector2 grid(std::max(_uvX, 1), std::max(_uvY, 1));
    _index = std::fmod(_index + Time::Delta() * _fps, grid.x * grid.y);
    if (!_material) return;
    const Vector2 size = 1.0f / grid;
    // On a 4 by 2 grid, index 0 gives the offset (0, 0.5) and index 4 gives (0, 0).
    _material->SetTextureOffset(mainTexture,
                                {std::fmod(_index, grid.x) * size.x, 1 - size.y - _index / grid.x * size.y});
    _material->SetTextureScale(mainTexture, size);
}

} // namespace Tarvish
