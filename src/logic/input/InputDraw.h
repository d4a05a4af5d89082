// In draw mode, turns a finger's trace into points on the ground, and hands them out in batches as Draw commands.
#pragma once

#include "engine/base/Event.h"
#include "logic/input/TouchEvent.h"

namespace Tarvish {

class Camera;
class InputSystem;

namespace Messages {
struct DrawLineBase;
}

class InputDraw {
public:
    explicit InputDraw(InputSystem& system);
    ~InputDraw();

    Event<> DrawLineSegmentAdded;
    /// With the point in client coordinates.
    Event<Vector3> DrawLinePointAdded;

    /// Whether it takes the frame from the later consumers.
    bool Process(const TouchEvents& touches, const Camera& camera);
    /// Called every frame, so that the end of a stroke goes out after the finger has lifted.
    void HandOverPoints();

private:
    void AddLinePoint(Vector2 screenPosition, const Camera& camera);
    void Append(Vector3 worldPosition);

    InputSystem& _system;
    /// The present finger began on the virtual stick.
    bool _ignoreDraw = false;
    Vector2 _previousLinePoint;
    std::vector<Messages::DrawLineBase> _drawLineBuffer;
    double _nextHandOverTime = 0;
};

} // namespace Tarvish
