/*
 * Emits one looping swarm while it is night for this piece of scenery and the option is on, and
 * stops it otherwise. A routine works out the time of day, updates the swarm and sleeps until the
 * next switch, while a change of the option updates all swarms at once.
 */
#include "render/particles/Firefly.h"

#include "engine/base/Random.h"
#include "engine/math/Scalar.h"
#include "render/particles/ParticleManager.h"
#include "world/environment/TimeGauge.h"

namespace Tarvish {
namespace {

constexpr auto ParticlePath = "Particle/FX_Prop_FireFly_01.prefab";
constexpr float Scatter = 100;

bool particleAllowed = false;

} // namespace

DEFINE_COMPONENT(Firefly);

void Firefly::ChangeFireflyOption(bool allowed) {
    particleAllowed = allowed;
    for (Firefly* firefly : Scene::FindAll<Firefly>()) firefly->UpdateParticle();
}

void Firefly::OnEnable() {
    _clock = StartRoutine(FollowClock());
}

void Firefly::OnDisable() {
    _clock.Stop();
    _isActiveTime = false;
    UpdateParticle();
}

Routine Firefly::FollowClock() {
    const float ownShift = Random::Range(-RandomInterval, RandomInterval);
    co_await NextFrame(); // By then the scenery has been placed and the clock set.
    while (true) {
        const float time = Repeat(TimeGauge::GetNormalizedTime() + ownShift, 1);
        _isActiveTime = IsActiveTime(time);
        UpdateParticle();
        // Repeat wraps the wait past midnight: at 0.9 the swarm is active, and 5/24 - 0.9 = -0.69
        // becomes 0.31 of a day.
        const float untilSwitch = Repeat((_isActiveTime ? EndTime : StartTime) - time, 1);
        co_await Seconds(TimeGauge::GetRealTimeFromNormalizedTime(untilSwitch));
    }
}

void Firefly::UpdateParticle() {
    // Clearing the id as it is stopped lets a later call emit again; with an id of 0 the stop
    // finds nothing.
    if (!_isActiveTime || !particleAllowed) return ParticleManager::Stop(std::exchange(_particleId, 0));
    // A swarm that already shows is kept, so repeated updates do not add a second one.
    if (_particleId != 0) return;
    _particleId =
        ParticleManager::DoEmit({.Path = ParticlePath,
                                 .Position = {Random::Range(-Scatter, Scatter), 0, Random::Range(-Scatter, Scatter)},
                                 .FollowingParent = GetNode(),
                                 .UseLocalPosition = true,
                                 .Limit = false});
}

} // namespace Tarvish
