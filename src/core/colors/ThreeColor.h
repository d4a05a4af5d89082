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
};

} // namespace Tarvish
