// The records of movement.
#pragma once

#include "core/maths/Point2.h"
#include "core/maths/WorldPosition.h"
#include "core/shared/Teleport.h"
#include "engine/math/Vector.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// One sample of a path. The position loses its fraction on the wire.
struct Location {
    WorldPosition Position;
    float Yaw = 0;
    double Time = 0;
    uint8_t Floor = 0;
    float Height = 0;
    NESTED_RECORD(Position, Yaw, Time, Floor, Height)
};

/// One motion and the timed places that are passed while it plays.
struct Movement {
    std::string MotionName;
    uint8_t MotionOption = 0;
    float PlaybackRate = 0;
    float RotSpeed = 0;
    std::vector<Location> Path;
    NESTED_RECORD(MotionName, MotionOption, PlaybackRate, RotSpeed, Path)
};

// ---- Requests ----

/// The player jumped with enough stamina for a dash.
struct Dashed {
    RECORD(2491)
};

/// The player starts to move after standing still.
struct Depart {
    RECORD(2448)
};

/// The movements of one entity, in both directions.
struct Move {
    std::string EntityId;
    std::vector<Movement> Movements;
    RECORD(4, EntityId, Movements)
    SENT_BY_LOCAL_SERVER
};

// ---- Answers and notices ----

struct SetBaseMoveSpeed {
    std::string EntityId;
    int NormalSpeed = 0;
    int BattleSpeed = 0;
    RECORD(8749871, EntityId, NormalSpeed, BattleSpeed)
};

struct Teleported {
    Point2 Tile;
    Shared::Teleport::TeleportType Type{};
    RECORD(2037, Tile, Type)
    SENT_BY_LOCAL_SERVER
};

// ---- Part of the protocol, but not used by this client ----

struct MoveCommandBase {
    Vector2 Position{};
    Vector2 Direction{};
    uint64_t Time = 0;
    NESTED_RECORD(Position, Direction, Time)
};

} // namespace Tarvish::Messages
