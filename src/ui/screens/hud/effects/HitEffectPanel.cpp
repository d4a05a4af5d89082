/*
 * Play records a start time and colour, and OnUpdate derives the alpha from the time elapsed, then
 * switches the node off at the end.
 */
#include "ui/screens/hud/effects/HitEffectPanel.h"

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(HitEffectPanel, _sprites);

void HitEffectPanel::Play(float duration, Color color) {
    GetNode()->SetActive(true);
    _beginTime = Time::Now();
    _duration = duration;
    _color = color;
    for (const auto& sprite : _sprites) sprite->SetColor(color);
}

void HitEffectPanel::OnUpdate() {
    const double now = Time::Now();
    // Tested before the division below, so a zero duration ends the flash instead of dividing by
    // zero.
    if (_duration <= 0 || now >= _beginTime + _duration) {
        GetNode()->SetActive(false);
        return;
    }
    const float progress = static_cast<float>((now - _beginTime) / _duration);
    for (const auto& sprite : _sprites) sprite->SetAlpha(_color.a * (1 - std::clamp(progress, 0.0f, 1.0f)));
}

} // namespace Tarvish
