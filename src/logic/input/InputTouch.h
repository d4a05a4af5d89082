// Tracks the fingers on the screen, reports them, and turns a tap on the world into a pick.
#pragma once

#include "logic/input/TouchEvent.h"

namespace Tarvish {

class Camera;
class InputSystem;

class InputTouch {
public:
    explicit InputTouch(InputSystem& system) : _system(system) {}

    const TouchEvents& Events() const { return _touchEvents; }
    int TouchCount() const { return static_cast<int>(_touchEvents.size()); }
    TouchEvent* FindTouch(int id) const;
    /// The one that began last, until any ends.
    const TouchEvent* CurrentTouchEvent() const { return _current.get(); }
    /// A finger that is still down begins anew in the next frame.
    void ResetTouchEvents();

    /// A handler of Touch, or of TouchPicking, calls these to keep the frame from the later consumers.
    void NotifyTouchProcessed() { _isTaken = true; }
    void NotifyObjectPicked() { _isTaken = true; }
    bool IgnoreTouchPicking = false;

    void ProcessBegin();
    /// These two answer whether a handler took the frame.
    bool ProcessTouch();
    bool ProcessPickingAction(const Camera* camera);
    void ProcessEnd();

private:
    void Track(int id, Vector2 position, bool isTouching);
    void TrackMouse();

    InputSystem& _system;
    TouchEvents _touchEvents;
    std::shared_ptr<TouchEvent> _current;
    /// Quick taps are counted on from it.
    TouchEvent _lastLifted;
    bool _isMouseDown = false;
    bool _isTaken = false;
};

} // namespace Tarvish
