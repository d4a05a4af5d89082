// The records of the developer tools.
#pragma once

#include "core/maths/Point2.h"
#include "net/messages/items/Items.h"
#include "net/messages/players/Entities.h"
#include "net/messages/structures/Artifacts.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

// ---- Requests ----

/// One line of a developer command.
struct Cheat {
    std::string _Cheat;
    RECORD(201, _Cheat)
};

/// Answered by CheatFlags.
struct GetCheatFlags {
    RECORD(2088)
};

/// Answered by DumpedPersonalIsland.
struct RequestDumpedPersonalIsland {
    std::string PlayerEntityId;
    RECORD(381922, PlayerEntityId)
};

struct Tool_Collect {
    std::string CollectibleId;
    std::string GeneratorId;
    RECORD(330, CollectibleId, GeneratorId)
};

/// Sent empty, it asks for the ids and names of all collectibles; the answer is the same record.
struct Tool_Collectibles {
    std::vector<std::pair<std::string, LocalizedText>> Collectibles;
    RECORD(328, Collectibles)
};

// ---- Answers and notices ----

struct CheatFlags {
    OrderedMap<std::string, bool> Flags;
    RECORD(2089, Flags)
};

struct DumpedPersonalIsland {
    int PlayerSlot = 0;
    std::string TerrainId;
    Messages::AppearPlayer AppearPlayer;
    std::vector<AppearArtifact> Artifacts;
    std::vector<Item> InventoryItems;
    Bytes Garden;
    RECORD(381923, PlayerSlot, TerrainId, AppearPlayer, Artifacts, InventoryItems, Garden)
};

struct LivingLog {
    std::string Log;
    RECORD(2059, Log)
};

// ---- Part of the protocol, but not used by this client ----

struct AnimalDebugStatus {
    std::string EntityId;
    std::vector<std::string> Properties;
    RECORD(9898980, EntityId, Properties)
};

struct _Dirty {
    std::string EntityId;
    int Level = 0;
    RECORD(504, EntityId, Level)
};

struct TerrainDebug {
    OrderedMap<Point2, std::string> TileLabels;
    RECORD(2050, TileLabels)
};

} // namespace Tarvish::Messages
