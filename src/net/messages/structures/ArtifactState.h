// The records of the changing state of a placed structure and of its components.
#pragma once

#include "core/shared/Building.h"
#include "core/shared/Etc.h"
#include "core/shared/MessageBoard.h"
#include "core/shared/Player.h"
#include "core/shared/Season2.h"
#include "core/values/Gauge.h"
#include "engine/base/HeapOptional.h"
#include "engine/math/Vector.h"
#include "net/messages/music/Concerts.h"
#include "net/messages/pets/PetCages.h"
#include "net/messages/progression/WarpAccelerator.h"
#include "net/wire/AnyOf.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// How many items other players, friends and clan members may take from a storage structure.
struct InventoryAccess {
    int Others = 0;
    // An absent map and an empty map are different values, so test the optional before looking up
    // a kind of friend.
    std::optional<OrderedMap<Shared::Player::FriendType, int>> Friends;
    std::optional<OrderedMap<int, int>> ClanMembers;
    std::optional<OrderedMap<std::string, int>> TakenCounts;
    // This is set independently of TakenCounts, so one can be present without the other and each
    // needs its own test.
    std::optional<double> TakenCountsValidUntil;
    NESTED_RECORD(Others, Friends, ClanMembers, TakenCounts, TakenCountsValidUntil)
};

/// Who may use a structure: strangers, friends by their kind, clan members by their role.
struct ArtifactAccess {
    bool Others = false;
    std::optional<OrderedMap<Shared::Player::FriendType, bool>> Friends;
    std::optional<OrderedMap<int, bool>> ClanMembers;
    // The field has the same name as its type. Without the Messages:: prefix the name would change
    // meaning inside the struct, which C++ does not allow.
    std::optional<Messages::InventoryAccess> InventoryAccess;
    NESTED_RECORD(Others, Friends, ClanMembers, InventoryAccess)
};

struct ArtifactAntibacterialStat {
    int Factor = 0;
    int Complexity = 0;
    LocalizedText Description;
    NESTED_RECORD(Factor, Complexity, Description)
};

// The fields match those of ArtifactAntibacterialStat, but the types are separate, so the compiler
// rejects one where the other is expected. A field added to one does not reach the other.
struct ArtifactComfortStat {
    int Factor = 0;
    int Complexity = 0;
    LocalizedText Description;
    NESTED_RECORD(Factor, Complexity, Description)
};

struct ArtifactMood {
    OrderedMap<std::string, int> TagLevels;
    std::optional<std::string> SelectedId;
    NESTED_RECORD(TagLevels, SelectedId)
};

struct ArtifactSet {
    OrderedMap<std::string, std::vector<std::string>> TagSlots;
    std::optional<std::string> SelectedId;
    NESTED_RECORD(TagSlots, SelectedId)
};

struct ArtifactStats {
    ArtifactComfortStat Comfort;
    ArtifactAntibacterialStat Antibacterial;
    NESTED_RECORD(Comfort, Antibacterial)
};

struct CatapultState {
    float RotSpeed = 0;
    std::vector<std::string> RequiredProjectileTags;
    int Atk = 0;
    // Both bounds start at 0 and the record does not compare them, so a default state describes a
    // range from 0 to 0.
    float AtkRangeMin = 0;
    float AtkRangeMax = 0;
    float DmgRadius = 0;
    float Cooltime = 0;
    int RemainedProjectilesSize = 0;
    int MaxProjectilesSize = 0;
    NESTED_RECORD(RotSpeed, RequiredProjectileTags, Atk, AtkRangeMin, AtkRangeMax, DmgRadius, Cooltime,
                  RemainedProjectilesSize, MaxProjectilesSize)
};

struct Crack {
    // The start and the end are separate optionals, so having a start does not prove that there is
    // an end.
    std::optional<double> ActivatedSince;
    std::optional<double> ActivatedUntil;
    // Progress is kept as two whole numbers: 30 of 100 leaves 70 to invest. RequiredInvestment
    // starts at 0, so check it before dividing, and convert to a floating type first or 30 / 100
    // gives 0.
    int CurrentInvestment = 0;
    int RequiredInvestment = 0;
    int InvestmentUnit = 0;
    std::vector<LocalizedText> PotentialBiocoms;
    NESTED_RECORD(ActivatedSince, ActivatedUntil, CurrentInvestment, RequiredInvestment, InvestmentUnit,
                  PotentialBiocoms)
};

struct DefensiveState {
    int Atk = 0;
    float LoadTime = 0;
    float AtkRange = 0;
    NESTED_RECORD(Atk, LoadTime, AtkRange)
};

struct Effector {
    int RemainCount = 0;
    NESTED_RECORD(RemainCount)
};

struct Farming {
    LocalizedText PlantName;
    // Times are doubles because a float has only 24 significant bits: near 1.7 billion it can step
    // only by 128, while a double still resolves fractions.
    double PlantedAt = 0;
    double GrowsUntil = 0;
    Vector2 Water{};
    Shared::Etc::Fitness BiomeFitness{};
    float FertilizedRatio = 0;
    float FertilizerAmount = 0;
    int RequiredFertilizer = 0;
    std::string AppliedCropBooster;
    int BoosterLevel = 0;
    std::optional<Gauge> RapidGrowthCost;
    NESTED_RECORD(PlantName, PlantedAt, GrowsUntil, Water, BiomeFitness, FertilizedRatio, FertilizerAmount,
                  RequiredFertilizer, AppliedCropBooster, BoosterLevel, RapidGrowthCost)
};

/// The residents of a home structure.
struct Home {
    int Capacity = 0;
    std::vector<std::string> ResidentEntityIds;
    NESTED_RECORD(Capacity, ResidentEntityIds)
};

/// Which item tags a container accepts and how fast stored items lose durability.
struct InventoryState {
    std::vector<std::string> StorableTags;
    std::vector<std::string> UnstorableTags;
    float ReduceDurabilityVelocity = 0;
    NESTED_RECORD(StorableTags, UnstorableTags, ReduceDurabilityVelocity)
};

/// The post-processing stage of a structure: its start and end, the players who joined it, how many may join.
struct Postprocess {
    double StartedAt = 0;
    double EndsAt = 0;
    // The number of players who joined is the size of this list, not a field of its own. With two
    // entries and a MaxHelperCount of 5, three places are left.
    std::vector<std::string> Helpers;
    int MaxHelperCount = 0;
    std::optional<std::string> RemodelSlotId;
    NESTED_RECORD(StartedAt, EndsAt, Helpers, MaxHelperCount, RemodelSlotId)
};

/// What a message board shows and who wrote it.
struct ScribbleContent {
    Shared::MessageBoard::Drawing Type{};
    // Type decides how these bytes are read, as in the Scribble request: UTF-8 for a text, a PNG
    // picture for a drawing. Check it before decoding.
    Bytes Data;
    std::string Scribbler;
    NESTED_RECORD(Type, Data, Scribbler)
};

/// The charges and fertiliser of a sprinkler.
struct SprinklerState {
    int ChargeCapacity = 0;
    int ChargeCount = 0;
    int FertilizerInventory = 0;
    int FertilizerCount = 0;
    int ChargeDelay = 0;
    int SprinkleWaterCount = 0;
    NESTED_RECORD(ChargeCapacity, ChargeCount, FertilizerInventory, FertilizerCount, ChargeDelay, SprinkleWaterCount)
};

struct StoneCrack {
    int ActivePhase = 0;
    Shared::Season2::ResourceType ResourceType{};
    NESTED_RECORD(ActivePhase, ResourceType)
};

struct Trap {
    // The two flags are independent, so all four combinations can be represented.
    bool Trapped = false;
    bool Broken = false;
    NESTED_RECORD(Trapped, Broken)
};

/// Replaces the whole state of a structure; each optional part belongs to one kind of component.
struct ArtifactState {
    std::string EntityId;
    Gauge Durability;
    Shared::Building::BuildingState BuildingState{};
    HeapOptional<Gauge> RepairImmediateCost;
    HeapOptional<std::pair<double, double>> Repairement;
    // This record replaces the whole state, so an empty part means that the structure does not
    // have it now, not that it is unchanged. Do not keep the old value.
    HeapOptional<Messages::Postprocess> Postprocess;
    // A plain bool cannot say that there is no gate: false stands for a closed gate and for a
    // structure without one.
    bool GateOpened = false;
    HeapOptional<ScribbleContent> Scribble;
    std::optional<Messages::Trap> Trap;
    HeapOptional<Messages::Farming> Farming;
    HeapOptional<Messages::Home> Home;
    // One field serves both kinds of cage, so find out which alternative it holds before reading
    // it. GrowCage needs no prefix because no field here shares its name.
    AnyOf<Messages::Cage, GrowCage> Cage;
    HeapOptional<Messages::DomesticCage> DomesticCage;
    HeapOptional<Messages::Crack> Crack;
    std::optional<Messages::StoneCrack> StoneCrack;
    std::optional<Messages::Effector> Effector;
    HeapOptional<InventoryState> Inventory;
    HeapOptional<ArtifactStats> Stats;
    HeapOptional<ArtifactSet> InteriorSet;
    HeapOptional<ArtifactMood> InteriorMood;
    HeapOptional<ArtifactAccess> Access;
    HeapOptional<CatapultState> Catapult;
    HeapOptional<DefensiveState> Defensive;
    // Eight bits hold 0 to 255. Assigning a larger int wraps without an error, so 256 would become
    // 0.
    uint8_t Level = 0;
    float MaxHealth = 0;
    LocalizedText ChangedName;
    HeapOptional<SprinklerState> Sprinkler;
    // The lower-case a keeps this name distinct from its type, so the type needs no Messages::
    // prefix, unlike Bandstand below.
    HeapOptional<WarpAccelerator> Warpaccelerator;
    HeapOptional<Messages::Bandstand> Bandstand;
    // The macro sees only the names listed here, so a new field must be added to this list as well
    // as declared. AppearArtifact, InteriorSetEffectChanged, ArtifactCapsule and PackedArtifact
    // embed this struct, so a change here affects them too.
    RECORD(323, EntityId, Durability, BuildingState, RepairImmediateCost, Repairement, Postprocess, GateOpened,
           Scribble, Trap, Farming, Home, Cage, DomesticCage, Crack, StoneCrack, Effector, Inventory, Stats,
           InteriorSet, InteriorMood, Access, Catapult, Defensive, Level, MaxHealth, ChangedName, Sprinkler,
           Warpaccelerator, Bandstand)
    SENT_BY_LOCAL_SERVER
};

} // namespace Tarvish::Messages
