// The local server's own table of what grows from each seed. It is read on first use.
#pragma once

#include "engine/reflect/Fields.h"

#include <string>
#include <vector>

namespace Tarvish::Offline {

struct Crop {
    std::vector<std::string> GrownLooks;
    SNAKE_FIELDS(GrownLooks)
};

namespace CropYaml {

/// Null for an item that is no seed.
const Crop* Get(const std::string& prototypeId);

} // namespace CropYaml
} // namespace Tarvish::Offline
