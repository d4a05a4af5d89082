// One shot in flight: an arrow, a stone, a grenade, a catapult's or a turret's bolt. It flies to its target on a flat
// or a curved path, sticks in the target or vanishes, and may explode a little after it arrives. Times are the
// engine's game time.
#pragma once

#include "core/shared/Battle.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "render/effects/ProjectileSet.h"

#include <memory>
#include <optional>

namespace Tarvish {

class DamageableEntity;
class Node;

class Projectile {
public:
    /// How long a shot that never gets a target may fly.
    static constexpr double UntargetedLife = 5;
    /// A target may still be changed this long after the release.
    static constexpr double RetargetWindow = 0.5;
    /// A flat shot has arrived this near its target.
    static constexpr float ArrivedDistance = 100;
    /// How long a stuck arrow stays after its hit: in a living target, and in anything else.
    static constexpr double StuckInLivingSeconds = 10, StuckSeconds = 5;

    Projectile(const ProjectileSet& set, Node* arrow);

    Ref<Node> Arrow;
    ProjectileSet Set;
    Vector3 BeginPos{};
    double BeginTime = -1;
    std::optional<double> ShootedAt;
    double HitTime = -1;
    bool Missed = false;
    /// Where a shot without a target flies.
    std::optional<Vector3> MissedTargetPos;

    bool HasTarget() const { return _hasTarget; }
    /// Whether a new target may still be given: it has none, and it is unreleased or just released.
    bool CanRetarget() const;
    void SetTarget(const std::shared_ptr<DamageableEntity>& entity, Shared::Battle::BodyPart part);
    void SetTarget(Vector3 point);
    void Shoot();
    /// Moves it for this frame; true once its flight is complete.
    bool Process();
    void Hit();
    bool TimeToDetonate() const;
    void Detonate();
    bool NeedToDestroy() const;
    Vector3 GetTargetPos() const;
    bool IsDetonated() const { return _isDetonated; }

    /// The parabola of a curved shot over its flight, 0 to 1: 0 at both ends, 2.45 at the middle.
    static float TrajectoryFunc(float x) { return -9.8f * x * (x - 1); }
    /// How much farther out an arrow sits in a big body than in a small one.
    static float CalcArrowScaleAtPinned(const DamageableEntity* entity);

private:
    void Pin();

    bool _hasTarget = false;
    Ref<Node> _target;
    std::optional<Vector3> _targetPos;
    std::shared_ptr<DamageableEntity> _damageable;
    std::optional<double> _untargetLimitUntil;
    bool _isDetonated = false;
};

} // namespace Tarvish
