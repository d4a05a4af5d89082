// Where the local player wants to go, and which way it wants to face.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

namespace Tarvish {

enum class MoveType { Stop, MoveInDirection, MoveToPosition, MoveToTarget };

struct MoveParam {
    Tarvish::MoveType MoveType = MoveType::Stop;
    /// How near counts as there.
    float DistanceThreshold = 0;
    Vector3 TargetPos;
    /// Its length scales the speed.
    Vector3 MovingDir;
    Ref<Node> TargetObj;
    Callback<> OnComplete;
    /// `OnComplete` is also called when the walk is given up.
    bool CompleteIfBlocked = false;
    /// Called when the walk is given up at an obstacle, short of its goal.
    Callback<> OnGivenUp;

    /// Whether the walk has an end.
    bool HasGoal() const { return MoveType == MoveType::MoveToPosition || MoveType == MoveType::MoveToTarget; }
};

enum class YawType { None, TargetYaw, TargetPosition };

struct YawParam {
    /// No yaw to reach; yaws lie in [0, 360).
    static constexpr float InvalidYaw = -999;

    Tarvish::YawType YawType = YawType::None;
    float TargetYaw = InvalidYaw;
    Vector3 TargetPosition;
    /// At once, and not at the turning speed.
    bool IsSnapYaw = false;
};

} // namespace Tarvish
