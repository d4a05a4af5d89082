/*
 * Flies a single shot from release to removal. Shoot stamps the release, after which each Process
 * call moves the arrow toward GetTargetPos and reports arrival; Hit then stamps HitTime, and that
 * stamp drives both Detonate and NeedToDestroy. HitTime stays negative until arrival. The owner
 * has to ask TimeToDetonate and NeedToDestroy itself, since nothing here runs on its own.
 */
#include "actors/projectiles/Projectile.h"

#include "audio/SoundManager.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "logic/combat/DamageableEntity.h"
#include "render/effects/IntegratedEffect.h"
#include "render/particles/ParticleManager.h"

#include <algorithm>

namespace Tarvish {
namespace {

/// The child of an arrow's model that is moved out to sit in a big body.
constexpr auto ArrowChild = "arrow";
constexpr float ArrowChildDepth = 100;
/// Radii between which the arrow is set farther out, and how much farther at most.
constexpr float PinRadiusFrom = 50, PinRadiusSpan = 100, PinScaleMax = 1.5f;

} // namespace

Projectile::Projectile(const ProjectileSet& set, Node* arrow)
    : Arrow(arrow), Set(set), _untargetLimitUntil(Time::Now() + UntargetedLife) {}

bool Projectile::CanRetarget() const {
    return !_hasTarget && (!ShootedAt || Time::Now() - *ShootedAt <= RetargetWindow);
}

void Projectile::SetTarget(const std::shared_ptr<DamageableEntity>& entity, Shared::Battle::BodyPart part) {
    _hasTarget = true;
    _damageable = entity;
    // An absent entity still counts as a target but leaves `_target` null, so the shot falls back
    // to MissedTargetPos.
    _target = IsPresent(entity) ? entity->GetBodyPartTransform(part, false, {}) : nullptr;
    _targetPos.reset();
    _untargetLimitUntil.reset();
}

void Projectile::SetTarget(Vector3 point) {
    _hasTarget = true;
    _target = nullptr;
    _damageable.reset();
    _targetPos = point;
    _untargetLimitUntil.reset();
}

void Projectile::Shoot() {
    ShootedAt = Time::Now();
    if (Arrow && !Set.ShootProjectileEffect.Path.empty())
        IntegratedEffect::Emit(Set.ShootProjectileEffect, {.Position = Arrow->Position()});
}

Vector3 Projectile::GetTargetPos() const {
    if (_hasTarget || Missed) {
        if (_targetPos) return *_targetPos;
        if (_target) return _target->Position();
    }
    return MissedTargetPos.value_or(BeginPos);
}

bool Projectile::Process() {
    if (!ShootedAt) return false;
    // An arrow that has lost its node counts as arrived, so that Hit starts the countdown to its
    // removal.
    if (!Arrow) return true;
    Node& arrow = *Arrow;
    const Vector3 target = GetTargetPos();
    if (Set.CurvedTrajectory) {
        // A curved shot lands at height zero under the target. At distance 1000, speed 500 and
        // height ratio 0.2, the flight lasts 2 seconds and adds 1000 * 2.45 * 0.2 = 490 of height
        // halfway. The distance is taken anew on each call, so a moving target changes the flight
        // time as well.
        const Vector3 ground{target.x, 0, target.z};
        const float distance = glm::length(ground - BeginPos);
        const float flight = Set.Speed > 0 ? distance / Set.Speed : 0;
        const float f = flight > 0 ? std::clamp(static_cast<float>((Time::Now() - BeginTime) / flight), 0.f, 1.f) : 1;
        const Vector3 next = glm::mix(BeginPos, ground, f) +
                             Vector3(0, distance * TrajectoryFunc(f) * Set.CurvedTrajectoryHeightRatio, 0);
        const Vector3 heading = next - arrow.Position();
        if (glm::length(heading) > 1e-4f) arrow.SetRotation(LookRotation(glm::normalize(heading)));
        arrow.SetPosition(next);
        return f >= 1;
    }
    const Vector3 gap = target - arrow.Position();
    const float remaining = glm::length(gap);
    if (remaining > 1e-4f) {
        const Vector3 heading = gap / remaining;
        arrow.SetRotation(LookRotation(-heading));
        arrow.SetPosition(arrow.Position() + heading * Set.Speed * Time::Delta());
    }
    // Measured before the move: from 150 away a step of 60 ends 90 away, yet arrival is reported
    // on the next call.
    return remaining < ArrivedDistance;
}

void Projectile::Hit() {
    HitTime = Time::Now();
    if (Set.StickToTarget) Pin();
}

void Projectile::Pin() {
    if (!Arrow || !_target) return;
    Arrow->SetParentKeepingWorld(_target.Get());
    // Puts the arrow on the body part's origin; the child moved below gives it its distance from
    // there.
    Arrow->SetLocalPosition({});
    const float scale = CalcArrowScaleAtPinned(_damageable.get());
    Node* child = Arrow->FindDescendant(ArrowChild);
    if (!child) return;
    child->SetLocalPosition({0, 0, ArrowChildDepth * scale});
    if (auto* particles = child->Get<ParticleSystem>()) {
        particles->Size.Min *= scale;
        particles->Size.Max *= scale;
    }
}

float Projectile::CalcArrowScaleAtPinned(const DamageableEntity* entity) {
    if (!IsPresent(entity)) return 1;
    // A radius of 100 is halfway from 50 to 150 and gives 1.25, so Pin sets the child at depth
    // 125. Below 50 the scale stays 1, above 150 it stays 1.5.
    const float radius = std::max(entity->XRadius(), entity->YRadius());
    return glm::mix(1.f, PinScaleMax, std::clamp((radius - PinRadiusFrom) / PinRadiusSpan, 0.f, 1.f));
}

bool Projectile::TimeToDetonate() const {
    return HitTime >= 0 && !_isDetonated && HitTime + Set.ExplosionDelay < Time::Now();
}

void Projectile::Detonate() {
    _isDetonated = true;
    if (!Arrow) return;
    const Vector3 at = Arrow->Position();
    if (!Set.ExplosionParticle.Path.empty()) ParticleManager::Emit(Set.ExplosionParticle, at);
    if (!Set.ExplosionEffect.Path.empty()) IntegratedEffect::Emit(Set.ExplosionEffect, {.Position = at});
    if (!Set.ExplosionSound.Path.empty()) SoundManager::PlayEvent(Set.ExplosionSound, SoundPosition::Fix(at));
}

bool Projectile::NeedToDestroy() const {
    const double now = Time::Now();
    if (_untargetLimitUntil && *_untargetLimitUntil < now) return true;
    if (HitTime < 0) return false;
    // A miss goes at the first check after arrival, without waiting for the explosion delay or the
    // linger.
    if (Missed) return true;
    double linger = 0;
    if (Set.StickToTarget)
        linger = IsPresent(_damageable) && _damageable->IsAlive() ? StuckInLivingSeconds : StuckSeconds;
    return HitTime + Set.ExplosionDelay + linger < now;
}

} // namespace Tarvish
