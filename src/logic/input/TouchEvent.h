// What is known of one finger, from when it touches the screen to the end of the frame in which it lifts.
#pragma once

#include "engine/math/Vector.h"

#include <memory>
#include <vector>

namespace Tarvish {

struct TouchEvent {
    enum class UsedBy { None, Move, Joystick, Gesture, Draw };

    /// The primary mouse button counts as a finger too.
    static constexpr int MouseFingerId = -10;

    int TouchId = 0;
    Vector2 BeginPos, CurrentPos, LastPos;
    double BeginTime = 0;
    double LastActivateTime = 0;
    int TapCount = 0;
    bool IsTouchBegan = false;
    bool IsTouching = false;
    /// It began, or lifted, over a widget.
    bool IsTesselTouched = false;
    /// For the mouse's picking commands: the press lay on a pickable object, or on a widget.
    bool IsObjectPressed = false;
    bool IsTesselPressed = false;
    /// Who has taken it; later consumers leave it alone.
    UsedBy Used = UsedBy::None;

    Vector2 Diff() const { return CurrentPos - LastPos; }
};

/// In the order in which they began.
using TouchEvents = std::vector<std::shared_ptr<TouchEvent>>;

} // namespace Tarvish
