/*
 * Moves the texture offset by the speeds each frame, on the material that OnStart takes from the
 * renderer.
 */
#include "actors/animation/AnimationScrollTexture.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"

namespace Tarvish {

DEFINE_COMPONENT(AnimationScrollTexture, _speedX, _speedY);

void AnimationScrollTexture::OnStart() {
    if (auto* renderer = GetNode()->Get<Renderer>()) _material = renderer->OwnMaterial();
}

void AnimationScrollTexture::OnUpdate() {
    static const PropertyId mainTexture = "_MainTex";
    _offset -= Vector2(_speedX, _speedY) * Time::Delta();
    // Whole widths are dropped, -1.25 becoming -0.25, so the offset stays small and precise.
    _offset -= glm::trunc(_offset);
    if (_material) _material->SetTextureOffset(mainTexture, _offset);
}

} // namespace Tarvish
