// A colour over time, blended evenly between keys.
#pragma once

#include "engine/math/Color.h"

#include <string_view>
#include <vector>

namespace Tarvish {

struct ColorRamp {
    struct Key {
        float Time = 0;
        Color Value;
    };
    /// In order of time.
    std::vector<Key> Keys;

    /// Keys such as "0 #ffffff00, 0.2 #ffcc88, 1 #ff000000". A bare number for a colour is white with that alpha.
    static ColorRamp FromText(std::string_view text);

    /// White for a ramp without keys.
    Color Evaluate(float time) const;
};

} // namespace Tarvish
