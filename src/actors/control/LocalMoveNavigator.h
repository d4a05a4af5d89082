// Keeps the local player's goals. The controller sets them, and the operator reports how they turn out.
#pragma once

#include "actors/control/MoveGoals.h"

namespace Tarvish {

class LocalMoveNavigator : public Owner {
public:
    const MoveParam& GetMoveParam() const { return _moveParam; }
    const YawParam& GetYawParam() const { return _yawParam; }

    /// A snap turn that is still to come survives it.
    void Stop();
    void MoveInDirection(Vector3 direction);
    // These two are ignored while the player is dead or movement is locked.
    // `onGivenUp` is called when the walk is given up at an obstacle.
    void MoveToPosition(Vector3 position, Callback<> onComplete, float distanceThreshold, bool completeIfBlocked,
                        Callback<> onGivenUp = {});
    void MoveToTarget(Node* target, Callback<> onComplete, float distanceThreshold, bool completeIfBlocked,
                      Callback<> onGivenUp = {});

    void RotateToPosition(Vector3 position, bool snap);
    void RotateToObject(const Node* target, bool snap);
    void SetTargetYaw(float yaw, bool snap);

    /// Before the operator's step: follows a target that has moved, and turns a point to face into a yaw.
    void UpdateTargetPosition(Vector3 lastPos);

    void MoveOperator_MovingBlocked();
    void MoveOperator_TargetYawReached() { _yawParam = {}; }
    void MoveOperator_CollisionSlideOccurred(Vector3 slidingDelta);

private:
    void FillMoveTargetParam(MoveParam goal);

    MoveParam _moveParam;
    YawParam _yawParam;
};

} // namespace Tarvish
