/*
 * Parses keys of time and colour, then blends between the two keys around a given time. Evaluate
 * relies on the keys being in order of time.
 */
#include "engine/math/ColorRamp.h"

#include "engine/base/Strings.h"
#include "engine/math/Scalar.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvish {

ColorRamp ColorRamp::FromText(std::string_view text) {
    ColorRamp ramp;
    for (const std::string_view key : Words(text, ",")) {
        // Exactly two words, so a colour given as several numbers does not fit here.
        const auto words = Words(key);
        const auto time = words.size() == 2 ? ParseNumber<float>(words[0]) : std::nullopt;
        if (!time) throw std::invalid_argument(Concat("\"", key, "\" is not a time and a colour"));
        const auto alpha = ParseNumber<float>(words[1]);
        ramp.Keys.push_back({*time, alpha ? Colors::White.WithAlpha(*alpha) : Color::FromText(words[1])});
    }
    return ramp;
}

Color ColorRamp::Evaluate(float time) const {
    if (Keys.empty()) return Colors::White;
    // Strictly later, so of two keys at the same time the second counts from that moment on, which
    // makes a hard step.
    const auto next = std::ranges::find_if(Keys, [&](const Key& key) { return key.Time > time; });
    if (next == Keys.begin()) return next->Value;
    const Key& previous = *(next - 1);
    if (next == Keys.end()) return previous.Value;
    return Lerp(previous.Value, next->Value, InverseLerp(previous.Time, next->Time, time));
}

} // namespace Tarvish
