// What the codec throws when bytes are not a valid record or a record has no valid bytes.
#pragma once

#include <stdexcept>

namespace Tarvish::Network {

struct WireError : std::runtime_error {
    using runtime_error::runtime_error;
};

} // namespace Tarvish::Network
