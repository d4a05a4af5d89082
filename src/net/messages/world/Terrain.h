// The records of terrain chunks, their natural objects and the weather.
#pragma once

#include "core/maths/Point2.h"
#include "net/wire/BytePoint2.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// Reports the chunk at the centre of the loaded terrain.
struct SetChunk {
    BytePoint2 Chunk;
    RECORD(199, Chunk)
};

/// Asks for, or announces, the removal of the natural object on a tile.
struct DisappearEntityOnTile {
    std::string EntityId;
    Point2 Tile;
    RECORD(112, EntityId, Tile)
    SENT_BY_LOCAL_SERVER
};

/// The natural objects of a terrain chunk that came into range, six bytes each.
struct Chunk {
    BytePoint2 _Chunk;
    Bytes Garden;
    RECORD(200, _Chunk, Garden)
    SENT_BY_LOCAL_SERVER
};

/// Despite its name, the whole new garden of a chunk.
struct GardenDiff {
    BytePoint2 Chunk;
    Bytes _GardenDiff;
    RECORD(202, Chunk, _GardenDiff)
    SENT_BY_LOCAL_SERVER
};

struct AppearNatural {
    std::string EntityId;
    uint16_t EntityType = 0;
    bool IsAlive = false;
    Point2 Tile;
    RECORD(92, EntityId, EntityType, IsAlive, Tile)
};

/// The weather of the whole island.
struct Weather {
    std::string _Weather;
    float WeatherRatio = 0;
    RECORD(331, _Weather, WeatherRatio)
    SENT_BY_LOCAL_SERVER
};

} // namespace Tarvish::Messages
