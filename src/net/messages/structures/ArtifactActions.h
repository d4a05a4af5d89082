// The records that say what a player does with a finished structure.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/MessageBoard.h"
#include "net/messages/structures/ArtifactState.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

// ---- Requests ----

/// Sets who may use a placed structure.
struct SetArtifactAccess {
    std::string EntityId;
    Point2 Tile;
    ArtifactAccess Access;
    RECORD(987123450, EntityId, Tile, Access)
};

/// Charges the effect of a structure with one item that the player picks.
struct ChargeEffect {
    std::string EntityId;
    Point2 Tile;
    std::string ItemId;
    RECORD(820, EntityId, Tile, ItemId)
};

struct CloseGate {
    std::string EntityId;
    Point2 Tile;
    RECORD(3805, EntityId, Tile)
};

/// Puts out a burnable structure.
struct ExtinguishBurnable {
    std::string EntityId;
    Point2 Tile;
    RECORD(2097, EntityId, Tile)
};

/// Lights a burnable structure.
struct FireBurnable {
    std::string EntityId;
    Point2 Tile;
    RECORD(2096, EntityId, Tile)
};

/// Invests in the crack structure. Answered by Timer or OK.
struct InvestToCrack {
    std::string EntityId;
    Point2 Tile;
    int Amount = 0;
    RECORD(3663, EntityId, Tile, Amount)
};

/// Answered by Timer.
struct LookAroundMood {
    std::string EntityId;
    Point2 Tile;
    RECORD(234789, EntityId, Tile)
};

struct OpenGate {
    std::string EntityId;
    Point2 Tile;
    RECORD(3804, EntityId, Tile)
};

/// Renames a placed object.
struct Rename {
    std::string EntityId;
    Point2 Tile;
    std::string Name;
    std::optional<std::string> PrevName;
    bool IsFirstRename = false;
    RECORD(324, EntityId, Tile, Name, PrevName, IsFirstRename)
};

/// Lets the player rest on a placed object.
struct RestOn {
    std::string EntityId;
    Point2 Tile;
    RECORD(2416, EntityId, Tile)
};

/// Writes on a message board: UTF-8 for a text, a PNG picture for a drawing.
struct Scribble {
    std::string EntityId;
    Point2 Tile;
    Shared::MessageBoard::Drawing Type{};
    Bytes Data;
    RECORD(319, EntityId, Tile, Type, Data)
};

struct TakeEffect {
    std::string EntityId;
    Point2 Tile;
    RECORD(821, EntityId, Tile)
};

struct TurnOffMusic {
    std::string EntityId;
    Point2 Tile;
    RECORD(3892, EntityId, Tile)
};

/// Starts the music of a structure.
struct TurnOnMusic {
    std::string EntityId;
    Point2 Tile;
    std::optional<std::string> Music;
    RECORD(3891, EntityId, Tile, Music)
};

struct Wash {
    std::string EntityId;
    Point2 Tile;
    RECORD(13497, EntityId, Tile)
};

// ---- Answers and notices ----

struct ArtifactResponse {
    std::string ArtifactId;
    std::string Action;
    bool Success = false;
    RECORD(310, ArtifactId, Action, Success)
    SENT_BY_LOCAL_SERVER
};

} // namespace Tarvish::Messages
