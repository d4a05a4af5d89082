/*
 * Advances a timer while enabled and has the subclass draw the frame for it on each fill. A cycle
 * is Duration followed by Delay, after which it wraps or stops.
 */
#include "ui/framework/effects/highlights/EffectWidget.h"

#include "engine/base/Time.h"
#include "engine/math/Scalar.h"

namespace Tarvish {

DEFINE_COMPONENT(EffectWidget, IsLoop, Duration, Delay);

void EffectWidget::Play(float ratio) {
    _timer = Duration * ratio;
    MarkAsChanged();
    SetEnabled(true);
}

void EffectWidget::OnUpdate() {
    MarkAsChanged();
    _timer += Time::Delta();
    if (_timer <= Duration + Delay) return;
    if (IsLoop)
        _timer = Repeat(_timer, Duration + Delay);
    else
        Stop();
}

void EffectWidget::OnFill(UIGeometry::Arguments& arguments) {
    const int offset = arguments.VertexCount();
    // The clamp holds the last frame during Delay; a Duration of 0 shows only that frame.
    Sample(Duration > 0 ? Clamp01(_timer / Duration) : 1, arguments);
    FinishFill(offset, arguments);
}

} // namespace Tarvish
