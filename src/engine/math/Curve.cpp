/*
 * Builds curves from shorthand names, constants or key lists, and evaluates them as cubic Hermite
 * segments. Parsing settles every slope, so Evaluate needs only the two keys around the time.
 */
#include "engine/math/Curve.h"

#include "engine/base/Strings.h"
#include "engine/reflect/FieldText.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tarvish {
namespace {

float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
    // Keys at the same time have no slope between them; 0 avoids the division.
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
}

std::vector<Curve::Key> ParseKeys(std::string_view text) {
    constexpr float Straight = std::numeric_limits<float>::quiet_NaN();
    std::vector<Curve::Key> keys;
    for (const auto key : Words(text, ",;")) {
        auto numbers = Reflect::ParseFloats(key, 2, 4);
        // Two numbers leave both slopes marked as Straight, a third serves as both slopes, and
        // four stay as they are.
        numbers.resize(4, numbers.size() > 2 ? numbers[2] : Straight);
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    if (!std::ranges::is_sorted(keys, {}, &Curve::Key::Time))
        throw std::invalid_argument("the keys of a curve must be in order of time");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!std::isnan(keys[i].InSlope)) continue;
        // For "0 0, 0.3 1, 1 0" the middle key gets 1 / 0.3 going in and -1 / 0.7 going out.
        keys[i].InSlope = i > 0 ? SlopeBetween(keys[i - 1], keys[i]) : 0;
        keys[i].OutSlope = i + 1 < keys.size() ? SlopeBetween(keys[i], keys[i + 1]) : 0;
    }
    return keys;
}

} // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = SlopeBetween({startTime, startValue}, {endTime, endValue});
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

Curve Curve::FromText(std::string_view text) {
    if (text == "linear") return Linear();
    // These slopes make the cubic exactly t * t, so half the time gives 0.25.
    if (text == "ease-in") return {{{0, 0, 0, 0}, {1, 1, 2, 2}}};
    if (text == "ease-out") return {{{0, 0, 2, 2}, {1, 1, 0, 0}}};
    if (text == "ease-in-out") return EaseInOut();
    if (const auto constant = ParseNumber<float>(text)) return {{{0, *constant}}};
    return {ParseKeys(text)};
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    // The first key strictly later than the time, so the span below is never zero, even where keys
    // share a time.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) return next->Value;
    const Key& from = *std::prev(next);
    // An infinite slope on either side makes a step: the value holds until the next key.
    if (next == Keys.end() || std::isinf(from.OutSlope) || std::isinf(next->InSlope)) return from.Value;

    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rest = 1 - t;
    // The first part eases between the values with level ends; the second bends it to the slopes
    // and vanishes at both keys.
    return from.Value + (next->Value - from.Value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.OutSlope * rest - next->InSlope * t);
}

} // namespace Tarvish
