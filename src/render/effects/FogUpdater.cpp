/*
 * Applies the day or the night values to the node's particle system, on enabling and whenever the
 * sun event fires. Rate and forces switch at once, while the tint moves gradually in a coroutine
 * held by the binder. The subscription lasts only as long as the component is enabled.
 */
#include "render/effects/FogUpdater.h"

#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "world/environment/TimeGauge.h"

namespace Tarvish {

DEFINE_COMPONENT(FogUpdater, _dayRateOverTime, _nightRateOverTime, _dayForcedOverLifeTime, _nightForcedOverLifeTime,
                 _dayTintColor, _nightTintColor, _transitionSecTime);

// On enabling rather than waking, because a pooled effect is switched off and on as it is placed.
void FogUpdater::OnEnable() {
    TimeGauge::IsSunUpChanged.Add(this, &FogUpdater::OnSunUpChanged);
    // The sun may have risen or set while this was disabled and not listening, so the present
    // state is applied here.
    OnSunUpChanged();
}

void FogUpdater::OnDisable() {
    TimeGauge::IsSunUpChanged.Remove(this, &FogUpdater::OnSunUpChanged);
}

void FogUpdater::OnSunUpChanged() {
    const Ref fog = GetNode()->Get<ParticleSystem>();
    const bool day = TimeGauge::IsSunUp();
    const auto& forces = day ? _dayForcedOverLifeTime : _nightForcedOverLifeTime;
    fog->Rate = day ? _dayRateOverTime : _nightRateOverTime;
    fog->ForceMin = forces[0];
    fog->ForceMax = forces[1];
    _binder.Start(this, CoTwinTintColor(day ? _dayTintColor : _nightTintColor));
}

Routine FogUpdater::CoTwinTintColor(Color target) {
    constexpr auto TintColor = "_TintColor";
    const std::shared_ptr<Material> material = GetNode()->Get<ParticleSystem>()->OwnMaterial();
    if (!material) co_return;
    // Starting from the material's present tint lets a change that comes midway through a
    // transition go on from the colour reached.
    const Color start = material->GetColor(TintColor);
    for (float elapsed = 0; elapsed < _transitionSecTime; elapsed += Time::Delta()) {
        material->SetColor(TintColor, Lerp(start, target, elapsed / _transitionSecTime));
        co_await NextFrame();
    }
    // The loop stops before its factor reaches 1, so the exact target is set here. With a
    // transition time of zero this is the only step.
    material->SetColor(TintColor, target);
}

} // namespace Tarvish
