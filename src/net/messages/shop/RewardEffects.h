// The records of the notice of a reward and the events that earn one.
#pragma once

#include "core/shared/Ability.h"
#include "core/shared/Faction.h"
#include "core/shared/Item.h"
#include "core/shared/Season2.h"
#include "core/shared/Skill.h"
#include "core/shared/System.h"
#include "net/messages/progression/Offers.h"
#include "net/messages/progression/Skills.h"
#include "net/messages/progression/WarpAccelerator.h"
#include "net/messages/shop/Rewards.h"
#include "net/wire/AnyOf.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

// The player completed a piece of advice; TitleId names the title that belongs to it. Like its
// siblings it opens with Type and has a record number of its own, and it reaches the client as one
// alternative of Rewarded::Effect.
struct AdviceCompletedEffect {
    // The enum needs its full path: inside Tarvish::Messages a bare RewardEffect would mean the
    // struct at the end of this namespace. The braces start it at the enum's zero value.
    Shared::System::RewardEffect Type{};
    std::string TitleId;
    RECORD(2083, Type, TitleId)
};

// Rewards for a region of an archipelago; both ids are carried, so the notice can name the region
// together with the group it belongs to.
struct ArchipelagoRegionRewardsEffect {
    Shared::System::RewardEffect Type{};
    std::string ArchipelagoId;
    std::string RegionId;
    RECORD(240003, Type, ArchipelagoId, RegionId)
};

// Carries nothing beyond Type: what was received stands in the Reward that travels beside this
// effect.
struct AttachmentReceivedEffect {
    Shared::System::RewardEffect Type{};
    RECORD(20841, Type)
};

struct AttendanceTakenEffect {
    Shared::System::RewardEffect Type{};
    RECORD(2084, Type)
};

// One notice can cover several skill categories at once, since the map holds one entry for each
// changed category.
struct CategoryLevelUpRewardEffect {
    Shared::System::RewardEffect Type{};
    OrderedMap<Shared::Skill::Category, int> ChangedLevels;
    RECORD(2064, Type, ChangedLevels)
};

struct DailyMissionCompletedEffect {
    Shared::System::RewardEffect Type{};
    RECORD(19843572, Type)
};

// PoiName is localized text rather than an id, so no lookup of the place is needed to show it.
struct ExplorePOIEffect {
    Shared::System::RewardEffect Type{};
    LocalizedText PoiName;
    RECORD(2079, Type, PoiName)
};

/// The faction and the name of the level it reached.
struct FactionLevelUpEffect {
    Shared::System::RewardEffect Type{};
    Shared::Faction::FactionType FactionType{};
    LocalizedText LevelName;
    RECORD(2068, Type, FactionType, LevelName)
};

// The animal comes twice: as text to show and as a numeric entity type for code to compare.
struct HuntRewardEffect {
    Shared::System::RewardEffect Type{};
    LocalizedText TargetAnimal;
    int TargetEntityType = 0;
    RECORD(2061, Type, TargetAnimal, TargetEntityType)
};

struct LevelUpEffect {
    Shared::System::RewardEffect Type{};
    int Level = 0;
    RECORD(2062, Type, Level)
};

// Names the mission by id only, together with the faction it counts for.
struct MissionCompletedEffect {
    Shared::System::RewardEffect Type{};
    std::string MissionId;
    Shared::Faction::FactionType FactionType{};
    RECORD(2078, Type, MissionId, FactionType)
};

struct OfferCompletedEffect {
    Shared::System::RewardEffect Type{};
    TodoTemplate Offer;
    // Empty when no new offer comes with the completion, so test it before reading.
    std::optional<TodoTemplate> NewOffer;
    RECORD(2066, Type, Offer, NewOffer)
};

struct OpenRewardBoxEffect {
    Shared::System::RewardEffect Type{};
    RECORD(29875326, Type)
};

// The two flags tell whether the new level opened a milestone or an active skill; both start as
// false.
struct PetLevelUpEffect {
    Shared::System::RewardEffect Type{};
    LocalizedText PetName;
    int Level = 0;
    bool MilestoneAvailable = false;
    bool ActiveskillAvailable = false;
    RECORD(2086, Type, PetName, Level, MilestoneAvailable, ActiveskillAvailable)
};

// PetExp is the pet's own experience, apart from the player's in RewardInfo::Exp.
struct PetTaskFinishedEffect {
    Shared::System::RewardEffect Type{};
    std::string TaskId;
    int PetExp = 0;
    RECORD(2087, Type, TaskId, PetExp)
};

struct PioneerGradeUpEffect {
    Shared::System::RewardEffect Type{};
    int Grade = 0;
    // Empty is not the same as 0: without a value the notice says nothing about the estate's size.
    std::optional<int> EstateSize;
    RECORD(20621, Type, Grade, EstateSize)
};

struct RankingRewardEffect {
    Shared::System::RewardEffect Type{};
    RECORD(20871, Type)
};

/// The outcome of a repair.
struct RepairEffect {
    Shared::System::RewardEffect Type{};
    Shared::Item::Result Result{};
    // ItemId and EntityId are optional independently of each other, so a reader has to cope with
    // either one, both or neither.
    std::optional<std::string> ItemId;
    std::optional<std::string> EntityId;
    RECORD(2082, Type, Result, ItemId, EntityId)
};

/// A resistance reached a new level.
struct ResistanceLevelUpEffect {
    Shared::System::RewardEffect Type{};
    Shared::Ability::Derived ResistanceType{};
    int Level = 0;
    RECORD(20620, Type, ResistanceType, Level)
};

// A reward from a stone track of the warp rush: ResourceType picks the track and Level the step on
// it.
struct S02SupplyRewardsEffect {
    Shared::System::RewardEffect Type{};
    Shared::Season2::ResourceType ResourceType{};
    int Level = 0;
    bool IsLevelUpReward = false;
    // Test for presence, not for a nonzero value: an index of 0 is a value, while an empty
    // optional means that no index was given.
    std::optional<int> RewardIndex;
    RECORD(222212, Type, ResourceType, Level, IsLevelUpReward, RewardIndex)
};

// Holds one complete Skill, whereas RewardInfo::UnlockedSkills can list several.
struct SkillRewardEffect {
    Shared::System::RewardEffect Type{};
    Skill LearnedSkill;
    RECORD(2063, Type, LearnedSkill)
};

/// The reward notice of a tamed animal.
struct TamingCompletedEffect {
    Shared::System::RewardEffect Type{};
    std::string AnimalEntityId;
    int AnimalEntityType = 0;
    std::string ReinsId;
    RECORD(2060, Type, AnimalEntityId, AnimalEntityType, ReinsId)
};

// Wraps the accelerator's own acquisition record instead of repeating its fields here.
struct WarpAccelerationRewardsEffect {
    Shared::System::RewardEffect Type{};
    WarpAcceleratorAcquisition Acquisition;
    RECORD(21112517, Type, Acquisition)
};

/// What was given, and the event that earned it.
struct Rewarded {
    // Holds one of the effects declared above. A new effect has to be declared before this struct
    // and added to this list, with a record number that none of the others uses; 2062, 20620 and
    // 20621, for example, are three different effects.
    AnyOf<HuntRewardEffect, LevelUpEffect, CategoryLevelUpRewardEffect, MissionCompletedEffect, ExplorePOIEffect,
          RepairEffect, AdviceCompletedEffect, AttendanceTakenEffect, PetLevelUpEffect, PetTaskFinishedEffect,
          ResistanceLevelUpEffect, PioneerGradeUpEffect, ArchipelagoRegionRewardsEffect, RankingRewardEffect,
          TamingCompletedEffect, DailyMissionCompletedEffect, SkillRewardEffect, OfferCompletedEffect,
          FactionLevelUpEffect, S02SupplyRewardsEffect, OpenRewardBoxEffect, AttachmentReceivedEffect,
          WarpAccelerationRewardsEffect>
        Effect;
    // Kept apart from Effect, so every kind of event describes its gains in the same form.
    RewardInfo Reward;
    RECORD(2065, Effect, Reward)
};

// ---- Part of the protocol, but not used by this client ----

struct RewardEffect {
    Shared::System::RewardEffect Type{};
    NESTED_RECORD(Type)
};

} // namespace Tarvish::Messages
