// The game's global tuning values, and the sections of them that compute something.
#pragma once

#include "core/shared/Ability.h"
#include "data/constants/ConstantPet.h"
#include "data/constants/General.h"
#include "data/constants/Season2.h"
#include "data/util/Formula.h"
#include "data/util/Singleton.h"
#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct SalesFeeRates {
    double UnderThreshold = 0;
    double OverThreshold = 0;
    SNAKE_FIELDS(Required(UnderThreshold), Required(OverThreshold))
};

struct Market {
    double ListingFeeRate = 0;
    int SalesFeeThreshold = 0;
    Yaml::SalesFeeRates SalesFeeRates;
    SNAKE_FIELDS(ListingFeeRate, SalesFeeThreshold, SalesFeeRates)

    std::int64_t GetListingFee(std::int64_t price) const;
    std::int64_t GetSalesFee(std::int64_t price) const;
};

struct DurabilityResult {
    Formula Failure;
    SNAKE_FIELDS(Required(Failure))

    float GetFailureDurability(float maxDurability) const;
};

struct RepairItem {
    Yaml::DurabilityResult DurabilityResult;
    float LimitDurability = 0;
    SNAKE_FIELDS(Required(DurabilityResult), Required(LimitDurability))
};

struct Repair {
    RepairItem Artifact;
    RepairItem Item;
    Formula RepairRequirementFormula;
    SNAKE_FIELDS(Required(Artifact), Required(Item), Required("repair_requirement_perf", RepairRequirementFormula))

    int GetRepairRequirementPerformance(int repairRequirement, int level) const;
};

struct FactionSupport {
    Formula SupportLevel;
    int SupportLevelStep = 0;
    SNAKE_FIELDS(Required(SupportLevel), Required(SupportLevelStep))

    int GetSupportLevel(int playerLevel) const;
};

struct ArtifactFloor {
    int OnlineMaxStories = 0;
    std::vector<int> FloorableTypes; ///< Entity types of the structures that can take another storey.
    SNAKE_FIELDS(Keyed("max_stories", OnlineMaxStories), FloorableTypes)

    /// Local servers allow taller buildings than the online service does.
    int MaxStories() const;
};

struct Constants : Util::Singleton<Constants> {
    int NewbieLevel = 0;
    Yaml::Dash Dash;
    Yaml::Explorer Explorer;
    ConstantsItem Item;
    Yaml::Market Market;
    Yaml::MaxLevels MaxLevels;
    OrderedMap<int, NaturalComponentInfo> NaturalComponents;
    Yaml::Repair Repair;
    FactionInfo Faction;
    Yaml::Estate Estate;
    Yaml::Ally Ally;
    Yaml::War War;
    Yaml::Build Build;
    Yaml::Warehouse Warehouse;
    Yaml::Sailing Sailing;
    Yaml::Season2 Season2;
    Yaml::Resistance Resistance;
    Yaml::SkillUntrain SkillUntrain;
    SkillConstants Skill;
    ConstantPet Pet;
    Yaml::Attendance Attendance;
    Yaml::FactionSupport FactionSupport;
    Yaml::Sprinkler Sprinkler;
    Yaml::Crack Crack;
    Yaml::PersonalRegion PersonalRegion;
    OrderedMap<Shared::Ability::RepresentType, OrderedMap<Shared::Ability::Derived, float>> RepresentAbilities;
    OrderedMap<std::string, SkipTutorialMissions> SkipTutorialMissionses;
    Yaml::Durability Durability;
    Yaml::Taming Taming;
    OrderedMap<std::string, float> MiniGameDance;
    Yaml::WarpAccelerator WarpAccelerator;
    OrderedMap<std::string, PutInContainerInfo> PutInContainerInfos;
    Yaml::Musician Musician;
    Yaml::ArtifactFloor ArtifactFloor;
    SNAKE_FIELDS(Required(NewbieLevel), Required(Dash), Required(Explorer), Required(Item), Required(Market),
                 Required(MaxLevels), Required(NaturalComponents), Required(Repair), Required(Faction),
                 Required(Estate), Required(Ally), Required(War), Required(Build), Required(Warehouse),
                 Required(Sailing), Required(Season2), Required(Resistance), Required(SkillUntrain), Required(Skill),
                 Required(Pet), Required(Attendance), Required(FactionSupport), Required(Sprinkler), Required(Crack),
                 Required(PersonalRegion), Required("represent_powers", RepresentAbilities),
                 Required("skip_tutorial_missions", SkipTutorialMissionses), Required(Durability), Required(Taming),
                 Required(MiniGameDance), Required(WarpAccelerator), Required(PutInContainerInfos), Required(Musician),
                 Required(ArtifactFloor))
};

} // namespace Tarvish::Yaml
