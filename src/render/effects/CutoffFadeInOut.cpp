/*
 * Runs a single fade of the material's "_Cutoff" value. The start takes the renderer's material
 * and notes the time, and each update derives the value from the time elapsed. Holding the
 * material is also the sign that the fade is still running.
 */
#include "render/effects/CutoffFadeInOut.h"

#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"

namespace Tarvish {
namespace {

constexpr auto Cutoff = "_Cutoff";

} // namespace

DEFINE_COMPONENT(CutoffFadeInOut, _startAlpha, _endAlpha, _duration);

void CutoffFadeInOut::OnStart() {
    auto* renderer = GetNode()->Get<Renderer>();
    if (!renderer || !renderer->SharedMaterial() || !renderer->SharedMaterial()->HasProperty(Cutoff)) return;
    _material = renderer->OwnMaterial();
    _material->SetFloat(Cutoff, _startAlpha);
    _startTime = Time::Real();
}

void CutoffFadeInOut::OnUpdate() {
    if (!_material) return;
    const auto elapsed = static_cast<float>(Time::Real() - _startTime);
    // With the default fields, 2 seconds in gives Lerp(1, 0, 0.4) = 0.6. From 5 seconds on the end
    // value is set exactly, and a duration of zero never reaches the division.
    _material->SetFloat(Cutoff, elapsed < _duration ? Lerp(_startAlpha, _endAlpha, elapsed / _duration) : _endAlpha);
    if (elapsed >= _duration) _material = nullptr;
}

} // namespace Tarvish
