// A value over time: cubic segments between keys, held level before the first key and after the last.
#pragma once

#include <string_view>
#include <vector>

namespace Tarvish {

struct Curve {
    struct Key {
        float Time = 0, Value = 0, InSlope = 0, OutSlope = 0;
        bool operator==(const Key&) const = default;
    };
    /// In order of time.
    std::vector<Key> Keys;

    static Curve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    /// "linear", "ease-in", "ease-out", "ease-in-out", a constant, or keys such as "0 0, 0.3 1, 1 0". A key is a time
    /// and a value, joined to its neighbours by straight lines unless one slope, or an in and an out slope, follow.
    static Curve FromText(std::string_view text);

    /// Zero for a curve without keys.
    float Evaluate(float time) const;
    float EndTime() const { return Keys.empty() ? 0 : Keys.back().Time; }
    bool operator==(const Curve&) const = default;
};

} // namespace Tarvish
