// The records of an item and its parts.
#pragma once

#include "core/shared/Item.h"
#include "core/values/Gauge.h"
#include "net/wire/AnyOf.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct ArtifactCapsule;
struct ArtifactPackage;
struct Container;
struct Reins;

/// The blueprint that a blueprint item carries.
struct BlueprintItem {
    std::string BlueprintId;
    RECORD(19875324, BlueprintId)
};

/// What repairing that item takes.
struct RepairRequirement {
    std::string TagId;
    int RepairPerformance = 0;
    NESTED_RECORD(TagId, RepairPerformance)
};

struct Tag {
    std::string Id;
    int Level = 0;
    NESTED_RECORD(Id, Level)
};

/// What an item is good for, as named numbers and texts.
struct Performance {
    std::string Id;
    LocalizedText Name;
    std::string Icon;
    OrderedMap<std::string, float> Nums;
    OrderedMap<std::string, std::string> Strs;
    NESTED_RECORD(Id, Name, Icon, Nums, Strs)
};

struct ReformSlot {
    int Index = 0;
    std::optional<std::string> RecipeId;
    std::vector<Tag> Tags;
    LocalizedText Decorator;
    OrderedMap<std::string, Shared::Item::TagLevelRareness> TagRareness;
    NESTED_RECORD(Index, RecipeId, Tags, Decorator, TagRareness)
};

/// The status effect that a deodorant item carries.
struct DeodorantItem {
    std::string StatusEffectId;
    RECORD(55555, StatusEffectId)
};

struct LootBoxItem {
    std::string RewardId;
    RECORD(29875325, RewardId)
};

/// One item. There are no stacks: an item takes Size units of its container.
struct Item {
    std::string Id;
    LocalizedText Name;
    LocalizedText Description;
    std::string Icon;
    std::optional<std::string> SubIcon;
    std::string Prototype;
    int Level = 0;
    int OriginalLevel = 0;
    int ModifiableCount = 0;
    int ModifiedCount = 0;
    int Size = 0;
    Gauge Durability;
    std::optional<std::string> ColorR;
    std::optional<std::string> ColorG;
    std::optional<std::string> ColorB;
    bool Unstable = false;
    std::optional<Messages::RepairRequirement> RepairRequirement;
    std::string FounderId;
    std::optional<std::string> FounderCategory;
    std::vector<Tag> Tags;
    std::vector<Tag> TagModifications;
    std::vector<Messages::Performance> Performance;
    AnyOf<DeodorantItem, Container, Reins, LootBoxItem, ArtifactCapsule, BlueprintItem, ArtifactPackage> Ext;
    std::optional<std::string> CollectibleId;
    std::optional<std::string> GeneratorId;
    std::optional<std::vector<std::string>> EmotionalMotions;
    float PioneerCost = 0;
    bool Tradable = false;
    std::optional<std::vector<ReformSlot>> ReformSlots;
    NESTED_RECORD(Id, Name, Description, Icon, SubIcon, Prototype, Level, OriginalLevel, ModifiableCount, ModifiedCount,
                  Size, Durability, ColorR, ColorG, ColorB, Unstable, RepairRequirement, FounderId, FounderCategory,
                  Tags, TagModifications, Performance, Ext, CollectibleId, GeneratorId, EmotionalMotions, PioneerCost,
                  Tradable, ReformSlots)
};

/// The capacity and the contents of a container item.
struct Container {
    int Capacity = 0;
    std::vector<Item> Contents;
    RECORD(2058, Capacity, Contents)
};

struct Tags {
    std::string EntityId;
    std::vector<Tag> _Tags;
    RECORD(313, EntityId, _Tags)
};

// ---- Part of the protocol, but not used by this client ----

struct ItemExtension {
    NESTED_RECORD()
};

} // namespace Tarvish::Messages
