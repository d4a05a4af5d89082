// Recognises panning with one finger, and pinching or dragging with two.
#pragma once

#include "logic/input/InputCommand.h"
#include "logic/input/TouchEvent.h"

namespace Tarvish {

class InputSystem;

class InputGesture {
public:
    explicit InputGesture(InputSystem& system) : _system(system) {}

    /// How many pixels a finger must move before it drags.
    static float DragThreshold();
    /// A handler calls it to accept the gesture. Until then the fingers stay free, for the virtual stick.
    void NotifyGestureProcessed() { _gestureProcessed = true; }

    /// Whether a gesture was accepted.
    bool Process(const TouchEvents& touches);

private:
    void TryPan(const TouchEvent& finger);
    void TryTwoFingers(const TouchEvent& a, const TouchEvent& b);
    void Offer(InputCommand command, Vector3 vector, bool touchedUI);

    InputSystem& _system;
    bool _gestureProcessed = false;
};

} // namespace Tarvish
