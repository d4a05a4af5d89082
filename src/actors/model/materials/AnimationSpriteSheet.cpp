/*
 * Advances a running frame index by time and turns it into a texture offset and scale for the
 * material. OnStart must come first, as it works out the size of one frame and fetches the
 * material; without one, the offset still advances.
 */
#include "actors/model/materials/AnimationSpriteSheet.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(AnimationSpriteSheet, _uvX, _uvY, _fps);

void AnimationSpriteSheet::OnStart() {
    _size = {1.0f / static_cast<float>(_uvX), 1.0f / static_cast<float>(_uvY)};
    auto* renderer = GetNode()->Get<Renderer>();
    _material = renderer && renderer->SharedMaterial() ? renderer->OwnMaterial() : nullptr;
}

void AnimationSpriteSheet::OnUpdate() {
    const auto columns = static_cast<float>(_uvX);
    // The remainder keeps its fraction, so the pace does not drift on wrapping: with 4 by 2
    // frames, 7.9 plus 0.4 becomes 0.3.
    _index = std::fmod(_index + Time::Delta() * _fps, columns * static_cast<float>(_uvY));
    // The picture's rows count up from its foot, the sheet's frames down from its top.
    _offset = {std::fmod(_index, columns) * _size.x, 1 - _size.y - _index / columns * _size.y};
    if (!_material) return;
    _material->SetTextureOffset("_MainTex", _offset);
    _material->SetTextureScale("_MainTex", _size);
}

} // namespace Tarvish
