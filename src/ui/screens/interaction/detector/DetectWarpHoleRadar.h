// The radar's sweep and its pulsing rings: a spinner that turns again and again, counting its turns, so that the
// scanner can reveal one result a turn.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {

class TweenAlpha;
class TweenRotation;
class TweenScale;
class UIWidget;

class DetectWarpHoleRadar : public Component {
    COMPONENT(DetectWarpHoleRadar, Component)

public:
    struct Circles {
        Ref<UIWidget> Widget;
        Ref<TweenScale> TweenScale;
        Ref<TweenAlpha> TweenAlpha;
        FIELDS(Widget, TweenScale, TweenAlpha)
    };

    void Init();
    void BeginSpinning();
    void FinishSpinning();
    /// The sweep's bearing on screen, clockwise turns lowering it, in [0, 360).
    float CurrentAngle() const;
    int CurrentSpinCount() const { return _currentSpinCount; }

private:
    void OnTurned();

    Link<Node> _spinner;
    Link<TweenRotation> _tweenRotationForSpinner;
    std::vector<Circles> _circles;
    int _currentSpinCount = 0;
};

} // namespace Tarvish
