// Keeps a model over its character while a clip moves the skeleton's root, since the character itself is moved by it.
#pragma once

#include "engine/math/Vector.h"

namespace Tarvish {

class CharacterBehavior;

class RootMotionMovable {
public:
    explicit RootMotionMovable(CharacterBehavior& owner);

    void SetActivateRootMotion(bool active) { _isRootMotionEnable = active; }
    /// For riding, and for the moves that stay on the spot.
    void SetInPlaceMotionMode(bool isInPlaceMotion) { _isInPlaceMotion = isInPlaceMotion; }
    /// Leaves the root the yaw that the clip gives it.
    void SetLocalRootMotionYawMode(bool isIgnoreYaw) { _useLocalRootMotionYaw = isIgnoreYaw; }

    /// After the animation.
    void LateUpdateRootMotion();
    void ResetRootMotionOffset();
    /// Where the animation faces, in the world.
    Vector3 CurRootMotionForward() const;

private:
    void ApplyRootMotionYaw();
    void ApplyRootMotionPosition();

    CharacterBehavior& _owner;
    Vector3 _initRootMotionWorldOffset;
    Vector3 _rootMotionForward;
    bool _isRootMotionEnable = true;
    bool _isInPlaceMotion = false;
    bool _useLocalRootMotionYaw = false;
};

} // namespace Tarvish
