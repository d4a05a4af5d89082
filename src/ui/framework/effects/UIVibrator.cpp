#include "ui/framework/effects/UIVibrator.h"

#include "engine/base/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tarvish {
namespace {

constexpr float ShortestShake = 0.1f;
constexpr float ShortestSwing = 0.01f;

} // namespace

DEFINE_COMPONENT(UIVibrator, _amplitude, _duration, _period);

void UIVibrator::OnEnable() {
    _origin = GetNode()->LocalPosition();
    _duration = std::max(_duration, ShortestShake);
    _period = std::max(_period, ShortestSwing);
    _enabledAt = Time::Now();
}

void UIVibrator::OnUpdate() {
    const auto elapsed = static_cast<float>(Time::Now() - _enabledAt);
    if (elapsed > _duration) return SetEnabled(false);
    float swing = 0;
    const float progress = std::modf(elapsed / _period, &swing);
    const float direction = static_cast<int>(swing) % 2 == 0 ? 1 : -1;
    GetNode()->SetLocalPosition(*_origin + _amplitude * (direction * (1 - elapsed / _duration) * progress));
}

void UIVibrator::OnDisable() {
    // Also after a shake that was cut short, or the node would wander off from one to the next.
    if (const auto origin = std::exchange(_origin, {})) GetNode()->SetLocalPosition(*origin);
    SetEnabled(false);
}

} // namespace Tarvish
