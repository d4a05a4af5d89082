/*
 * Draws two progress gauges through the hooks of ProgressGauge: one fades in and out around a
 * shrinking shade, the other fills up and vanishes at once.
 */
#include "ui/screens/hud/gauges/ActionProgressGauge.h"

#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ActionProgressGauge, _upperSprite, _iconSprite, _fadeTime);
DEFINE_COMPONENT(GatheringProgressGauge, _gaugeSprite);

namespace {

float Fraction(float time, float span) {
    // A span of zero or less counts as complete, so a fade time of 0 shows or hides the gauge at
    // once.
    return span > 0 ? std::clamp(time / span, 0.0f, 1.0f) : 1;
}

} // namespace

void ActionProgressGauge::Set(std::string_view sprite) {
    if (_iconSprite) _iconSprite->SetSpriteName(sprite);
}

void ActionProgressGauge::InitGauge() {
    Widget()->SetAlpha(0);
    _enableTime = Logic::Timer::Timer::Now();
}

void ActionProgressGauge::DrawGauge(float ratio) {
    Widget()->SetAlpha(Fraction(Logic::Timer::Timer::Now() - _enableTime, _fadeTime));
    // The shade is what remains: a ratio of 0.25 leaves 0.75 of it.
    if (_upperSprite) _upperSprite->SetFillAmount(std::clamp(1 - ratio, 0.0f, 1.0f));
}

bool ActionProgressGauge::EndedGauge(float time) {
    const float faded = Fraction(time, _fadeTime);
    Widget()->SetAlpha(1 - faded);
    // True tells that the fade is over.
    return faded >= 1;
}

void GatheringProgressGauge::OnEnable() {
    ProgressGauge::OnEnable();
    Widget()->SetAlpha(0);
}

void GatheringProgressGauge::InitGauge() {
    SetTarget(nullptr);
    if (_gaugeSprite) _gaugeSprite->SetFillAmount(0);
}

void GatheringProgressGauge::DrawGauge(float ratio) {
    if (_gaugeSprite) _gaugeSprite->SetFillAmount(std::clamp(ratio, 0.0f, 1.0f));
}

bool GatheringProgressGauge::EndedGauge(float) {
    Widget()->SetAlpha(0);
    return true;
}

} // namespace Tarvish
