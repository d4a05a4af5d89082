/*
 * Answers questions about one gauge and its two thresholds, with fixed results while there is no
 * gauge, so that callers can ask before SetGauge has supplied one.
 */
#include "logic/status/Fatigue.h"

#include "logic/status/StatusEffectSystem.h"

#include <algorithm>

namespace Tarvish::Logic {

namespace {

constexpr std::string_view DangerEffect = "fatigue_danger";

} // namespace

// Danger is settled first because a missing warning falls back to it: with maximum 100 and both at
// -1, both become 100.
void Fatigue::SetGauge(const Gauge& gauge, int warning, int danger) {
    _gauge = gauge;
    Danger = danger >= 0 ? static_cast<float>(danger) : (gauge.IsNone() ? 0 : gauge.RealMax());
    Warning = warning >= 0 ? static_cast<float>(warning) : Danger;
}

float Fatigue::Velocity() const {
    return HasGauge() ? _gauge.Velocity() : 0;
}

float Fatigue::Max() const {
    return HasGauge() ? _gauge.RealMax() : 0;
}

float Fatigue::Get() const {
    return HasGauge() ? std::clamp(_gauge.Get(), 0.0f, std::max(0.0f, Max())) : 0;
}

float Fatigue::GetRatio(float value) const {
    const float max = Max();
    return HasGauge() && max > 0 ? value / max : 1;
}

float Fatigue::Remain(float value) const {
    return (value - Get()) / Velocity();
}

// Danger includes its threshold, Warning starts just above its own. Between the two, the
// DangerEffect status effect raises the state to Danger.
Fatigue::State Fatigue::GetState() const {
    if (!HasGauge()) return State::Normal;
    const float value = _gauge.Get();
    if (value >= Danger) return State::Danger;
    if (value > Warning) {
        const bool danger = StatusEffectSystem::HasInstance() &&
                            StatusEffectSystem::Instance()->GetStatusEffect(DangerEffect) != nullptr;
        return danger ? State::Danger : State::Warning;
    }
    return State::Normal;
}

} // namespace Tarvish::Logic
