// The records of crafting, dyeing and workbenches.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Item.h"
#include "core/values/Gauge.h"
#include "engine/math/Vector.h"
#include "net/messages/crafting/Gathering.h"
#include "net/messages/items/Items.h"
#include "net/messages/structures/PropKey.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// The items that one workbench craft produced.
struct CraftedResult {
    std::string Id;
    std::vector<Item> Items;
    NESTED_RECORD(Id, Items)
};

/// The expected product of a craft.
struct CraftEstimation {
    std::string PrototypeId;
    int Level = 0;
    LocalizedText Name;
    Vector2 Durability{};
    OrderedMap<std::string, int> Tags;
    int UnrevealedRareTagCount = 0;
    int ModifiableCount = 0;
    float SuccessRate = 0;
    float GreatSuccessRate = 0;
    float RequiredAbilityValue = 0;
    RECORD(8, PrototypeId, Level, Name, Durability, Tags, UnrevealedRareTagCount, ModifiableCount, SuccessRate,
           GreatSuccessRate, RequiredAbilityValue)
};

/// One craft that runs on a workbench.
struct Crafting {
    std::string Id;
    std::string RecipeId;
    double Since = 0;
    float Duration = 0;
    Gauge SkipCost;
    NESTED_RECORD(Id, RecipeId, Since, Duration, SkipCost)
};

struct Workbench {
    std::string EntityId;
    uint32_t Capacity = 0;
    std::vector<Crafting> Craftings;
    std::vector<CraftedResult> Crafteds;
    RECORD(3000, EntityId, Capacity, Craftings, Crafteds)
};

// ---- Requests ----

struct Bleach {
    Shared::Item::ColorChannel Channel{};
    OrderedMap<std::string, std::vector<std::string>> Materials;
    std::optional<std::string> ToolItemId;
    std::optional<PropKey> Workbench;
    RECORD(3669, Channel, Materials, ToolItemId, Workbench)
};

/// Materials maps each recipe slot to item ids. Answered by Timer, CraftStartedOnWorkbench, Crafted or EnergyWarning.
struct Craft {
    std::string RecipeId;
    OrderedMap<std::string, std::vector<std::string>> Materials;
    std::optional<std::string> ToolItemId;
    std::optional<PropKey> Workbench;
    std::optional<int> ReformSlotIndex;
    RECORD(6, RecipeId, Materials, ToolItemId, Workbench, ReformSlotIndex)
};

/// Cancels a craft that runs on a workbench structure.
struct CancelCrafting {
    std::string EntityId;
    Point2 Tile;
    std::string CraftingId;
    RECORD(2023, EntityId, Tile, CraftingId)
};

struct Dye {
    Shared::Item::ColorChannel Channel{};
    OrderedMap<std::string, std::vector<std::string>> Materials;
    std::optional<std::string> ToolItemId;
    std::optional<PropKey> Workbench;
    RECORD(3666, Channel, Materials, ToolItemId, Workbench)
};

/// Asks what a craft, a dyeing or a bleaching would produce. Answered by CraftEstimationInfo.
struct EstimateCraft {
    std::string RecipeId;
    OrderedMap<std::string, std::vector<std::string>> Materials;
    std::optional<std::string> ToolItemId;
    std::optional<PropKey> Workbench;
    std::optional<int> ReformSlotIndex;
    RECORD(7, RecipeId, Materials, ToolItemId, Workbench, ReformSlotIndex)
};

struct SkipEntrustedCraft {
    std::string EntityId;
    Point2 Tile;
    std::string CraftingId;
    RECORD(7498153, EntityId, Tile, CraftingId)
};

// ---- Answers and notices ----

/// The answer to Craft.
struct Crafted {
    Shared::Item::Result Result{};
    Messages::ActionInfo ActionInfo;
    std::vector<Item> Items;
    RECORD(122, Result, ActionInfo, Items)
};

/// The answer to EstimateCraft.
struct CraftEstimationInfo {
    int CraftLevel = 0;
    std::optional<Messages::CraftEstimation> CraftEstimation;
    RECORD(406132, CraftLevel, CraftEstimation)
};

/// The answer to Craft.
struct CraftStartedOnWorkbench {
    std::string EntityId;
    float Duration = 0;
    RECORD(66, EntityId, Duration)
};

// ---- Part of the protocol, but not used by this client ----

struct CraftFailed {
    RECORD(121)
};

struct EstimateBleach {
    Shared::Item::ColorChannel Channel{};
    OrderedMap<std::string, std::vector<std::string>> Materials;
    std::optional<std::string> ToolItemId;
    std::optional<PropKey> Workbench;
    RECORD(3670, Channel, Materials, ToolItemId, Workbench)
};

struct EstimateDye {
    Shared::Item::ColorChannel Channel{};
    OrderedMap<std::string, std::vector<std::string>> Materials;
    std::optional<std::string> ToolItemId;
    std::optional<PropKey> Workbench;
    RECORD(3668, Channel, Materials, ToolItemId, Workbench)
};

struct GetWorkbench {
    std::string EntityId;
    Point2 Tile;
    RECORD(2025, EntityId, Tile)
};

} // namespace Tarvish::Messages
