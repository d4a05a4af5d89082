// The records of the tutorial island and its boat.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Etc.h"
#include "net/messages/items/Items.h"
#include "net/messages/structures/ArtifactDisplay.h"
#include "net/messages/structures/ArtifactState.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

// Materials maps a string key to a number. PutMaterialsIntoTutorialBoat maps such a key to a list
// of strings instead, so the two maps are not interchangeable.
struct TutorialSession {
    std::string SessionId;
    std::vector<std::string> Players;
    OrderedMap<std::string, int> Materials;
    NESTED_RECORD(SessionId, Players, Materials)
};

// ---- Requests ----

/// Departs with the tutorial boat or port structure.
struct DepartTutorial {
    std::string EntityId;
    Point2 Tile;
    RECORD(2306, EntityId, Tile)
};

// Takes the same two fields as DepartTutorialReady, so it can be filled directly from that notice.
struct DepartTutorialFor {
    std::string TargetRegionId;
    int EntryPointOffset = 0;
    RECORD(2307, TargetRegionId, EntryPointOffset)
};

/// Joins the tutorial boat, before it sends the boat's materials.
struct ParticipateTutorialBoat {
    std::string EntityId;
    Point2 Tile;
    RECORD(2303, EntityId, Tile)
};

/// Puts materials into the tutorial raft.
struct PutMaterialsIntoTutorialBoat {
    std::string EntityId;
    Point2 Tile;
    OrderedMap<std::string, std::vector<std::string>> Materials;
    RECORD(2304, EntityId, Tile, Materials)
};

struct TutorialEvent {
    std::string Event;
    RECORD(701, Event)
};

// ---- Answers and notices ----

struct DepartTutorialReady {
    std::string TargetRegionId;
    int EntryPointOffset = 0;
    RECORD(2305, TargetRegionId, EntryPointOffset)
};

struct FollowTutorialColleagues {
    std::vector<std::string> Colleagues;
    RECORD(2419, Colleagues)
};

// Serves both as a record with its own number and as the Status field of AppearTutorialBoat. It
// must stay declared above that struct, which holds it by value.
struct TutorialBoatSessions {
    std::vector<TutorialSession> Sessions;
    RECORD(2308, Sessions)
};

struct AppearTutorialBoat {
    std::string EntityId;
    uint16_t EntityType = 0;
    bool IsAlive = false;
    Point2 Tile;
    Point2 Size;
    int Height = 0;
    std::optional<int> Floor;
    std::optional<int> Stories;
    // Testing the optional itself tells only whether a value was given: one that holds false still
    // counts as true in a condition, so read the inner value as well.
    std::optional<bool> HasRoof;
    Shared::Etc::Rotation Rotation{};
    ArtifactDisplay Display;
    Messages::Tags Tags;
    ArtifactState States;
    std::string FounderEntityId;
    TutorialBoatSessions Status;
    RECORD(95, EntityId, EntityType, IsAlive, Tile, Size, Height, Floor, Stories, HasRoof, Rotation, Display, Tags,
           States, FounderEntityId, Status)
};

struct TutorialBoatMaterialUpdated {
    std::string SessionId;
    std::optional<std::string> PlayerName;
    // Pairs localized text with a number, unlike the string keys of TutorialSession::Materials, so
    // these entries cannot be matched to that map by key.
    std::vector<std::pair<LocalizedText, int>> Materials;
    RECORD(2418, SessionId, PlayerName, Materials)
};

} // namespace Tarvish::Messages
