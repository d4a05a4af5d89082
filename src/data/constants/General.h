// The sections of the constants table that are plain tuning values.
#pragma once

#include "core/shared/Ability.h"
#include "core/shared/Economy.h"
#include "core/shared/Estate.h"
#include "core/shared/Item.h"
#include "core/shared/Region.h"
#include "core/shared/System.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Fields.h"

#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct Dash {
    int Stamina = 0;
    SNAKE_FIELDS(Required(Stamina))
};

struct Explorer {
    int SearchCooltime = 0;
    SNAKE_FIELDS(Required(SearchCooltime))
};

/// The recipes that dye and bleach each colour channel of an item.
struct ConstantsItem {
    OrderedMap<Shared::Item::ColorChannel, std::string> DyeRecipe;
    OrderedMap<Shared::Item::ColorChannel, std::string> BleachRecipe;
    SNAKE_FIELDS(Required(DyeRecipe), Required(BleachRecipe))
};

struct MaxLevels {
    int Player = 0;
    int Resistance = 0;
    SNAKE_FIELDS(Required(Player), Required(Resistance))
};

/// Marks a kind of natural object as a point of interest.
struct NaturalComponentInfo {
    std::vector<std::string> Components;
    Shared::System::PointOfInterest POIType{};
    SNAKE_FIELDS(Required(Components), Required("poi_type", POIType))
};

struct FactionInfo {
    struct MissionData {
        struct ShuffleData {
            int MaxCount = 0;
            double RechargeCooltime = 0; ///< Seconds in which one shuffle comes back.
            SNAKE_FIELDS(Required(MaxCount), Required(RechargeCooltime))
        };

        int ActivationLevel = 0;
        ShuffleData Shuffle;
        SNAKE_FIELDS(Required(ActivationLevel), Required(Shuffle))
    };

    MissionData Mission;
    SNAKE_FIELDS(Required(Mission))
};

struct Estate {
    OrderedMap<Shared::Estate::OwnerType, int> ActivationPeriod;
    SNAKE_FIELDS(Required(ActivationPeriod))
};

struct Ally {
    std::vector<int> SlotOpensAt; ///< Tribe levels at which a further slot opens, ascending.
    int DefaultSlotCount = 0;
    int MaxSlotCount = 0;
    SNAKE_FIELDS(Required(SlotOpensAt), Required(DefaultSlotCount), Required(MaxSlotCount))
};

struct War {
    int MaxTunerCount = 0;
    SNAKE_FIELDS(Required(MaxTunerCount))
};

struct Build {
    OrderedMap<int, float> ConditionoScales; ///< Durability ratio by condition.
    FIELDS(Required("condition_scales", ConditionoScales))
};

struct Warehouse {
    int SectionSize = 0;
    SNAKE_FIELDS(Required(SectionSize))
};

struct Sailing {
    OrderedMap<int, int> RoleOpeningLevels; ///< Player level by island role.
    SNAKE_FIELDS(Required(RoleOpeningLevels))
};

struct RestoreCost {
    int Amount = 0;
    Shared::Economy::Currency Currency{};
    SNAKE_FIELDS(Required(Amount), Required(Currency))
};

struct Attendance {
    Yaml::RestoreCost RestoreCost;
    SNAKE_FIELDS(Required(RestoreCost))
};

struct Resistance {
    OrderedMap<Shared::Region::Biome, Shared::Ability::Derived> TypeByBiome;
    FIELDS(Keyed("types_by_biome", TypeByBiome))
};

struct SkillUntrain {
    int FreeCount = 0;
    int MaxCount = 0;
    SNAKE_FIELDS(Required(FreeCount), Required(MaxCount))
};

struct SkillConstants {
    int ExpIncreaseLimit = 0;
    float ResearchReduceTimeLimit = 0; ///< The largest share of a research time that practice can cut.
    std::string ResearchTimeReduce;
    int SurvivalCheckPeriod = 0;
    SNAKE_FIELDS(Required(ExpIncreaseLimit), Required(ResearchReduceTimeLimit), Required(ResearchTimeReduce),
                 Required(SurvivalCheckPeriod))
};

struct SprinkleWater {
    int Duration = 0;
    SNAKE_FIELDS(Required(Duration))
};

struct Sprinkler {
    Yaml::SprinkleWater SprinkleWater;
    SNAKE_FIELDS(Required(SprinkleWater))
};

struct Crack {
    std::string VoucherId;
    FIELDS(Required("required_voucher_id", VoucherId))
};

struct PersonalRegion {
    std::vector<std::string> RegionTemplateIds; ///< The islands offered to a new character.
    SNAKE_FIELDS(Required(RegionTemplateIds))
};

struct SkipTutorialMissions {
    int SkipTime = 0; ///< Seconds without progress after which the to-do may be skipped.
    std::string TodoId;
    SNAKE_FIELDS(Required(SkipTime), Required(TodoId))
};

struct Durability {
    float DailyVelocity = 0;
    SNAKE_FIELDS(Required(DailyVelocity))
};

struct Taming {
    float TamableHpRate = 0; ///< Life ratio above which an animal cannot be captured.
    float TamingCooltime = 0;
    SNAKE_FIELDS(Required(TamableHpRate), TamingCooltime)
};

/// Lengths of the warp accelerator's stages, in seconds.
struct WarpAccelerator {
    float Breaktime = 0;
    float PhaseTime = 0;
    float RewardTime = 0;
    float InactivateTime = 0;
    int MaxPhase = 0;
    SNAKE_FIELDS(Breaktime, PhaseTime, RewardTime, InactivateTime, MaxPhase)
};

/// Where a liquid can be drawn, and the tags of the containers that take it.
struct PutInContainerInfo {
    std::vector<Shared::Region::Biome> Biomes;
    std::vector<std::string> Tags;
    SNAKE_FIELDS(Required(Biomes), Required(Tags))
};

struct Musician {
    int MaxSavableSize = 0;
    int SlotCount = 0;
    SNAKE_FIELDS(MaxSavableSize, SlotCount)
};

} // namespace Tarvish::Yaml
