// The records of mounting animals, vehicles and air balloons.
#pragma once

#include "core/maths/Point2.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// Mounts the animal that the player interacts with.
struct Mount {
    RECORD(802)
};

struct MountAirBalloon {
    std::optional<bool> WithVoucher;
    RECORD(123987, WithVoucher)
};

/// Boards the vehicle structure.
struct MountVehicle {
    std::string EntityId;
    Point2 Tile;
    RECORD(327918, EntityId, Tile)
};

struct Unmount {
    RECORD(803)
};

/// Asks to leave the air balloon; sent by the server, it orders the same.
struct UnmountAirBalloon {
    RECORD(135867)
};

struct UnmountVehicle {
    std::string EntityId;
    Point2 Tile;
    RECORD(192834, EntityId, Tile)
};

} // namespace Tarvish::Messages
