// The cross-fade between the pages of the sea-route chart.
#pragma once

#include "engine/scene/Node.h"
#include "ui/framework/effects/AnimationWidget.h"

namespace Tarvish::ChartFade {

/// Fades the page in after the delay; a duration of 0 shows it at once.
inline void In(AnimationWidget& page, float duration, float delay) {
    page.GetNode()->SetActive(true);
    page.SetDelay(delay);
    page.SetDuration(duration);
    page.SetAlpha(1, duration > 0);
}

inline void Out(AnimationWidget& page, float duration) {
    page.SetDelay(0);
    page.SetDuration(duration);
    page.SetAlpha(0, duration > 0);
}

} // namespace Tarvish::ChartFade
