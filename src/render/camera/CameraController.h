// Where game code says what the world camera looks at and how closely. The queueing calls chain:
//
//     CameraController::Instance()->Target(statue, 0.5f).Delay(2).Target(nullptr, 0.5f);
#pragma once

#include "core/scene/Singleton.h"
#include "render/camera/CameraTarget.h"
#include "render/camera/Sequence.h"

namespace Tarvish {

struct InputCommandMessage;

class CameraController : public Singleton<CameraController> {
    COMPONENT(CameraController, Singleton)
public:
    static constexpr float DefaultMinZoom = 0.7f;
    static constexpr float DefaultMaxZoom = 2.2f;

    /// The zoom of the last controller, for the next scene's; 0 before there was one.
    static inline float LastZoom = 0;

    /// A gesture pushes past the allowed range: by how much, from -1 (out) to 1 (in).
    Event<float> TryOverZoom;

    CameraController();

    /// Null is the local player.
    CameraController& Target(Node* object, float duration = 0, EaseType ease = EaseType::Linear);
    CameraController& Target(Vector3 position, float duration = 0, EaseType ease = EaseType::Linear);
    CameraController& Target(const CameraTarget& target, float duration = 0, EaseType ease = EaseType::Linear);
    CameraController& Offset(Vector3 offset, float duration = 0, EaseType ease = EaseType::Linear);
    /// Euler degrees added to the camera's own.
    CameraController& Angle(Vector3 offset, float duration = 0, EaseType ease = EaseType::Linear);
    CameraController& ClearAngle();
    /// Larger is closer. Without a duration the zoom is held until the next call: SetZoom leaves it to the player.
    CameraController& Zoom(float zoom, float duration = 0, EaseType ease = EaseType::Linear);
    /// Scales the zoom by its square.
    CameraController& ZoomRatio(float ratio, float duration = 0, EaseType ease = EaseType::Linear);
    CameraController& ZoomRange(float min, float max, float duration = 0, EaseType ease = EaseType::Linear);
    /// Shows the target this many pixels from the centre of the screen.
    CameraController& ScreenOffset(Vector2 offset, float duration = 0, EaseType ease = EaseType::Linear);
    /// Each channel's next step starts this long after its own last one ends.
    CameraController& Delay(float seconds);
    CameraController& Next() { return Delay(0); }

    void SetZoom(float zoom);
    float CurrentZoom() const { return _zoom.Value; }
    /// The nearest and farthest zoom that the player may choose now.
    Vector2 CurrentZoomRange() const { return _zoomRange.Value; }
    void LockZoomControl(bool locked) { _lockZoomControl = locked; }

    /// Without the offsets.
    Vector3 LastTargetPosition() const { return _lastTargetPosition; }
    /// What the camera looks at once its queued moves are done.
    const CameraTarget& TargetGoal() const { return _target.Goal(); }

private:
    /// After whatever moves the target.
    int UpdateOrder() const override { return 500; }
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnGestureZoomProcess(const InputCommandMessage& message);
    /// Shift R: back to the zoom that the camera starts at.
    void ResetZoom();
    void ConsumeScroll();
    void ScrollZoom(float amount);
    float BounceFactor() const;
    void UpdateCamera();
    static Vector3 ScreenOffsetToWorldOffset(Vector2 offset);

    float _scrollSpeed = 15;
    bool _lockZoomControl = false;
    /// Whether the next scene's camera starts at this one's zoom; a scene with a framing of its own keeps it.
    bool _handsOnZoom = true;
    Sequence<float> _zoomRatio;
    Sequence<float> _zoom;
    Sequence<Vector3> _offset;
    Sequence<Vector3> _angle;
    Sequence<CameraTarget> _target;
    Sequence<Vector2> _zoomRange; ///< The least zoom in x, the greatest in y.
    Sequence<Vector2> _screenOffset;
    Vector3 _lastTargetPosition;
    double _overZoomResetAt = 0;
    float _overZoomOffset = 0;
    float _pendingScroll = 0;
};

} // namespace Tarvish
