// The records of factions and deliveries to them.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Faction.h"
#include "net/messages/structures/PropKey.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// One faction's state.
struct Faction {
    Shared::Faction::FactionType Type{};
    int Point = 0;
    int Level = 0;
    double AvailableAt = 0;
    std::optional<int> PointBefore;
    double StartsAt = 0;
    double EndsAt = 0;
    NESTED_RECORD(Type, Point, Level, AvailableAt, PointBefore, StartsAt, EndsAt)
};

/// Which items a delivery step asks for.
struct ItemTodoCondition {
    std::optional<std::string> TagId;
    std::optional<std::string> PrototypeId;
    std::optional<std::string> CollectibleId;
    std::optional<std::string> GeneratorId;
    int ItemLevel = 0;
    NESTED_RECORD(TagId, PrototypeId, CollectibleId, GeneratorId, ItemLevel)
};

// ---- Requests ----

struct ActivateFaction {
    Shared::Faction::FactionType Faction{};
    RECORD(3610, Faction)
};

/// Delivers the given items to a faction at a structure.
struct DeliverItems {
    std::string EntityId;
    Point2 Tile;
    Shared::Faction::FactionType FactionType{};
    std::vector<std::string> ItemIds;
    RECORD(3614, EntityId, Tile, FactionType, ItemIds)
};

/// Asks what a faction takes for delivery. Answered by FactionDeliveryCondition.
struct GetFactionDeliveryCondition {
    PropKey Target;
    Shared::Faction::FactionType FactionType{};
    RECORD(3612, Target, FactionType)
};

struct GetFactions {
    RECORD(3600)
};

struct ReportFactionProp {
    std::string EntityId;
    uint16_t EntityType = 0;
    Point2 Tile;
    RECORD(3611, EntityId, EntityType, Tile)
};

// ---- Answers and notices ----

/// The answer to GetFactionDeliveryCondition.
struct FactionDeliveryCondition {
    Shared::Faction::FactionType FactionType{};
    ItemTodoCondition Condition;
    int Count = 0;
    RECORD(3613, FactionType, Condition, Count)
};

struct Factions {
    std::vector<Faction> _Factions;
    double DailyMissionAvailableAt = 0;
    RECORD(3601, _Factions, DailyMissionAvailableAt)
};

} // namespace Tarvish::Messages
