#include "actors/model/materials/AnimationScrollTexture.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(AnimationScrollTexture, _speedX, _speedY);

void AnimationScrollTexture::OnStart() {
    _offset = Vector2(0);
    auto* renderer = GetNode()->Get<Renderer>();
    _material = renderer && renderer->SharedMaterial() ? renderer->OwnMaterial() : nullptr;
}

void AnimationScrollTexture::OnUpdate() {
    // Kept within one width either way, so that the offset never grows past what a float holds finely.
    const float delta = Time::Delta();
    _offset = {std::fmod(_offset.x - delta * _speedX, 1.0f), std::fmod(_offset.y - delta * _speedY, 1.0f)};
    if (_material) _material->SetTextureOffset("_MainTex", _offset);
}

} // namespace Tarvish
