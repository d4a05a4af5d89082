// The records of players and animals coming into view and leaving it.
#pragma once

#include "core/maths/Point2.h"
#include "net/messages/music/Music.h"
#include "net/messages/players/Appearance.h"
#include "net/messages/players/Movement.h"
#include "net/messages/players/Survival.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct CollectibleDisplay {
    std::string EntityId;
    std::vector<std::string> DistributableEntities;
    RECORD(860936, EntityId, DistributableEntities)
};

struct AnimalDisplay {
    std::string EntityId;
    float BaseScale = 0;
    // Has an EntityId of its own beside the one above, so code that fills this part has to set
    // both.
    std::optional<Messages::CollectibleDisplay> CollectibleDisplay;
    RECORD(2432, EntityId, BaseScale, CollectibleDisplay)
};

// ---- Answers and notices ----

struct AppearAnimal {
    std::string EntityId;
    uint16_t EntityType = 0;
    bool IsAlive = false;
    AnimalDisplay Display;
    int Level = 0;
    // Always present for an animal, whereas AppearPet has an optional Move.
    Messages::Move Move;
    Messages::Survival Survival;
    std::optional<std::string> Role;
    std::optional<std::string> EnemyId;
    RECORD(91, EntityId, EntityType, IsAlive, Display, Level, Move, Survival, Role, EnemyId)
};

// Carries a list of ids, which may be empty; DisappearEntity carries exactly one.
struct DisappearEntities {
    std::vector<std::string> EntityIds;
    RECORD(324987, EntityIds)
};

struct DisappearEntity {
    std::string EntityId;
    RECORD(101, EntityId)
    SENT_BY_LOCAL_SERVER
};

struct Member {
    std::string EntityId;
    std::string ClanId;
    std::string ClanName;
    int RoleId = 0;
    // Separate from ClanId, so an application can be carried beside the clan fields.
    std::optional<std::string> ApplyingClanId;
    RECORD(105, EntityId, ClanId, ClanName, RoleId, ApplyingClanId)
};

struct Title {
    std::string EntityId;
    std::optional<std::string> TitleId;
    LocalizedText _Title;
    RECORD(334, EntityId, TitleId, _Title)
};

/// A character enters the view; for the local player, the start of play.
struct AppearPlayer {
    // The same field occurs again in Title, Member, Display and, when present, Musician. Each of
    // those is a record with its own number, so code that builds this one has to fill in every
    // copy.
    std::string EntityId;
    uint16_t EntityType = 0;
    bool IsAlive = false;
    std::string Name;
    int Freq = 0;
    int Level = 0;
    Messages::Title Title;
    Messages::Member Member;
    PlayerDisplay Display;
    Messages::Move Move;
    Messages::Survival Survival;
    // There is no score to read in two cases: this optional is empty, or it holds a Musician whose
    // Music is empty. Test both levels.
    std::optional<Messages::Musician> Musician;
    bool RescueRequested = false;
    RECORD(90, EntityId, EntityType, IsAlive, Name, Freq, Level, Title, Member, Display, Move, Survival, Musician,
           RescueRequested)
    SENT_BY_LOCAL_SERVER
};

// ---- Part of the protocol, but not used by this client ----

struct AppearEntity {
    std::string EntityId;
    uint16_t EntityType = 0;
    bool IsAlive = false;
    NESTED_RECORD(EntityId, EntityType, IsAlive)
};

struct EntityKey {
    std::string EntityId;
    NESTED_RECORD(EntityId)
};

// Repeats the fields of AppearEntity and adds Tile instead of deriving from it, so a change to the
// shared fields has to be made in both.
struct AppearEntityOnTile {
    std::string EntityId;
    uint16_t EntityType = 0;
    bool IsAlive = false;
    Point2 Tile;
    NESTED_RECORD(EntityId, EntityType, IsAlive, Tile)
};

} // namespace Tarvish::Messages
