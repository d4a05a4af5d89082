// The three dye colours of a model.
#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/Fields.h"

namespace Tarvish {

/// By default all three are gray, which dyes nothing.
struct ThreeColor {
    Color C1 = Colors::Gray;
    Color C2 = Colors::Gray;
    Color C3 = Colors::Gray;

    FIELDS(C1, C2, C3)
    bool operator==(const ThreeColor&) const = default;

    /// The dye of a channel, counted round by three: 3 is the first again and 4 the second, while every channel whose
    /// remainder is neither 0 nor 1, the negative ones among them, is the third.
    Color& operator[](int channel) { return channel % 3 == 0 ? C1 : channel % 3 == 1 ? C2 : C3; }
    const Color& operator[](int channel) const { return const_cast<ThreeColor&>(*this)[channel]; }
};

} // namespace Tarvish
