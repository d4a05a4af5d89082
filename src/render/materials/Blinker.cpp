/*
 * Copies the skinned meshes below its node once, on awaking, all with one material, and from then
 * on only changes that material's scroll offset and intensity each frame. Enabling and disabling
 * merely show and hide the copies.
 */
#include "render/materials/Blinker.h"

#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Tarvish {

DEFINE_COMPONENT(Blinker, _blinkShader, _blinkGradation, _color, _blinkPeriod, _scrollUV, _scrollSpeed, _intensity,
                 _blinkCurve);

void Blinker::OnAwake() {
    _material = Material::Create(_blinkShader);
    _material->SetMainColor(_color);
    _material->SetMainTexture(_blinkGradation);
    // Normalized, so that _scrollSpeed alone sets the pace.
    _material->SetVector("_ScrollUV", Vector4(Normalized(_scrollUV), 0, 0));
    _meshCloner.Add(*GetNode(), MeshCloner::FindSources(*GetNode()), _material);
}

void Blinker::OnUpdate() {
    // With a period of 4, the phase climbs to 0.25 in the first second and stays there for the
    // other three; with 0.5 it runs from 0 to 1.
    const auto now = static_cast<float>(Time::Now());
    // The blink takes at most a second; a longer period rests until the next.
    const float phase = InverseLerp(0, _blinkPeriod, Clamp01(Repeat(now, _blinkPeriod)));
    _material->SetFloat("_ScrollOffset", now * _scrollSpeed);
    _material->SetFloat("_Intensity", _intensity * _blinkCurve.Evaluate(phase));
}

void Blinker::OnDestroy() {
    _meshCloner.SetVisible(false);
}

} // namespace Tarvish
