/*
 * Evaluates a value that runs in straight lines between timed nodes. Reading, velocity and the
 * next change all rest on CurrentValueAndVelocity, which finds the segment around a time with
 * FirstAfter; When searches the segments the other way, from value to time. Bounds may be gauges
 * themselves and are evaluated at the same time as the value. The nodes have to ascend in time,
 * because nothing here sorts them.
 */
#include "core/values/Gauge.h"

#include "core/formatting/Format.h"
#include "core/session/Host.h"
#include "engine/base/MainThread.h"
#include "engine/base/Time.h"
#include "engine/math/Curve.h"
#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

namespace {

// Strictly later: at the exact time of a node, the segment that starts there already applies.
auto FirstAfter(std::span<const GaugeNode> nodes, double at) {
    return std::ranges::find_if(nodes, [at](const GaugeNode& node) { return node.Time > at; });
}

float ValueOf(const Gauge::Bound& bound, double at) {
    return bound.Changing ? bound.Changing->Get(at) : bound.Fixed;
}

} // namespace

// The bound shares one constant gauge among its copies, so copying a gauge does not copy the
// gauges that bound it.
Gauge::Bound::Bound(Gauge changing) : Changing(std::make_shared<const Gauge>(std::move(changing))) {}

bool Gauge::Bound::operator==(const Bound& other) const {
    // Two changing bounds are compared by content, not by pointer. Otherwise the pointers match
    // only when both are null, and the fixed numbers decide.
    return Changing && other.Changing ? *Changing == *other.Changing
                                      : Changing == other.Changing && Fixed == other.Fixed;
}

Gauge::Gauge(std::vector<GaugeNode> determination) : Gauge(0, 0, std::move(determination)) {}

Gauge::Gauge(Bound max, Bound min, std::vector<GaugeNode> determination)
    : _max(std::move(max)), _min(std::move(min)), _determination(std::move(determination)), _isNone(false) {}

Gauge Gauge::Constant(float max, float min, float value) {
    // One node is enough, since the value is held both before the first node and after the last.
    return Gauge(max, min, {{.Time = 0, .Value = value}});
}

double Gauge::CurrentTime() {
    // The local server writes its saves on another thread, and its clock is the device's.
    return MainThread::IsCurrent() ? Host::Current().ServerTime() : Time::Unix();
}

Gauge::Sample Gauge::CurrentValueAndVelocity(std::span<const GaugeNode> nodes, double at) {
    if (nodes.empty()) return {};
    const auto next = FirstAfter(nodes, at);
    // Outside the nodes the nearest value holds and the velocity stays 0.
    if (next == nodes.end()) return {.Value = nodes.back().Value};
    if (next == nodes.begin()) return {.Value = next->Value};

    const GaugeNode& previous = next[-1];
    // The duration is above 0, because the previous node is not later than `at` and the next one
    // is. From (0, 0) to (10, 5), time 4 gives the value 2 and the velocity 0.5.
    const double duration = next->Time - previous.Time;
    const float change = next->Value - previous.Value;
    return {.Value = previous.Value + change * static_cast<float>((at - previous.Time) / duration),
            .Velocity = change / static_cast<float>(duration)};
}

float Gauge::Get(double at) const {
    return CurrentValueAndVelocity(_determination, at).Value;
}

float Gauge::Velocity(double at) const {
    return CurrentValueAndVelocity(_determination, at).Velocity;
}

float Gauge::Max(double at) const {
    return ValueOf(_max, at);
}

float Gauge::Min(double at) const {
    return ValueOf(_min, at);
}

float Gauge::Ratio(double at) const {
    const float max = Max(at);
    const float min = Min(at);
    return max == 0 || max == min ? 0 : (Get(at) - min) / (max - min);
}

float Gauge::RealMax() const {
    return _max.Changing ? _max.Changing->RealMax() : _max.Fixed;
}

float Gauge::RealMin() const {
    return _min.Changing ? _min.Changing->RealMin() : _min.Fixed;
}

float Gauge::Goal() const {
    return _determination.empty() ? 0 : _determination.back().Value;
}

double Gauge::When(float value, std::optional<double> after) const {
    return When(_determination, value, after);
}

double Gauge::When(std::span<const GaugeNode> nodes, float value, std::optional<double> after) {
    if (nodes.empty()) return 0;
    const auto isLateEnough = [&](double time) { return !after || time > *after; };
    if (Approximately(nodes.front().Value, value) && isLateEnough(nodes.front().Time)) return nodes.front().Time;

    for (std::size_t index = 1; index < nodes.size(); ++index) {
        const GaugeNode& from = nodes[index - 1];
        const GaugeNode& to = nodes[index];
        // The start of a segment is left out and its end included, so a value met at a shared node
        // is found once. A level segment never passes, which keeps the division below from
        // dividing by 0.
        const bool passes = (value > from.Value && value <= to.Value) || (value < from.Value && value >= to.Value);
        if (!passes) continue;
        const double time = from.Time + (to.Time - from.Time) * ((value - from.Value) / (to.Value - from.Value));
        // A crossing that is too early does not end the search: the gauge may come back to the
        // value in a later segment.
        if (isLateEnough(time)) return time;
    }
    return 0;
}

std::optional<double> Gauge::GetNextChangedAt(std::span<const GaugeNode> nodes, double at, int term) {
    const auto next = FirstAfter(nodes, at);
    if (next == nodes.end()) return std::nullopt;
    const auto [value, velocity] = CurrentValueAndVelocity(nodes, at);
    if (velocity == 0) return next->Time;

    // Rising through 2.4 at 0.5 per second with a term of 1, the target is 3, reached in 1.2
    // seconds. Falling from 4.5, it is 4 for a term of 1 and 3 for a term of 2.
    const float target = std::trunc(value) + static_cast<float>(velocity > 0 ? term : 1 - term);
    // The current slope holds only up to the next node, so the prediction must not go beyond it.
    return std::min(next->Time, at + (target - value) / velocity);
}

std::string Gauge::ToString(Type type) const {
    const double now = CurrentTime();
    const float value = Get(now);
    const float rounded = type == Type::Ceil    ? std::ceil(value)
                          : type == Type::Floor ? std::floor(value)
                                                : std::nearbyint(value);
    // Without a real range between the bounds, only the number itself is shown.
    if (!(Min(now) < Max(now))) return Strings::Format("{0:0}", rounded);
    return Strings::Format(MaxGauge() ? "{0:0}/{1:0}/{2}" : "{0:0}/{1:0}", rounded, Max(now), RealMax());
}

Curve Gauge::ToAnimationCurve() const {
    const double now = CurrentTime();
    std::vector<Curve::Key> keys;
    for (const GaugeNode& node : _determination) {
        // The subtraction comes before the narrowing: a present-day Unix time held as a float
        // would move in steps of 128 seconds. Nodes already past get negative times.
        Curve::Key key{.Time = static_cast<float>(node.Time - now), .Value = node.Value};
        if (!keys.empty()) {
            key.InSlope = keys.back().OutSlope = std::atan2(key.Value - keys.back().Value, key.Time - keys.back().Time);
        }
        keys.push_back(key);
    }
    return {std::move(keys)};
}

} // namespace Tarvish
