// The records of calling up, feeding and grazing pets.
#pragma once

#include "core/shared/Animal.h"
#include "net/messages/pets/Pets.h"
#include "net/messages/players/Movement.h"
#include "net/messages/players/Survival.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

// ---- Requests ----

/// Feeds the food items to a pet.
struct Feeding {
    std::string PetId;
    std::vector<std::string> FoodIds;
    RECORD(805, PetId, FoodIds)
};

struct GetGrazedPets {
    RECORD(29912240)
};

/// Sends the pets to put out to graze.
struct GrazePets {
    std::vector<std::string> PetIdsToGraze;
    RECORD(800000, PetIdsToGraze)
};

/// Answered by PetsInfo.
struct GetPetsInfo {
    RECORD(14198037)
};

/// Asks how a pet of a given type, rank and level would be. Answered by Pet.
struct GetPreviewPet {
    uint16_t PetEntityType = 0;
    Shared::Animal::PetRank Rank{};
    int Level = 0;
    RECORD(181120, PetEntityType, Rank, Level)
};

/// Asks to make reins of a pet with an item.
struct ReinifyPet {
    std::string PetId;
    std::string ItemId;
    RECORD(74013, PetId, ItemId)
};

struct ReleasePet {
    std::string PetId;
    RECORD(74012, PetId)
};

struct RenamePet {
    std::string PetId;
    std::string Name;
    RECORD(804, PetId, Name)
};

struct ResurrectPet {
    std::string PetId;
    RECORD(239187, PetId)
};

/// Sends a pet back.
struct ReturnPet {
    std::string PetId;
    RECORD(808, PetId)
};

/// Asks to call up the player's pet. Answered by OK.
struct SpawnPet {
    std::string PetId;
    RECORD(923570, PetId)
};

struct UsePetActiveSkill {
    std::string SkillId;
    RECORD(800200, SkillId)
};

// ---- Answers and notices ----

struct FeedingSuccess {
    std::string PetId;
    RECORD(813, PetId)
};

struct GrazedPets {
    std::vector<Pet> Data;
    RECORD(29912241, Data)
    SENT_BY_LOCAL_SERVER
};

struct AppearPet {
    std::string EntityId;
    uint16_t EntityType = 0;
    bool IsAlive = false;
    std::optional<Messages::Move> Move;
    Messages::Survival Survival;
    std::optional<Pet> PetData;
    RECORD(94, EntityId, EntityType, IsAlive, Move, Survival, PetData)
};

struct DisappearPet {
    std::string EntityId;
    std::string TamerEntityId;
    RECORD(198246, EntityId, TamerEntityId)
};

struct PetActiveSkillCanceled {
    std::string SkillId;
    RECORD(800202, SkillId)
};

struct PetActiveSkillUsed {
    std::string SkillId;
    std::optional<std::string> ClipName;
    RECORD(800201, SkillId, ClipName)
};

/// The answer to GetPetsInfo.
struct PetsInfo {
    Messages::Pets Pets;
    Messages::Pets GrazedPets;
    int GrazableCount = 0;
    RECORD(29912233, Pets, GrazedPets, GrazableCount)
};

// ---- Part of the protocol, but not used by this client ----

struct PetIsHungry {
    RECORD(814)
};

} // namespace Tarvish::Messages
