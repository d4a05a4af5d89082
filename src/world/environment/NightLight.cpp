#include "world/environment/NightLight.h"

#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "world/environment/NightLightGrid.h"
#include "world/environment/TimeGauge.h"
#include "world/terrain/Util.h"

namespace Tarvish {

DEFINE_COMPONENT(NightLight, Radius, Direction, _lightScale, _renderer, _material, _axis, _skipLightMask, _onlyForDay);

namespace {

/// Just over the island's ground, which then lies behind the pool and takes its light.
constexpr float MaskAboveGround = 2;

} // namespace

void NightLight::OnEnable() {
    if (_onlyForDay) TimeGauge::IsSunUpChanged.Add(this, &NightLight::FollowSun);
    SetLightOn(!_onlyForDay || TimeGauge::IsSunUp());
}

void NightLight::OnDisable() {
    TimeGauge::IsSunUpChanged.Remove(this, &NightLight::FollowSun);
    SetLightOn(false);
}

void NightLight::FollowSun() {
    SetLightOn(TimeGauge::IsSunUp());
}

void NightLight::SetLightOn(bool isOn) {
    if (std::exchange(_isLightOn, isOn) == isOn) return;
    if (isOn) {
        if (!_skipLightMask) MakeMask();
        NightLightGrid::Instance()->AddNightLight(this);
    } else {
        if (Node* mask = std::exchange(_lightMask, nullptr)) mask->Destroy();
        if (NightLightGrid::HasInstance()) NightLightGrid::Instance()->RemoveNightLight(this);
    }
}

bool NightLight::IsVisible() const {
    return !_renderer || _renderer->IsVisible();
}

bool NightLight::Reaches(Vector3 position) const {
    const Vector3 offset = position - GetNode()->Position();
    return glm::length(offset) <= Radius &&
           (Direction == Vector3() || glm::dot(offset, GetNode()->Rotation() * Direction) > 0);
}

void NightLight::FollowAxis() {
    if (_axis != Axis::None && _lightMask && IsVisible()) TurnMask();
}

void NightLight::MakeMask() {
    const TemplateRef& prefab = NightLightGrid::Instance()->LightMaskPrefab;
    if (!prefab) return;
    _lightMask = prefab.Instantiate(GetNode());
    _lightMask->SetLocalScale(Vector3(_lightScale * Terrain::Util::SingleTileSize));
    // The pool lies on the ground under the lamp, however high the lamp hangs, so that whatever stands before it on
    // the screen hides it: a house's wall as well as its roof.
    const Vector3 at = GetNode()->Position();
    _lightMask->SetPosition({at.x, MaskAboveGround, at.z});
    TurnMask();
    if (_material) _lightMask->Get<Renderer>()->SetSharedMaterial(_material);
}

void NightLight::TurnMask() {
    const Node& node = *GetNode();
    const Vector3 heading = _axis == Axis::Forward ? node.Forward() : _axis == Axis::Up ? node.Up() : node.Right();
    _lightMask->SetRotation(LookRotation(Tarvish::Axis::Up, heading));
}

} // namespace Tarvish
