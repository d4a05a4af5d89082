/*
 * Draws the countdown on each DrawGauge call from the base class's run, then fades the gauge out.
 * Fill and hand follow the ratio, while the words and the pulse follow RemainTime; the label is
 * rewritten only when the whole second changes.
 */
#include "ui/screens/hud/gauges/TimerProgressGauge.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>
#include <numbers>

namespace Tarvish {

DEFINE_COMPONENT(TimerProgressGauge, AlertTime, _upperSprite, _tickArrow, _timeLabel);
DEFINE_COMPONENT(CraterProgressGauge);
DEFINE_COMPONENT(UnknownSinceProgressGauge);

std::string TimerProgressGauge::GetLabelText(double remainSeconds) {
    return TimedeltaFormatter::Format(remainSeconds, 2, "sec");
}

void TimerProgressGauge::InitGauge() {
    if (_upperSprite) _upperSprite->SetFillAmount(1);
    if (_tickArrow) _tickArrow->SetLocalRotation(Quaternion(1, 0, 0, 0));
    _prevRemainTick = -1;
}

void TimerProgressGauge::DrawGauge(float ratio) {
    const float remain = RemainTime();
    // Rounding up keeps 0 off the label until time is out: 6.2 seconds left reads as 7.
    const int tick = static_cast<int>(std::ceil(remain));
    if (tick != _prevRemainTick) {
        if (_timeLabel) _timeLabel->SetText(GetLabelText(tick));
        _prevRemainTick = tick;
    }
    if (_upperSprite) _upperSprite->SetFillAmount(1 - ratio);
    if (_tickArrow) _tickArrow->SetLocalRotation(glm::angleAxis(glm::radians(-360 * ratio), Vector3(0, 0, 1)));
    // Swings between 0.5 and 1 once a second. With AlertTime 10 it sets in at 9 seconds left,
    // where the cosine is 1, so there is no jump; at 8.5 it is down to 0.5.
    const float pulse = 0.75f + 0.25f * std::cos(2 * std::numbers::pi_v<float> * (AlertTime - remain));
    Widget()->SetAlpha(tick < AlertTime ? pulse : 1);
}

bool TimerProgressGauge::EndedGauge(float time) {
    if (time >= FadeOutSeconds) return true;
    Widget()->SetAlpha(1 - time / FadeOutSeconds);
    return false;
}

std::string CraterProgressGauge::GetLabelText(double remainSeconds) {
    return L10N::T::_("{0} 후 닫힘", TimerProgressGauge::GetLabelText(remainSeconds));
}

} // namespace Tarvish
