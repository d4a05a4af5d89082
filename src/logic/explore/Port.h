// A harbour that a sea route starts from.
#pragma once

#include "core/maths/Point2.h"

#include <memory>
#include <string>

namespace Tarvish {

class Region;

struct Port {
    std::string Id;
    std::string Name;
    Point2 Tile;
    std::shared_ptr<const Tarvish::Region> Region;
};

} // namespace Tarvish
