// The records of a pet and its parts.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Ability.h"
#include "core/shared/Animal.h"
#include "core/shared/Pet.h"
#include "core/values/Gauge.h"
#include "core/values/Money.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// Where a pet's cage stands.
struct CageInfo {
    std::string RegionId;
    LocalizedText RegionName;
    // The requests that act on a cage also need an EntityId, which this record lacks, so it cannot
    // fill them alone.
    Point2 Tile;
    RECORD(950843, RegionId, RegionName, Tile)
};

// Travels inside PetStatistics. TagId is optional and Acquired is a flag of its own, so test each
// rather than derive one from the other.
struct MilestoneInfo {
    int Level = 0;
    int MilestoneTableId = 0;
    std::optional<std::string> TagId;
    bool Acquired = false;
    NESTED_RECORD(Level, MilestoneTableId, TagId, Acquired)
};

// RedrawActiveSkill sends this whole pair back, while UsePetActiveSkill names only the SkillId.
struct PetActiveSkill {
    std::string SkillId;
    Shared::Pet::SkillRank Rank{};
    NESTED_RECORD(SkillId, Rank)
};

/// The body values of a pet.
struct PetStats {
    float PlaybackRate = 0;
    int Size = 0;
    std::string Taste;
    int InventoryUsage = 0;
    Gauge Life;
    Gauge Hungry;
    std::vector<std::string> EatableTags;
    OrderedMap<std::string, int> Tags;
    bool LastMilestoneAccepted = false;
    std::optional<Money> RetryCost;
    bool IsOld = false;
    double AgingSince = 0;
    double AgingUntil = 0;
    std::optional<double> GrazedAt;
    // The macro sees only the names passed to it, so a new field has to be listed here as well as
    // declared.
    RECORD(4097198, PlaybackRate, Size, Taste, InventoryUsage, Life, Hungry, EatableTags, Tags, LastMilestoneAccepted,
           RetryCost, IsOld, AgingSince, AgingUntil, GrazedAt)
};

/// The growth of a pet.
struct PetStatistics {
    int Level = 0;
    int Exp = 0;
    int RequiredExp = 0;
    OrderedMap<Shared::Ability::Derived, float> DerivedAbilities;
    std::vector<MilestoneInfo> MilestonesInformation;
    std::vector<PetActiveSkill> AvailableActiveSkill;
    RECORD(4097197, Level, Exp, RequiredExp, DerivedAbilities, MilestonesInformation, AvailableActiveSkill)
};

/// The answer to GetPreviewPet.
struct Pet {
    std::string EntityId;
    uint16_t EntityType = 0;
    std::string TamerEntityId;
    // LocalizedText here, though RenamePet sends the new name as a plain string.
    LocalizedText Name;
    Shared::Animal::PetRank Rank{};
    uint16_t Generation = 0;
    bool IsBoarding = false;
    bool IsSpawned = false;
    PetStats Stat;
    PetStatistics Statistics;
    // The qualified type is needed because the member has the type's own name, which it hides
    // inside the struct.
    std::optional<Messages::CageInfo> CageInfo;
    RECORD(1097965, EntityId, EntityType, TamerEntityId, Name, Rank, Generation, IsBoarding, IsSpawned, Stat,
           Statistics, CageInfo)
};

// Wraps the list as a record with its own number, so that Cage, GrowCage and PetsInfo can hold it
// as one field.
struct Pets {
    std::vector<Pet> Data;
    RECORD(29912234, Data)
};

/// The reins of a creature: its entity types, size and a pet it holds.
struct Reins {
    uint16_t PetEntityType = 0;
    uint16_t VehicleEntityType = 0;
    uint16_t Size = 0;
    // Held by value, so Pet has to be defined before this struct. It may be empty, so test it
    // before reading.
    std::optional<Messages::Pet> Pet;
    bool Domesticated = false;
    float DomesticateDuration = 0;
    float DomesticateSuccessRate = 0;
    RECORD(801, PetEntityType, VehicleEntityType, Size, Pet, Domesticated, DomesticateDuration, DomesticateSuccessRate)
};

} // namespace Tarvish::Messages
