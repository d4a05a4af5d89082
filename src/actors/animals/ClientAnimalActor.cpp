/*
 * Lets an animal act on its own, without moves from the server. When the time for the next action
 * comes, OnUpdate picks a weighted random motion and either plays it in place or wanders to a
 * point around a base position. Walks, including those ordered through MoveTo, are built as timed
 * paths and handed to AnimalBehavior as the same move messages the server would send. Paths are in
 * world coordinates, which are client positions plus FloatingOrigin::Correction.
 */
#include "actors/animals/ClientAnimalActor.h"

#include "actors/animals/AnimalBehavior.h"
#include "actors/movement/MotionOption.h"
#include "core/maths/WorldPosition.h"
#include "core/scene/Collisions.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"

#include <numbers>

namespace Tarvish {
namespace {

// MakePath advances by this much per point, and its factors of 0.5f for turn and distance are the
// same half second, so they must change together.
constexpr double StepSeconds = 0.5;
constexpr double AfterWalk = 0.1;
// In degrees: a heading closer than this counts as facing the end.
constexpr float Faced = 1;
constexpr std::uint8_t GeneratedMotionOption = MotionOption::LOOPING | MotionOption::SNAP_ANGLE_BEGIN;

/// Degrees in [0, 360) of a flat direction, 0 along +z and clockwise.
float YawOf(Vector3 direction) {
    // Along -x, atan2 gives -90, which becomes 270.
    const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
    return yaw < 0 ? yaw + 360 : yaw;
}

Vector3 Flat(Vector3 vector) {
    return {vector.x, 0, vector.z};
}

// Height is dropped: the two-dimensional position keeps world z in its y.
Messages::Location At(Vector3 world, float yaw, double time) {
    return {.Position = {world.x, world.z}, .Yaw = yaw, .Time = time};
}

/// Whether a body standing at `from` (a client position) meets something solid on its way to `to`.
bool IsBarred(Vector3 from, Vector3 to) {
    // Without a horizontal distance there is no direction to test.
    if (Flat(to - from) == Vector3()) return false;
    PhysicsHit ignored;
    return Collisions::CheckCollision(Collisions::CreateCollisionParam(from, Flat(to - from)), false, ignored);
}

} // namespace

DEFINE_COMPONENT(ClientAnimalActor, _motionList, _wanderRadius, _movingMotion, _movingSpeed, _rotateSpeed,
                 HasBasePosition, BasePosition, BaseYaw);

void ClientAnimalActor::OnAwake() {
    _animalBehavior = GetNode()->Get<AnimalBehavior>();
    if (_animalBehavior) _animalBehavior->SetActivateRootMotion(false);
    _anim = GetNode()->GetInChildren<AnimationPlayer>(Inactive::Include);
}

// Points of a path are timed by this clock, while _nextActionTime runs on Time::Now(), so only
// durations may pass from one to the other. Needs _animalBehavior to be set.
double ClientAnimalActor::ServerTime() const {
    return _animalBehavior->GetMoveServerTime();
}

bool ClientAnimalActor::HasMovingPath() const {
    return _animalBehavior && _animalBehavior->HasMovingPath();
}

void ClientAnimalActor::OnUpdate() {
    // A walk is left to finish first, and a negative time, set by Suicide, stops all further
    // choices.
    if (!_animalBehavior || HasMovingPath() || _nextActionTime < 0) return;
    // A motion that ends early is followed at once instead of leaving the body still until the
    // planned time.
    if (Time::Now() >= _nextActionTime || !_animalBehavior->IsAnimPlaying()) ChooseAction();
}

void ClientAnimalActor::ChooseAction() {
    const MotionCandidate* picked = WeightedCandidate::Select(_motionList);
    // The time stays as it was, so the next update tries again.
    if (!picked) return;
    // With no radius the moving motion is played on the spot like the others.
    if (picked->Name == _movingMotion && _wanderRadius > 0) return Wander();

    const float fade = _animalBehavior->GetFadeTime(picked->Name);
    const bool loops = picked->Time > 0;
    const float length = _animalBehavior->CrossFade(picked->Name, fade, loops, 0, 1);
    // A motion with a time loops for that many seconds. One without plays once, and the next is
    // chosen a fade before its end: a length of 3 with a fade of 0.25 gives 2.75 seconds.
    _nextActionTime = Time::Now() + (loops ? picked->Time : length - fade);
}

void ClientAnimalActor::InitializeBasePosition() {
    // The base is set once and then kept, also when it came with the component's stored fields, so
    // that wandering does not drift away from it.
    if (HasBasePosition) return;
    HasBasePosition = true;
    BasePosition = _animalBehavior->CurrentPosition();
    BaseYaw = _animalBehavior->CurrentYaw();
}

void ClientAnimalActor::Wander() {
    const Vector3 current = _animalBehavior->CurrentPosition();
    const float u = Random::Value();
    float angle = u * 2 * std::numbers::pi_v<float>;
    if (HasBasePosition) {
        const Vector3 away = Normalized(Flat(current - BasePosition));
        angle = std::atan2(away.x, away.z) + std::numbers::pi_v<float> / 2 + u * std::numbers::pi_v<float>;
    } else {
        // The first walk starts from the base itself, so the full circle of angles chosen above
        // applies.
        InitializeBasePosition();
    }
    const Vector3 target = BasePosition + Vector3(std::cos(angle), 0, std::sin(angle)) * _wanderRadius;
    const Vector3 correction = FloatingOrigin::Correction;
    auto path = MakePath(current + correction, target + correction, _animalBehavior->CurrentYaw(), ServerTime());
    StopShortOfObstacles(path, current.y);
    // Measured after the path was cut and before it is moved away. A path cut to its first point
    // takes 0 seconds, so a new action follows after just AfterWalk.
    const double seconds = path.back().Time - path.front().Time;
    _animalBehavior->HandleMoveMsg({.Movements = {MakeMovement(std::move(path))}});
    _nextActionTime = Time::Now() + seconds + AfterWalk;
}

// Path points carry no height, so the body's own is used for the whole way, and they are shifted
// back to client positions for the collision test.
void ClientAnimalActor::StopShortOfObstacles(std::vector<Messages::Location>& path, float height) {
    const Vector3 correction = FloatingOrigin::Correction;
    const auto at = [&](const Messages::Location& point) {
        return Vector3(point.Position.x, height, point.Position.y) - correction;
    };
    for (std::size_t index = 1; index < path.size(); ++index) {
        if (!IsBarred(at(path[index - 1]), at(path[index]))) continue;
        // Keeps the points before the barred stretch: if the way from point 2 to point 3 is
        // barred, points 0 to 2 remain. The first point always stays, so the path is never empty.
        path.resize(index);
        return;
    }
}

// Chains one movement per position, each starting with the place, yaw and time at which the one
// before ended. Obstacles are not looked for here, unlike in Wander.
void ClientAnimalActor::MoveTo(std::span<const Vector3> positions) {
    if (positions.empty() || !_animalBehavior) return;
    InitializeBasePosition();
    const Vector3 correction = FloatingOrigin::Correction;
    const double begin = ServerTime();
    Vector3 from = _animalBehavior->CurrentPosition() + correction;
    float yaw = _animalBehavior->CurrentYaw();
    double time = begin;
    Messages::Move move;
    for (const Vector3& position : positions) {
        auto path = MakePath(from, position + correction, yaw, time);
        const Messages::Location& last = path.back();
        from = last.Position.ToVector3();
        yaw = last.Yaw;
        time = last.Time;
        move.Movements.push_back(MakeMovement(std::move(path)));
    }
    _animalBehavior->HandleMoveMsg(move);
    // The wait covers all legs: two of 4 and 6 seconds give 10.1.
    _nextActionTime = Time::Now() + (time - begin) + AfterWalk;
}

void ClientAnimalActor::Suicide() {
    // Keeps OnUpdate from starting a new motion while the body fades out.
    _nextActionTime = -1;
    if (_animalBehavior) _animalBehavior->Disappear();
}

Messages::Movement ClientAnimalActor::MakeMovement(std::vector<Messages::Location> path) const {
    return {_movingMotion, GeneratedMotionOption, 1, _rotateSpeed, std::move(path)};
}

// Walks a curve in half-second steps, turning towards the end while moving, and closes with one
// straight stretch once it faces the end. The result has at least the starting point, but may stop
// short of the end.
std::vector<Messages::Location> ClientAnimalActor::MakePath(Vector3 begin, Vector3 end, float beginYaw,
                                                            double beginTime) const {
    std::vector<Messages::Location> path{At(begin, beginYaw, beginTime)};
    Vector3 point = Flat(begin);
    float yaw = beginYaw;
    double time = beginTime;
    while (true) {
        const Vector3 toEnd = Flat(end) - point;
        const float distance = glm::length(toEnd);
        const float heading = YawOf(toEnd);
        const float deg = std::abs(DeltaAngle(yaw, heading));
        if (deg < Faced) {
            path.push_back(At(Flat(end), heading, time + distance / _movingSpeed));
            return path;
        }
        // Within one second's walk and still not facing the end, the path stops here rather than
        // circle around it. The size limit leaves room for the closing point.
        if (distance <= _movingSpeed || path.size() > MostPathPoints - 2) return path;

        float step = _rotateSpeed * 0.5f;
        // Turns grow sharper near the end. With a rotate speed of 90 a step is 45 degrees at two
        // seconds' walk, 56.25 at one and a half, and nears 67.5 at one.
        if (distance <= 2 * _movingSpeed)
            step = (_rotateSpeed + _rotateSpeed * (1 - 0.5f * distance / _movingSpeed)) * 0.5f;
        const float turn = DeltaAngle(yaw, heading);
        // The last turn is cut to what is left, so the yaw does not swing past the heading.
        yaw += std::abs(turn) <= step ? turn : std::copysign(step, turn);
        // The further the body faced away before this turn, the shorter the step: 90 degrees off
        // gives 0.5 and so 0.6 of full speed, and 180 degrees off still gives 0.2.
        const float factor = std::max(0.0f, 1 - deg / 180);
        const float radians = glm::radians(yaw);
        point += Vector3(std::sin(radians), 0, std::cos(radians)) * (_movingSpeed * 0.5f * (factor * 0.8f + 0.2f));
        time += StepSeconds;
        path.push_back(At(point, yaw, time));
    }
}

} // namespace Tarvish
