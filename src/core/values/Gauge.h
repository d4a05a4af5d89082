// A number that changes with server time on its own: straight lines between (time, value) nodes, with a maximum and
// a minimum that are each fixed or another gauge. Immutable and cheap to copy. Every time left out means now.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tarvish {

struct Curve;

struct GaugeNode {
    double Time = 0;
    float Value = 0;

    bool operator==(const GaugeNode&) const = default;
};

class Gauge {
public:
    /// How `ToString` rounds.
    enum class Type { Round, Floor, Ceil };

    /// A maximum or a minimum: a number or a gauge.
    struct Bound {
        Bound(float fixed = 0) : Fixed(fixed) {}
        Bound(Gauge changing);

        float Fixed = 0;
        std::shared_ptr<const Gauge> Changing;

        bool operator==(const Bound& other) const;
    };

    struct Sample {
        float Value = 0;
        /// Change per second.
        float Velocity = 0;
    };

    /// No gauge: it reads as 0 throughout, but is sent and saved as absent.
    Gauge() = default;
    /// The nodes must ascend in time.
    explicit Gauge(std::vector<GaugeNode> determination);
    Gauge(Bound max, Bound min, std::vector<GaugeNode> determination);

    /// A gauge that stays at `value`.
    static Gauge Constant(float max, float min, float value);

    static double CurrentTime();
    static Sample CurrentValueAndVelocity(std::span<const GaugeNode> nodes, double at);

    bool IsNone() const { return _isNone; }
    const Bound& MaxBound() const { return _max; }
    const Bound& MinBound() const { return _min; }
    const std::vector<GaugeNode>& Determination() const { return _determination; }
    /// Null for a fixed bound.
    const Gauge* MaxGauge() const { return _max.Changing.get(); }
    const Gauge* MinGauge() const { return _min.Changing.get(); }

    /// Never clamped to the bounds.
    float Get(double at = CurrentTime()) const;
    float Velocity(double at = CurrentTime()) const;
    float Max(double at = CurrentTime()) const;
    float Min(double at = CurrentTime()) const;
    /// 0 at the minimum and 1 at the maximum, not clamped; 0 when the maximum is 0 or equals the minimum.
    float Ratio(double at = CurrentTime()) const;

    /// The fixed bound at the end of the chain of bound gauges.
    float RealMax() const;
    float RealMin() const;
    /// Where the value ends up; 0 without nodes.
    float Goal() const;

    /// The first time (later than `after`, when given) at which the gauge reaches `value`; 0 for never.
    double When(float value, std::optional<double> after = {}) const;
    static double When(std::span<const GaugeNode> nodes, float value, std::optional<double> after = {});

    /// When the whole-number part has next moved `term` steps, or the slope changes; none once the gauge rests.
    static std::optional<double> GetNextChangedAt(std::span<const GaugeNode> nodes, double at, int term = 1);

    /// "7", "7/10" or, with a changing maximum, "7/10/12.5".
    std::string ToString(Type type = Type::Floor) const;

    /// The value over seconds from now.
    Curve ToAnimationCurve() const;

    bool operator==(const Gauge&) const = default;

private:
    Bound _max;
    Bound _min;
    std::vector<GaugeNode> _determination;
    bool _isNone = true;
};

} // namespace Tarvish
