/*
 * Keeps a smoothed gaze point and blends the head, and optionally some of its parents, toward it.
 * Step does the work on each PreUpdate of the character's BoneMergeable, so bound models copy the
 * turned bones. It may pick a new target, moves the gaze within the yaw and pitch limits, fades
 * the overall weight in or out, and then turns the bones. The gaze is stored relative to the body,
 * so it travels along as the character walks.
 */
#include "actors/model/BoneLookAtTarget.h"

#include "actors/character/CharacterBehavior.h"
#include "actors/model/BoneMergeable.h"
#include "core/maths/Maths.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <ranges>

namespace Tarvish {
namespace {

constexpr float ShortestGaze = 2;
constexpr float LongestGaze = 10;
constexpr float ChanceOfNoTarget = 0.3f;
constexpr float SearchRadius = 1000;
constexpr int MostCandidates = 3;
constexpr float FarAhead = 10000;
constexpr float SteepestPitch = 89;

Node* HeadOf(const CharacterBehavior* character) {
    return character ? character->GetBodyPartTransform(Shared::Battle::BodyPart::Head, true) : nullptr;
}

} // namespace

DEFINE_COMPONENT(BoneLookAtTarget, _target, _cullDistance, _maxLookDistance, _onlyLookAtRunWalkStand, _head,
                 _inheritRatio, _numInherits, _fixBoneRotation, _yawLimitDeg, _pitchLimitDeg, _distanceLimit,
                 _headingSpeed, AutoChangeTarget);

BoneLookAtTarget::LookAtCoord BoneLookAtTarget::LookAtCoord::From(Vector3 point, Vector3 body) {
    return {point.y, Maths::CalcYawWithTarget(point, body), glm::length(Maths::Make2D(point - body))};
}

Vector3 BoneLookAtTarget::LookAtCoord::ToWorld(Vector3 body) const {
    return Maths::Make2D(body) + Maths::CalcDirectionFromYaw(YawWorld) * Distance2D + Axis::Up * Height;
}

void BoneLookAtTarget::SetActivated(bool activated) {
    if (std::exchange(_activated, activated) == activated) return;
    _globalRatio = 0;
    if (!activated) _target = nullptr;
}

void BoneLookAtTarget::SetLookTarget(Node* target, bool findHead) {
    // A target without a head leaves the old one in place, yet the next automatic change is still
    // put off.
    if (!findHead || !target) {
        _target = target;
    } else if (Node* head = HeadOf(target->Get<CharacterBehavior>())) {
        _target = head;
    }
    PostponeTargetChange();
}

void BoneLookAtTarget::PostponeTargetChange() {
    _nextLookTargetChange = Time::Now() + Random::Range(ShortestGaze, LongestGaze);
}

void BoneLookAtTarget::OnStart() {
    _character = GetNode()->Get<CharacterBehavior>();
    if (!_head) _head = HeadOf(_character);
    if (!_character || !_head) return;

    // With _inheritRatio at 0.5 the weights run 1, 0.5, 0.25 up from the head; _numInherits at 1
    // turns the head alone.
    float weight = 1;
    for (Node* bone = _head; bone && std::ssize(_affectedBones) < _numInherits; bone = bone->Parent()) {
        _affectedBones.push_back({bone, weight});
        weight *= _inheritRatio;
    }
    SetActivated(true);
    _character->GetBoneMergeable().PreUpdate.Add(this, &BoneLookAtTarget::Step);
}

void BoneLookAtTarget::Step() {
    if (!IsEnabled() || !_character || !_head) return;
    const bool isAllowed = _character->IsAlive() && _character->IsSeenWithin(_cullDistance);
    if (isAllowed && AutoChangeTarget && Time::Now() >= _nextLookTargetChange) ChangeTarget();

    const Vector3 body = Maths::Make2D(_head->Position());
    const Vector3 ahead = _head->Position() + GetNode()->Forward() * FarAhead;
    // The first step only sets the gaze straight ahead, so that later ones have a point to move
    // from.
    if (!_lastLookAtTarget) {
        _lastLookAtTarget = LookAtCoord::From(ahead, body);
        return;
    }
    if (isAllowed) MoveGaze(_target ? _target->Position() : ahead, body);

    const bool isLooking = isAllowed && _target && (!_onlyLookAtRunWalkStand || _character->IsLookAtMotion());
    // The weight changes by 1 per second, so a full fade takes a second. It also runs down when
    // looking is not allowed, which lets the head return smoothly.
    _globalRatio = MoveTowards(_globalRatio, isLooking ? 1 : 0, Time::Delta());
    if (_globalRatio > 0) TurnBones();
}

void BoneLookAtTarget::ChangeTarget() {
    PostponeTargetChange();
    // A target still within reach is kept; a new one is sought only when there is none.
    if (_target && glm::distance(_target->Position(), _head->Position()) > _maxLookDistance) _target = nullptr;
    if (!_target) _target = FindRandomTarget();
}

Node* BoneLookAtTarget::FindRandomTarget() const {
    if (Random::Value() < ChanceOfNoTarget) return nullptr;
    const Vector3 here = GetNode()->Position();
    std::vector<CharacterBehavior*> nearby;
    for (const Collider* collider : Physics::OverlapSphere(here, SearchRadius, LayerMask::Of(0))) {
        auto* character = collider->GetNode()->Get<CharacterBehavior>();
        if (character && character != _character) nearby.push_back(character);
    }
    if (nearby.empty()) return nullptr;
    std::ranges::stable_sort(nearby, {},
                             [here](auto* other) { return glm::distance(other->GetNode()->Position(), here); });
    // The upper bound stays inside the list: with two characters it is 1. A chosen character
    // without a head means no target until the next change.
    return HeadOf(nearby[Random::Range(0, std::min(static_cast<int>(nearby.size()) - 1, MostCandidates))]);
}

void BoneLookAtTarget::MoveGaze(Vector3 goal, Vector3 body) {
    const LookAtCoord wanted = LookAtCoord::From(LimitGoal(goal, body), body);
    const float ratio = _headingSpeed * Time::Delta();
    const float ownYaw = _character->CurrentYaw();
    LookAtCoord& gaze = *_lastLookAtTarget;
    gaze.Height = Lerp(gaze.Height, wanted.Height, ratio);
    gaze.Distance2D = Lerp(gaze.Distance2D, wanted.Distance2D, ratio);
    // Both yaws are taken relative to the character's own, so the gaze swings past the front and
    // not behind the back. With the own yaw at 0, going from 170 to -170 passes through 0.
    gaze.YawWorld = ownYaw + Lerp(DeltaAngle(ownYaw, gaze.YawWorld), DeltaAngle(ownYaw, wanted.YawWorld), ratio);
    _lastLookTargetPos = gaze.ToWorld(body);
}

Vector3 BoneLookAtTarget::LimitGoal(Vector3 goal, Vector3 body) const {
    if (_pitchLimitDeg > 0) {
        // Stops short of 90 degrees, where the goal would be straight above or below and have no
        // yaw.
        const float limit = std::min(_pitchLimitDeg, SteepestPitch);
        goal = Maths::LimitPitchWithTarget(goal, _head->Position(), -limit, limit);
    }
    const float forwardYaw = Maths::CalcYaw(*GetNode());
    LookAtCoord coord = LookAtCoord::From(goal, body);
    const float turn = DeltaAngle(forwardYaw, coord.YawWorld);
    if (std::abs(turn) <= _yawLimitDeg) return goal;
    // With a limit of 120, a turn of 150 becomes 120 and one of -150 becomes -120. Only a goal cut
    // this way is also pushed out to _distanceLimit.
    coord.YawWorld = forwardYaw + std::copysign(_yawLimitDeg, turn);
    coord.Distance2D = std::max(coord.Distance2D, _distanceLimit);
    return coord.ToWorld(body);
}

void BoneLookAtTarget::TurnBones() {
    const Quaternion fix = FromEuler(_fixBoneRotation);
    // Runs from the farthest parent down to the head, because turning a parent carries the head
    // along; the head then corrects itself from where it ended up.
    for (const auto& [bone, weight] : _affectedBones | std::views::reverse) {
        if (!bone) continue;
        const Quaternion looking = LookRotation(_lastLookTargetPos - bone->Position()) * fix;
        bone->SetRotation(glm::slerp(bone->Rotation(), looking, weight * _globalRatio));
    }
}

} // namespace Tarvish
