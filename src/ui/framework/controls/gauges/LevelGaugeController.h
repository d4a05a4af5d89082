// One step of a level track: a stretch of upright gauge and a check mark, in four looks.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class UISprite;

class LevelGaugeController : public Component {
    COMPONENT(LevelGaugeController, Component)

public:
    void SetAccepted() { Show(Look::Accepted); }
    /// The step whose reward is next to be taken.
    void SetFirstAcceptable() { Show(Look::FirstAcceptable); }
    void SetAcceptable() { Show(Look::Acceptable); }
    void SetNonAcceptable() { Show(Look::NonAcceptable); }
    /// 0 hides the gauge.
    void SetGaugeHeight(float height);

private:
    enum class Look { Accepted, FirstAcceptable, Acceptable, NonAcceptable };

    void Show(Look look);

    Link<UISprite> _checkBorder;
    Link<UISprite> _checkInner;
    Link<UISprite> _gaugeBg;
    Link<UISprite> _gaugeUpper;
    /// Its tweens play from their beginning whenever it is shown.
    Link<Node> _acceptableEffect;
};

} // namespace Tarvish
