// One who takes part in a running warp rush, and where the server last saw them.
#pragma once

#include "core/maths/Point2.h"

#include <string>

namespace Tarvish::Logic::WarpRush {

struct Member {
    std::string EntityId;
    Point2 Tile;
    /// Server seconds after which a member the server no longer reports counts as gone.
    double ExpiresAt = 0;

    /// Never for the local player.
    bool IsOffline() const;
};

} // namespace Tarvish::Logic::WarpRush
