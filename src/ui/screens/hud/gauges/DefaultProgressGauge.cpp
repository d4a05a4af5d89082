/*
 * Widens a bar with the progress, then ends in two stages: the bar gives way to the finish effect,
 * and after that the whole widget fades.
 */
#include "ui/screens/hud/gauges/DefaultProgressGauge.h"

#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(DefaultProgressGauge, _background, _gaugeBar, _finishEffect, _glitterTime, _hideTime);

void DefaultProgressGauge::InitGauge() {
    // The background's width is the bar's full length; without a background the bar stays at 0.
    _width = _background ? _background->Width() : 0;
    if (_gaugeBar) _gaugeBar->SetAlpha(1);
    if (_background) _background->SetAlpha(1);
    if (_finishEffect) _finishEffect->SetAlpha(0);
}

void DefaultProgressGauge::DrawGauge(float ratio) {
    // The bar never draws outside its background, however late the timer is stopped.
    if (_gaugeBar) _gaugeBar->SetWidth(static_cast<int>(_width * std::clamp(ratio, 0.0f, 1.0f)));
}

bool DefaultProgressGauge::EndedGauge(float time) {
    if (time < _glitterTime) {
        if (_gaugeBar) _gaugeBar->SetAlpha(1 - time / _glitterTime);
        if (_finishEffect) _finishEffect->SetAlpha(time / _glitterTime);
        return false;
    }
    // With both times at 0.3, a time of 0.45 is halfway through this fade, so alpha is about 0.5.
    if (time - _glitterTime < _hideTime) {
        Widget()->SetAlpha(std::clamp(1 - (time - _glitterTime) / _hideTime, 0.0f, 1.0f));
        return false;
    }
    return true;
}

} // namespace Tarvish
