/*
 * Simulates the tip of a bone as a point on damped springs and turns the bone to aim at it. Each
 * Step finds the rest pose under the parent's present pose, moves the tip, pushes it out of the
 * spheres, and limits its angle and distance. The tip's position and velocity are kept in world
 * space between steps, which is why the bone lags when the character moves.
 */
#include "actors/model/JiggleBone.h"

#include "engine/base/Time.h"

namespace Tarvish {
namespace {

/// After a longer pause the bone starts again from rest.
constexpr double RestartAfterSeconds = 0.5;
/// Longer steps would make the springs explode.
constexpr double LongestStep = 0.066;

} // namespace

void SphereConstraint::FollowBone() {
    const Node* bone = Bone.Get();
    if (!bone) return;
    WorldCenter = bone->ToWorld(LocalCenter);
    // Takes the x scale for all axes: a local radius of 0.1 at scale 2 becomes 0.2.
    Radius = LocalRadius * bone->WorldScale().x;
}

JiggleBone::JiggleBone(const JiggleBoneData& data, CostumeType type)
    : _data(data), _type(type), _parent(data.Bone->Parent()), _basePos(data.Bone->LocalPosition()),
      _baseRotation(data.Bone->LocalRotation()) {}

void JiggleBone::Step(std::span<const SphereConstraint> constraints) {
    if (!_data.Bone || !_parent) return;
    const Goal goal = FindGoal();
    if (goal.Length <= 0) return;

    const double now = Time::Now();
    if (!_lastUpdateTime || now - *_lastUpdateTime > RestartAfterSeconds) {
        _tipPos = goal.Tip;
        _tipVel = {};
        _lastUpdateTime = now;
    }
    // A gap of 0.3 seconds is simulated as 0.066, while one above 0.5 has just been reset and
    // steps by 0.
    Spring(goal, static_cast<float>(std::min(now - *_lastUpdateTime, LongestStep)));
    _lastUpdateTime = now;
    for (const auto& sphere : constraints) KeepOutOf(sphere);

    // Runs after the spheres, so the angle limit and the bone's length have the last word.
    const Vector3 direction = LimitAngle(goal);
    const Vector3 up = Normalized(glm::cross(direction, goal.Left));
    // At rest the direction is the rest pose's -x and Left its z; the cross products then give
    // back its y and z, so the rotation is unchanged.
    _data.Bone->SetRotation(LookRotation(glm::cross(up, direction), up));
    _data.Bone->SetPosition(goal.Base);
}

JiggleBone::Goal JiggleBone::FindGoal() const {
    const Quaternion rest = _parent->Rotation() * _baseRotation;
    const Vector3 base = _parent->ToWorld(_basePos);
    const Vector3 forward = rest * -Axis::Right;
    const float scale = _data.Bone->WorldScale().x;
    const float length = scale * _data.Length;
    return {base, base + forward * length, forward, rest * Axis::Up, rest * Axis::Forward, scale, length};
}

void JiggleBone::Spring(const Goal& goal, float seconds) {
    const Vector3 error = goal.Tip - _tipPos;
    // With stiffness 100, damping 5, an error of 0.1 and a speed of 1 along the axis, the pull is
    // 10 - 5 = 5.
    const auto pullAlong = [&](Vector3 axis, float stiffness, float damping) {
        return axis * (stiffness * glm::dot(axis, error) - damping * glm::dot(axis, _tipVel));
    };
    const Vector3 acceleration = (_data.UseForwardGravity ? goal.Forward : -Axis::Up) * _data.TipMass * goal.Scale +
                                 pullAlong(goal.Left, _data.YawStiffness, _data.YawDamping) +
                                 pullAlong(goal.Up, _data.PitchStiffness, _data.PitchDamping);
    _tipVel += acceleration * seconds;
    _tipPos += _tipVel * seconds;
}

void JiggleBone::KeepOutOf(const SphereConstraint& sphere) {
    const Vector3 offset = _tipPos - sphere.WorldCenter;
    if (glm::dot(offset, offset) >= sphere.Radius * sphere.Radius) return;
    _tipPos = sphere.WorldCenter + Normalized(offset) * sphere.Radius;
    _tipVel = {};
}

Vector3 JiggleBone::LimitAngle(const Goal& goal) {
    Vector3 direction = Normalized(_tipPos - goal.Base);
    const float limit = glm::radians(_data.AngleLimit);
    if (glm::dot(direction, goal.Forward) < std::cos(limit)) {
        // Places the tip at sin(limit) times the length from its rest point, on the side it swung
        // to. At length 1 and 30 degrees that is 0.5, which keeps the angle within the limit.
        _tipPos = goal.Tip - Normalized(goal.Tip - _tipPos) * std::sin(limit) * goal.Length;
        direction = Normalized(_tipPos - goal.Base);
    }
    _tipPos = goal.Base + direction * goal.Length;
    // Drops the speed along the bone, since its length is fixed and only sideways motion can go
    // on.
    _tipVel -= direction * glm::dot(_tipVel, direction);
    return direction;
}

} // namespace Tarvish
