/*
 * Holds one move goal and one yaw goal for the local player, and sets, refreshes or clears them;
 * no step is taken here. A walk to a point or node also stores a point to face, which
 * UpdateTargetPosition must turn into a yaw before the goals are used for a frame. The
 * MoveOperator_ methods then adjust the goals to how the step went. A new move goal overwrites the
 * old one, whose callbacks are dropped uncalled.
 */
#include "actors/control/LocalMoveNavigator.h"

#include "actors/control/PlayerController.h"
#include "actors/model/BoneLookAtTarget.h"
#include "actors/player/PlayerBehavior.h"
#include "core/maths/Maths.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionObject.h"

namespace Tarvish {
namespace {

void LookAt(Node* target) {
    if (BoneLookAtTarget* head = PlayerController::Player().LookAtController) head->SetLookTarget(target);
}

} // namespace

void LocalMoveNavigator::Stop() {
    LookAt(nullptr);
    _moveParam = {};
    if (!_yawParam.IsSnapYaw) _yawParam = {};
}

void LocalMoveNavigator::MoveInDirection(Vector3 direction) {
    LookAt(nullptr);
    _moveParam = {.MoveType = MoveType::MoveInDirection, .MovingDir = direction};
    SetTargetYaw(Maths::CalcYaw(direction), false);
}

void LocalMoveNavigator::MoveToPosition(Vector3 position, Callback<> onComplete, float distanceThreshold,
                                        bool completeIfBlocked, Callback<> onGivenUp) {
    FillMoveTargetParam({.MoveType = MoveType::MoveToPosition,
                         .DistanceThreshold = distanceThreshold,
                         .TargetPos = position,
                         .OnComplete = std::move(onComplete),
                         .CompleteIfBlocked = completeIfBlocked,
                         .OnGivenUp = std::move(onGivenUp)});
}

void LocalMoveNavigator::MoveToTarget(Node* target, Callback<> onComplete, float distanceThreshold,
                                      bool completeIfBlocked, Callback<> onGivenUp) {
    // Without a target, the goal in force simply goes on.
    if (!target) return;
    FillMoveTargetParam({.MoveType = MoveType::MoveToTarget,
                         .DistanceThreshold = distanceThreshold,
                         .TargetPos = InteractionObject::GetInteractionPosition(target, true),
                         .TargetObj = target,
                         .OnComplete = std::move(onComplete),
                         .CompleteIfBlocked = completeIfBlocked,
                         .OnGivenUp = std::move(onGivenUp)});
}

void LocalMoveNavigator::FillMoveTargetParam(MoveParam goal) {
    // A refused goal leaves the current ones as they are, and neither of its callbacks is called.
    if (!PlayerController::Player().IsAlive() || InputSystem::Instance()->MoveLock()) return;
    _moveParam = std::move(goal);
    LookAt(_moveParam.TargetObj);
    RotateToPosition(_moveParam.TargetPos, false);
}

void LocalMoveNavigator::RotateToPosition(Vector3 position, bool snap) {
    _yawParam = {.YawType = YawType::TargetPosition, .TargetPosition = position, .IsSnapYaw = snap};
}

void LocalMoveNavigator::RotateToObject(const Node* target, bool snap) {
    if (target) RotateToPosition(InteractionObject::GetInteractionPosition(target), snap);
}

void LocalMoveNavigator::SetTargetYaw(float yaw, bool snap) {
    _yawParam = {.YawType = YawType::TargetYaw, .TargetYaw = yaw, .IsSnapYaw = snap};
}

void LocalMoveNavigator::UpdateTargetPosition(Vector3 lastPos) {
    // The last statement below turns each point into a yaw, so a target that moves is looked up
    // again only once that turn has ended and the yaw goal is cleared.
    if (_moveParam.TargetObj && _yawParam.YawType != YawType::TargetYaw) {
        const Vector3 position = InteractionObject::GetInteractionPosition(_moveParam.TargetObj, true);
        // The new place is stored and the old one compared, so a target that has stayed put starts
        // no new turn.
        if (std::exchange(_moveParam.TargetPos, position) != position) RotateToPosition(position, false);
    }
    if (_yawParam.YawType == YawType::TargetPosition)
        SetTargetYaw(Maths::CalcYawWithTarget(_yawParam.TargetPosition, lastPos), _yawParam.IsSnapYaw);
}

// Unlike Stop, this drops even a pending snap turn, and it leaves the look target alone.
void LocalMoveNavigator::MoveOperator_MovingBlocked() {
    _moveParam = {};
    _yawParam = {};
}

void LocalMoveNavigator::MoveOperator_CollisionSlideOccurred(Vector3 slidingDelta) {
    // Only the facing changes; the move goal still aims at its target.
    SetTargetYaw(Maths::CalcYaw(slidingDelta), _yawParam.IsSnapYaw);
}

} // namespace Tarvish
