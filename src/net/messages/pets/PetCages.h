// The records of cages: keeping, domesticating and employing animals.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Ability.h"
#include "core/shared/Animal.h"
#include "net/messages/pets/Pets.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// The state of a plain cage.
struct Cage {
    uint8_t Size = 0;
    uint8_t RemainSize = 0;
    Messages::Pets Pets;
    RECORD(811, Size, RemainSize, Pets)
};

/// One reins item in domestication.
struct DomesticationInfo {
    std::string ItemId;
    uint16_t EntityType = 0;
    uint16_t PetEntityType = 0;
    int Level = 0;
    uint16_t Generation = 0;
    std::optional<Shared::Animal::PetRank> Rank;
    double TotalTime = 0;
    double DomesticateSince = 0;
    double DomesticateUntil = 0;
    float DomesticateSuccessRate = 0;
    float DomesticationSuccessMaxRate = 0;
    std::vector<std::string> EatableTags;
    bool Domesticated = false;
    bool DomesticationInProgress = false;
    NESTED_RECORD(ItemId, EntityType, PetEntityType, Level, Generation, Rank, TotalTime, DomesticateSince,
                  DomesticateUntil, DomesticateSuccessRate, DomesticationSuccessMaxRate, EatableTags, Domesticated,
                  DomesticationInProgress)
};

struct DomesticCage {
    uint8_t Size = 0;
    uint8_t RemainSize = 0;
    std::vector<DomesticationInfo> Reins;
    RECORD(694358, Size, RemainSize, Reins)
};

/// One task and its time span.
struct TaskStatus {
    std::string TaskId;
    double Since = 0;
    double Until = 0;
    NESTED_RECORD(TaskId, Since, Until)
};

/// The state of a grow cage.
struct GrowCage {
    uint8_t Size = 0;
    uint8_t RemainSize = 0;
    Messages::Pets Pets;
    OrderedMap<std::string, TaskStatus> Tasks;
    RECORD(65100, Size, RemainSize, Pets, Tasks)
};

// ---- Requests ----

/// Asks which tasks a pet can do in a grow cage. Answered by AvailableTask.
struct GetAvailableTask {
    std::string EntityId;
    Point2 Tile;
    std::string PetId;
    RECORD(65106, EntityId, Tile, PetId)
};

/// Stops the domestication of a reins item in a structure.
struct CancelDomestication {
    std::string EntityId;
    Point2 Tile;
    std::string ItemId;
    RECORD(694354, EntityId, Tile, ItemId)
};

/// Completes the domestication of a reins item in a structure. Answered by DomesticationResult.
struct FinishDomestication {
    std::string EntityId;
    Point2 Tile;
    std::string ItemId;
    RECORD(694355, EntityId, Tile, ItemId)
};

struct StartDomestication {
    std::string EntityId;
    Point2 Tile;
    std::string ItemId;
    RECORD(694357, EntityId, Tile, ItemId)
};

/// Feeds the items to a pet in a structure.
struct FeedInCage {
    std::string EntityId;
    Point2 Tile;
    std::string PetId;
    std::vector<std::string> ItemIds;
    RECORD(65101, EntityId, Tile, PetId, ItemIds)
};

/// Stops the task of a pet in a grow cage.
struct CancelPetTask {
    std::string EntityId;
    Point2 Tile;
    std::string PetId;
    RECORD(65103, EntityId, Tile, PetId)
};

/// Completes the task of a pet in a grow cage.
struct FinishPetTask {
    std::string EntityId;
    Point2 Tile;
    std::string PetId;
    RECORD(65104, EntityId, Tile, PetId)
};

struct StartPetTask {
    std::string EntityId;
    Point2 Tile;
    std::string PetId;
    std::string TaskId;
    RECORD(65102, EntityId, Tile, PetId, TaskId)
};

struct PutInCage {
    std::string EntityId;
    Point2 Tile;
    std::string PetId;
    RECORD(809, EntityId, Tile, PetId)
};

struct PutInReinsToCage {
    std::string EntityId;
    Point2 Tile;
    std::string ItemId;
    RECORD(694351, EntityId, Tile, ItemId)
};

/// Puts items and reins into a cage for domestication, with no reply awaited.
struct PutItemsForDomestication {
    std::string EntityId;
    Point2 Tile;
    std::vector<std::string> ItemIds;
    std::string ReinId;
    RECORD(694352, EntityId, Tile, ItemIds, ReinId)
};

/// Takes reins out of a cage entity.
struct ReleaseReinFromCage {
    std::string EntityId;
    Point2 Tile;
    std::string ItemId;
    RECORD(694353, EntityId, Tile, ItemId)
};

/// Takes a pet out of the cage at a tile.
struct TakeOutFromCage {
    std::string EntityId;
    Point2 Tile;
    std::string PetId;
    RECORD(810, EntityId, Tile, PetId)
};

/// Takes the reins item out of the cage at a tile.
struct TakeOutReinFromCage {
    std::string EntityId;
    Point2 Tile;
    std::string ItemId;
    RECORD(694359, EntityId, Tile, ItemId)
};

// ---- Answers and notices ----

/// The answer to GetAvailableTask.
struct AvailableTask {
    std::vector<std::string> Tasks;
    RECORD(65107, Tasks)
};

/// The answer to FinishDomestication.
struct DomesticationResult {
    bool Domesticated = false;
    std::optional<Shared::Animal::PetRank> Rank;
    std::optional<int> MilestoneCount;
    std::optional<OrderedMap<std::string, int>> Tags;
    std::optional<OrderedMap<Shared::Ability::Derived, float>> Stat;
    std::optional<OrderedMap<Shared::Ability::Derived, float>> Original;
    std::optional<std::string> ReinId;
    RECORD(694356, Domesticated, Rank, MilestoneCount, Tags, Stat, Original, ReinId)
};

} // namespace Tarvish::Messages
