// Whether a player is online, and if not, since when.
#pragma once

#include "engine/reflect/Fields.h"

#include <optional>
#include <string>

namespace Tarvish {

struct PlayerConnected {
    /// In server seconds.
    std::optional<double> DisconnectedAt;
    bool Online = false;

    SNAKE_FIELDS(DisconnectedAt, Online)

    /// Online first, then no time before the earliest time of leaving.
    int CompareTo(const PlayerConnected& other) const;
    /// Empty when neither is known.
    std::string GetConnectedString() const;
};

} // namespace Tarvish
