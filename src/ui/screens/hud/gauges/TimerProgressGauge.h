// A gauge that counts down: a fill and a hand that sweep once, the time left in words, and a pulse in the last
// seconds. Structures' timers, farm growth and waits show it; the crater and estate kinds only look different.
#pragma once

#include "ui/screens/hud/gauges/ProgressGauge.h"

#include <string>

namespace Tarvish {

class UILabel;
class UISprite;

class TimerProgressGauge : public ProgressGauge {
    COMPONENT(TimerProgressGauge, ProgressGauge)

public:
    /// Below so many whole seconds left the gauge pulses.
    int AlertTime = 10;

protected:
    virtual std::string GetLabelText(double remainSeconds);

    void InitGauge() override;
    void DrawGauge(float ratio) override;
    bool EndedGauge(float time) override;

private:
    static constexpr float FadeOutSeconds = 0.5f;

    Ref<UISprite> _upperSprite;
    Ref<Node> _tickArrow;
    Ref<UILabel> _timeLabel;
    int _prevRemainTick = -1;
};

/// A structure's timer of the crater kind, which says when it closes.
class CraterProgressGauge : public TimerProgressGauge {
    COMPONENT(CraterProgressGauge, TimerProgressGauge)

protected:
    std::string GetLabelText(double remainSeconds) override;
};

/// An estate's update, whose template looks different.
class UnknownSinceProgressGauge : public TimerProgressGauge {
    COMPONENT(UnknownSinceProgressGauge, TimerProgressGauge)
};

} // namespace Tarvish
