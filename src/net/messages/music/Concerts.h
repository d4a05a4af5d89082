// The records of concerts at a bandstand.
#pragma once

#include "core/maths/Point2.h"
#include "net/messages/structures/PropKey.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct Band {
    std::optional<std::string> Musician;
    std::optional<std::string> MusicName;
    std::optional<std::string> Timbre;
    RECORD(63459084, Musician, MusicName, Timbre)
};

// ---- Requests ----

struct FinishConcert {
    std::string EntityId;
    Point2 Tile;
    RECORD(63459101, EntityId, Tile)
};

/// Puts a score from one of the player's music slots at a position of a concert structure's play list.
struct SetConcertMusic {
    std::string EntityId;
    Point2 Tile;
    int Order = 0;
    std::optional<int> Slot;
    std::optional<std::string> MusicName;
    RECORD(63459080, EntityId, Tile, Order, Slot, MusicName)
};

/// Opens a concert at a bandstand.
struct HostConcert {
    std::string EntityId;
    Point2 Tile;
    RECORD(63459079, EntityId, Tile)
};

/// Starts the concert at a bandstand.
struct PlayConcert {
    std::string EntityId;
    Point2 Tile;
    RECORD(63459081, EntityId, Tile)
};

/// Registers for a concert at an entity, and unregisters with the same record.
struct RegisterConcert {
    std::string EntityId;
    Point2 Tile;
    std::optional<int> Order;
    std::optional<std::string> InstrumentItemId;
    RECORD(63459082, EntityId, Tile, Order, InstrumentItemId)
};

/// Puts a shared score at a position of a concert structure's play list.
struct SetSharedConcertMusic {
    std::string EntityId;
    Point2 Tile;
    int Order = 0;
    std::string SharedSheetId;
    std::optional<std::string> MusicName;
    RECORD(63459180, EntityId, Tile, Order, SharedSheetId, MusicName)
};

// ---- Answers and notices ----

struct Bandstand {
    Messages::PropKey PropKey;
    std::optional<std::string> Host;
    std::optional<double> ExpiresAt;
    OrderedMap<int, Band> Bands;
    RECORD(63459083, PropKey, Host, ExpiresAt, Bands)
};

} // namespace Tarvish::Messages
