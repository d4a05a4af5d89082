// The records of placed structures coming into view, their add-ons and mannequins.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Etc.h"
#include "net/messages/items/Items.h"
#include "net/messages/structures/ArtifactDisplay.h"
#include "net/messages/structures/ArtifactState.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// The items that a mannequin wears on its head and body.
struct Mannequin {
    std::string EntityId;
    std::optional<Item> Head;
    std::optional<Item> Body;
    RECORD(19726, EntityId, Head, Body)
};

// ---- Requests ----

/// Answered by AddOns.
struct GetAddOns {
    std::string EntityId;
    Point2 Tile;
    RECORD(2437, EntityId, Tile)
};

/// Changes the item that a mannequin shows in one slot.
struct ChangeMannequinDisplay {
    std::string EntityId;
    Point2 Tile;
    std::string Slot;
    std::string ItemId;
    RECORD(24311, EntityId, Tile, Slot, ItemId)
};

/// Asks a structure to show another decoration.
struct Display {
    std::string EntityId;
    RECORD(102, EntityId)
};

/// Sends the new and the previous add-on placements of a structure.
struct PlaceAddOns {
    std::string EntityId;
    Point2 Tile;
    OrderedMap<int, std::string> AddOnPlacements;
    OrderedMap<int, std::string> PrevAddOnPlacements;
    RECORD(2436, EntityId, Tile, AddOnPlacements, PrevAddOnPlacements)
};

// ---- Answers and notices ----

/// The answer to GetAddOns.
struct AddOns {
    OrderedMap<int, Item> _AddOns;
    RECORD(2438, _AddOns)
    SENT_BY_LOCAL_SERVER
};

/// A structure enters the view or changes its shape.
struct AppearArtifact {
    std::string EntityId;
    uint16_t EntityType = 0;
    bool IsAlive = false;
    Point2 Tile;
    Point2 Size;
    int Height = 0;
    std::optional<int> Floor;
    std::optional<int> Stories;
    std::optional<bool> HasRoof;
    Shared::Etc::Rotation Rotation{};
    ArtifactDisplay Display;
    Messages::Tags Tags;
    ArtifactState States;
    std::string FounderEntityId;
    RECORD(93, EntityId, EntityType, IsAlive, Tile, Size, Height, Floor, Stories, HasRoof, Rotation, Display, Tags,
           States, FounderEntityId)
    SENT_BY_LOCAL_SERVER
};

struct InteriorSetEffectChanged {
    std::string ModularEntityId;
    ArtifactState ModularArtifactState;
    RECORD(739812, ModularEntityId, ModularArtifactState)
};

} // namespace Tarvish::Messages
