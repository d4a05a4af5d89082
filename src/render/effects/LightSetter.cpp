/*
 * Builds the light direction in two steps. A refresh tilts the camera's forward vector by the cone
 * angle and stores it; each late update turns the stored vector about the camera's current forward
 * axis and publishes it to the shaders. The stored vector is renewed only by a refresh, which
 * happens at the start and on a change of camera node.
 */
#include "render/effects/LightSetter.h"

#include "app/GameManager.h"
#include "engine/render/shading/PropertyValues.h"
#include "render/camera/MainCamera.h"
#include "world/environment/TimeGauge.h"

namespace Tarvish {

DEFINE_COMPONENT(LightSetter, _directionalLightConeAngle, _directionalLightRotation, _prologueLightConeAngle,
                 _prologueLightRotation, _currentPreset, _camTransform);

Node& LightSetter::CamTransform() {
    if (!_camTransform) _camTransform = MainCamera::Instance()->GetNode();
    return *_camTransform;
}

void LightSetter::ChangeCamTransform(Node* camera) {
    _camTransform = camera;
    RefreshMidNightLight();
}

void LightSetter::RefreshMidNightLight() {
    _midNightLight = AngleAxis(_directionalLightConeAngle, CamTransform().Up()) * CamTransform().Forward();
}

void LightSetter::TransposePreset(LightPreset from, LightPreset to) {
    if (_currentPreset != LightPreset::Any && _currentPreset != from) return;
    _currentPreset = to;
    // Other presets change only the label. The angles overwritten below are not kept, so leaving
    // CharacterCreation does not bring them back.
    if (to != LightPreset::CharacterCreation) return;
    _directionalLightConeAngle = _prologueLightConeAngle;
    _directionalLightRotation = _prologueLightRotation;
}

void LightSetter::OnLateUpdate() {
    // A normalized time of 0.25 adds 90 degrees. In the prologue the light stands still at its
    // fixed rotation.
    const float turn = GameManager::IsPrologueMode ? 0 : TimeGauge::GetNormalizedTime() * 360;
    const Quaternion rotation = AngleAxis(_directionalLightRotation + turn, CamTransform().Forward());
    ShaderGlobals().SetVector("_WorldLightVector", Normalized(rotation * _midNightLight));
}

} // namespace Tarvish
