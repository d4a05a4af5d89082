/*
 * Walks an actor in a straight line to a set position, one step a frame, then turns it to its
 * final heading and signals a listener. BeginEvent is the common way in for the collider and the
 * message, and it runs Walk as a routine. PrologueTriggers::Finish is the shared closing step,
 * which other triggers use as well.
 */
#include "prologue/triggers/TriggerActing.h"

#include "actors/character/CostumeActorBehavior.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(TriggerActing, _actor, _walkMotion, _afterWalkMotion, _moveSpeed, _moveDestPosition, _destYaw,
                 _onFinishListener, _onFinishCmd);

namespace {

Quaternion Heading(float yawDegrees) {
    return glm::angleAxis(glm::radians(yawDegrees), Vector3(0, 1, 0));
}

} // namespace

void PrologueTriggers::Finish(Node* listener, const std::string& command) {
    if (!listener) return;
    // The listener is activated before the command goes out, so that it is awake when the message
    // reaches it.
    if (!listener->IsActiveSelf()) listener->SetActive(true);
    if (!command.empty()) ScriptMessage::Send(*listener, command);
}

CostumeActorBehavior* TriggerActing::Actor() const {
    return _actor ? _actor->Get<CostumeActorBehavior>() : nullptr;
}

bool TriggerActing::TriggerEntered(Collider&) {
    BeginEvent();
    return true;
}

bool TriggerActing::ReceiveScriptMessage(std::string_view name) {
    if (name != "BeginEvent") return false;
    BeginEvent();
    return true;
}

void TriggerActing::BeginEvent() {
    if (!Actor()) return;
    // A walk still under way is stopped first, or two routines would move the same actor.
    _walk.Stop();
    _walk = StartRoutine(Walk());
}

void TriggerActing::RotateToPosition(Vector3 position) {
    if (!_actor) return;
    const Vector3 away = position - _actor->Position();
    // Straight above or below gives no direction to turn to, so the heading stays. Otherwise
    // height is ignored: an offset of (1, 0, 0) gives atan2(1, 0), a yaw of 90 degrees.
    if (away.x == 0 && away.z == 0) return;
    _actor->SetRotation(Heading(glm::degrees(std::atan2(away.x, away.z))));
}

Routine TriggerActing::Walk() {
    Actor()->PlayMotion(_walkMotion);
    RotateToPosition(_moveDestPosition);
    // The actor is tested anew each frame; if it is gone, the routine ends without telling the
    // listener.
    for (bool first = true; _actor; first = false) {
        Node& actor = *_actor;
        const Vector3 left = _moveDestPosition - actor.Position();
        // It takes a step before it looks whether it has arrived, as a walk always begins with one.
        if (!first && glm::length(left) < ArrivalDistance) {
            // Closes the last gap of less than ArrivalDistance, so the actor ends exactly on the
            // spot.
            actor.SetPosition(_moveDestPosition);
            actor.SetRotation(Heading(_destYaw));
            if (CostumeActorBehavior* acting = Actor()) acting->PlayMotion(_afterWalkMotion);
            PrologueTriggers::Finish(_onFinishListener.Get(), _onFinishCmd);
            co_return;
        }
        // At a speed of 200 and a frame of 0.05 seconds the step is 10; with only 4 left it is 4,
        // so the actor cannot overshoot. A step of zero is skipped, which also keeps a zero vector
        // from being normalized.
        const float step = std::min(glm::length(left), _moveSpeed * Time::Delta());
        if (step > 0) actor.SetPosition(actor.Position() + glm::normalize(left) * step);
        co_await NextFrame();
    }
}

} // namespace Tarvish
