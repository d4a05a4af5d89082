/*
 * Emits a particle effect at random points of the node's widget for as long as it is playing. Play
 * makes the first effect due at once, and each update that emits one draws the random wait until
 * the next. Play does nothing when no effect is set.
 */
#include "ui/screens/minigames/MiniGameDanceResultEffectPlayer.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "render/particles/ParticleManager.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(MiniGameDanceResultEffectPlayer, _particle, _intervalMin, _intervalMax);

void MiniGameDanceResultEffectPlayer::OnAwake() {
    // The limits are put in order here because NextIntervalTime takes them as lowest and highest.
    if (_intervalMin > _intervalMax) std::swap(_intervalMin, _intervalMax);
    ParticleManager::Cache(_particle.Path);
}

void MiniGameDanceResultEffectPlayer::Play() {
    if (_particle.Path.empty()) return;
    _isPlaying = true;
    _nextEffectTime = Time::Now();
}

void MiniGameDanceResultEffectPlayer::Stop() {
    _isPlaying = false;
    _nextEffectTime = 0;
}

void MiniGameDanceResultEffectPlayer::OnUpdate() {
    if (!_isPlaying || Time::Now() < _nextEffectTime) return;
    ParticleManager::DoEmit({.Path = _particle.Path, .Position = EffectPosition(), .Reusable = true, .Limit = true});
    _nextEffectTime = Time::Now() + NextIntervalTime();
}

float MiniGameDanceResultEffectPlayer::NextIntervalTime() const {
    return Random::Range(_intervalMin, _intervalMax);
}

Vector3 MiniGameDanceResultEffectPlayer::EffectPosition() const {
    Vector3 position = GetNode()->Position();
    const auto* widget = GetNode()->Get<UIWidget>();
    if (!widget) return position;
    const Vector2 half = Vector2(widget->Width(), widget->Height()) * 0.5f;
    const Vector3 scale = GetNode()->WorldScale();
    // Widget sizes are local, so the offset is scaled to the world: a width of 400 at scale 0.5
    // gives -100 to 100.
    position.x += Random::Range(-half.x, half.x) * scale.x;
    position.y += Random::Range(-half.y, half.y) * scale.y;
    return position;
}

} // namespace Tarvish
