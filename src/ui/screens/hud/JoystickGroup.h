// The on-screen stick. It appears under the finger, or sits in its corner while the rest of the screen is for drawing.
#pragma once

#include "engine/math/Rect.h"
#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class JoystickGroup : public UIBase {
    COMPONENT(JoystickGroup, UIBase)
public:
    // The input system drives it, with screen points.
    void Press(Vector2 screenPoint);
    /// False when this frame gives no movement.
    bool Drag(Vector2 screenPoint);
    void Release();
    Rect GetFixedModeContainerRect() const;

    /// The knob's offset from the centre.
    Vector2 Position;
    bool Pressed = false;
    /// The knob has moved far enough for the touch to be the stick's.
    bool IsKnobVisible = false;

private:
    void OnStart() override;
    void SetFixedMode(bool fixed);
    void MoveBase(Vector2 center);
    void FollowFinger(Vector2 offset);
    void ResetJoystick();
    Routine FadeOutJoystick();
    void Fade(float alpha, float seconds);
    Vector2 AlongKnobAxes(Vector2 offset) const;

    /// The knob, a child of the base.
    Link<Node> _target;
    Link<UIWidget> _base;
    Link<UIWidget> _fixedModeContainer;
    /// Stretches or squeezes the finger's offset along the knob's own axes.
    Vector3 _scale{1, 1, 1};
    float _radius = 40;
    float _deadZone = 2;
    float _visibleMagnitude = 1;
    /// Reports the offset in radii rather than in interface units.
    bool _normalize = false;
    /// The base follows a finger from this far out until it is back within the end radius; zero for never.
    float _followBeginRadius = 80;
    float _followEndRadius = 80;
    /// In interface units a second.
    float _followSpeed = 180;
    float _fadeOutAlpha = 0.2f;
    float _fadeOutDelay = 1;

    Vector2 _userInitTouchPos;
    bool _followBegin = false;
    bool _fixedMode = false;
    RoutineHandle _fadeOut;
};

} // namespace Tarvish
