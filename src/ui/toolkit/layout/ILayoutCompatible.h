// A widget that can adapt itself to a width or a height, such as a label that wraps.
#pragma once

#include "engine/math/Vector.h"

#include <optional>

namespace Tarvish {

class ILayoutCompatible {
public:
    virtual ~ILayoutCompatible() = default;
    /// Is told a width, a height, both or neither, and returns the size that it ends up with.
    virtual Vector2 UpdateLayout(std::optional<float> width, std::optional<float> height) = 0;
};

} // namespace Tarvish
