// The guide dog's ways of getting about: straight to a target, along a path over the island's navigation grid,
// and the turn about that it plays before it sets off the other way.
#include "actors/ai/GridPathFinder.h"
#include "actors/ai/NpcAIDog.h"
#include "actors/animals/AnimalBehavior.h"
#include "core/maths/Maths.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Time.h"
#include "world/terrain/Util.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <deque>

namespace Tarvish {
namespace {

/// A target nearer than this counts as reached.
constexpr float ReachedDistance = 100;
/// A waypoint nearer than this gives way to the next one.
constexpr float WaypointDistance = 200;
constexpr float PathFadeTime = 0.1f;

// Returns the zero vector for a zero displacement, since normalizing that would divide by zero and
// put NaN into the body's position.
Vector3 Toward(Vector3 displacement) {
    return glm::length(displacement) > 0 ? glm::normalize(displacement) : Vector3();
}

} // namespace

// Asks funcTargetPos anew each frame, so a moving target is followed. The routine ends when Master
// is gone, funcTransition says so, a transition has raised IsInterrupted or, with endAtReached,
// the target is near. Without endAtReached, arriving does not end it.
Routine NpcAIDog::CoMoveTo(std::function<Vector3()> funcTargetPos, std::function<bool()> funcTransition,
                           std::string moveMotion, float moveSpeed, bool endAtReached, float fadeInTime) {
    AnimalBehavior* body = TargetAnimal();
    if (!body) co_return;
    bool moving = false;
    double last = Time::Now();
    while (Master) {
        if (funcTransition && funcTransition()) co_return;
        if (!moving) {
            moving = true;
            const float yaw = YawTowards(funcTargetPos());
            // Only a heading that is off by more than the threshold gets the turning clip; a
            // smaller difference is left to the TurnToYaw of each frame below.
            if (Maths::DistanceAngDeg(yaw, body->CurrentYaw()) > _turnMotionAcivateAngle) {
                co_await CoTurnAndCrossFadeMotion(moveMotion, fadeInTime, true, 0, 1);
                // The turn has lasted a whole clip. With the old time, the first step would cover
                // all of it: a 1 second clip at speed 400 would throw the dog 400 units ahead.
                last = Time::Now();
            } else {
                CrossFadeAndFitLocation(moveMotion, fadeInTime, true, 0, 1);
            }
        }
        // Tested after the turn, because a transition may have come while the routine was waiting
        // for the clip.
        if (IsInterrupted) co_return;
        const double now = Time::Now();
        const auto dt = static_cast<float>(now - last);
        last = now;
        const Vector3 target = funcTargetPos();
        const Vector3 displacement = Maths::Make2D(target - body->CurrentPosition());
        if (endAtReached && glm::length(displacement) < ReachedDistance) co_return;
        body->TurnToYaw(YawTowards(target), false);
        body->SetCurrentPosition(body->CurrentPosition() + Toward(displacement) * moveSpeed * dt);
        co_await NextFrame();
    }
}

// Plans once, to where the target is at the start, and then walks the waypoints; a target that
// moves later does not change the route. Walking or running is decided again each frame.
Routine NpcAIDog::CoMoveToWithPathFind(std::function<Vector3()> funcTargetPos, std::function<bool()> funcTransition,
                                       std::function<bool(bool)> funcCheckWalk, std::string runMotion, float runSpeed,
                                       std::string walkMotion, float walkSpeed) {
    AnimalBehavior* body = TargetAnimal();
    if (!body) co_return;
    double last = Time::Now();
    const Vector3 target = funcTargetPos();
    const Point2 start(Terrain::Util::ClientPositionToTilePosition(body->CurrentPosition()));
    const Point2 goal(Terrain::Util::ClientPositionToTilePosition(target));
    // No path finder and no path come to the same: the state changes to Chase and this routine
    // ends before it has moved the dog.
    const auto path = _pathFinder ? _pathFinder->FindPath(start, goal) : std::nullopt;
    if (!path) {
        SetCurState(State::Chase);
        co_return;
    }
    std::deque<Vector3> waypoints;
    // The path is read from its last cell to its first, the first one read is dropped, and the
    // exact target goes on the end. Cells G, B, A thus become B, G, target, and a path of one cell
    // leaves just the target.
    for (auto cell = path->rbegin(); cell != path->rend(); ++cell)
        waypoints.push_back(Terrain::Util::TilePositionToClientPosition(*cell, false));
    waypoints.pop_front();
    waypoints.push_back(target);
    Vector3 destination = waypoints.front();
    waypoints.pop_front();

    bool moving = false;
    bool lastWasWalk = false;
    while (Master) {
        // The callback is given its own last answer, which lets it use one limit for beginning to
        // walk and another for stopping.
        const bool isWalk = funcCheckWalk && funcCheckWalk(lastWasWalk);
        const bool motionChanged = isWalk != lastWasWalk;
        lastWasWalk = isWalk;
        const std::string& motion = isWalk ? walkMotion : runMotion;
        const float speed = isWalk ? walkSpeed : runSpeed;
        if (!moving) {
            moving = true;
            if (Maths::DistanceAngDeg(YawTowards(destination), body->CurrentYaw()) > _turnMotionAcivateAngle) {
                co_await CoTurnAndCrossFadeMotion(motion, PathFadeTime, true, 0, 1);
                last = Time::Now();
            } else {
                CrossFadeAndFitLocation(motion, PathFadeTime, true, 0, 1);
            }
        } else if (motionChanged) {
            // Run and walk change over without the turning clip, which belongs to setting off.
            CrossFadeAndFitLocation(motion, PathFadeTime, true, 0, 1);
        }
        if (IsInterrupted) co_return;
        const double now = Time::Now();
        const auto dt = static_cast<float>(now - last);
        last = now;
        if (funcTransition && funcTransition()) co_return;
        body->TurnToYaw(YawTowards(destination), false);
        const Vector3 displacement = Maths::Make2D(destination - body->CurrentPosition());
        // The last destination is kept once the queue is empty, so arriving does not end the loop:
        // that takes funcTransition, an interruption or the loss of Master. The displacement was
        // measured before the swap, so this frame's step still goes toward the old waypoint.
        if (glm::length(displacement) < WaypointDistance && !waypoints.empty()) {
            destination = waypoints.front();
            waypoints.pop_front();
        }
        body->SetCurrentPosition(body->CurrentPosition() + Toward(displacement) * speed * dt);
        co_await NextFrame();
    }
}

// Plays the turning clip once, waits for its length and then hands over to
// FixUpRootBoneAndCrossFadeMotion. It does not look at IsInterrupted, so callers must test that
// themselves afterwards.
Routine NpcAIDog::CoTurnAndCrossFadeMotion(std::string afterTurnMotionName, float fadeTime, bool loop, float beginTime,
                                           float playbackRate) {
    AnimalBehavior* body = TargetAnimal();
    if (!body) co_return;
    body->CrossFade(_turnMotion, fadeTime, false, 0, 1);
    const AnimationState* turning = body->GetCurAnimState();
    co_await Seconds(turning ? turning->Length() : 0);
    FixUpRootBoneAndCrossFadeMotion(afterTurnMotionName, fadeTime, loop, beginTime, playbackRate);
}

void NpcAIDog::FixUpRootBoneAndCrossFadeMotion(const std::string& motionName, float fadeTime, bool loop,
                                               float beginTime, float playbackRate) {
    AnimalBehavior* body = TargetAnimal();
    if (!body) return;
    // The turning clip turns the skeleton: the body takes over where the skeleton ended, so the next motion starts
    // from there.
    if (Node* root = body->Bip001Transform()) {
        // Must be read before the standing motion is played, which poses the bones anew.
        const Matrix4 turned = root->LocalToWorld();
        body->Play(_standMotion, true, 0, 1);
        // Poses the bones at once; otherwise the local transform read next would still be that of
        // the turn.
        if (AnimationPlayer* anim = body->Anim()) anim->Sample();
        const Matrix4 standing = ComposeTransform(root->LocalPosition(), root->LocalRotation(), root->LocalScale());
        // Solves body * standing = turned for the body, so that its standing skeleton lands where
        // the turn left it. Without rotation or scale, a root that ended at x 150 and stands at a
        // local x of 10 puts the body at 140.
        const Maths::DecomposedMatrix place = Maths::DecomposeMatrix(turned * glm::inverse(standing));
        body->TurnToYaw(ToEuler(place.Rotation).y, true);
        body->SetCurrentPosition(place.Position);
    }
    body->CrossFade(motionName, fadeTime, loop, beginTime, playbackRate);
}

// Changes the motion and shifts the body so that the root bone keeps its place on the ground, even
// if the two clips hold it at different offsets.
void NpcAIDog::CrossFadeAndFitLocation(const std::string& motionName, float fadeTime, bool loop, float beginTime,
                                       float playbackRate) {
    AnimalBehavior* body = TargetAnimal();
    if (!body) return;
    const AnimationState* playing = body->GetCurAnimState();
    // A loop that is already playing goes on; starting it again would jump back to beginTime.
    if (loop && playing && playing->Name == motionName) return;
    Node* root = body->Bip001Transform();
    const Vector3 before = root ? root->Position() : Vector3();
    body->CrossFade(motionName, fadeTime, loop, beginTime, playbackRate);
    if (AnimationPlayer* anim = body->Anim()) anim->Sample();
    if (!root) return;
    // A root at x 50 before and 30 after the change moves the body by +20. Height is left to the
    // new clip.
    body->SetCurrentPosition(body->CurrentPosition() + Maths::Make2D(before - root->Position()));
}

} // namespace Tarvish
