// The records of gathering from natural objects and carcasses.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Ability.h"
#include "core/shared/Item.h"
#include "core/shared/Skill.h"
#include "net/messages/items/Items.h"
#include "net/messages/progression/Skills.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// The skill side of a gathering or crafting action.
struct ActionInfo {
    int ActionLevel = 0;
    int PotentialLevel = 0;
    Shared::Skill::Category RelatedCategory{};
    float SuccessRatio = 0;
    Shared::Ability::Derived RelatedAbility{};
    NESTED_RECORD(ActionLevel, PotentialLevel, RelatedCategory, SuccessRatio, RelatedAbility)
};

/// One thing that a gatherable object yields.
struct Generator {
    std::string Id;
    int Level = 0;
    LocalizedText Name;
    std::string Icon;
    int Amount = 0;
    float Effort = 0;
    float Duration = 0;
    OrderedMap<std::string, int> ToolRequirements;
    bool Enabled = false;
    NESTED_RECORD(Id, Level, Name, Icon, Amount, Effort, Duration, ToolRequirements, Enabled)
};

// ---- Requests ----

/// Gathers from one generator of a gatherable object with a tool.
struct Collect {
    std::string EntityId;
    Point2 Tile;
    std::string GeneratorId;
    int Level = 0;
    std::string ToolItemId;
    RECORD(2026, EntityId, Tile, GeneratorId, Level, ToolItemId)
};

/// Asks for the gathering data of a gatherable object. Answered by Collectible.
struct GetCollectible {
    std::string EntityId;
    Point2 Tile;
    RECORD(2017, EntityId, Tile)
};

struct GiveUpDistribution {
    std::string EntityId;
    Point2 Tile;
    RECORD(451390, EntityId, Tile)
};

// ---- Answers and notices ----

struct Collected {
    std::vector<Item> Items;
    Shared::Item::Result Result{};
    Messages::ActionInfo ActionInfo;
    bool RanOut = false;
    RECORD(104, Items, Result, ActionInfo, RanOut)
};

/// The answer to GetCollectible.
struct Collectible {
    std::string EntityId;
    std::optional<std::string> CollectibleId;
    std::string Size;
    std::vector<Generator> Generators;
    std::string CriticalGenerator;
    RECORD(2019, EntityId, CollectibleId, Size, Generators, CriticalGenerator)
};

struct CollectibleChanged {
    std::string EntityId;
    RECORD(2417, EntityId)
};

/// The answer to Collect.
struct ToolNeeded {
    std::vector<std::string> RecipeIds;
    OrderedMap<std::string, Skill> Skills;
    LocalizedText TagNames;
    OrderedMap<std::string, int> Tags;
    RECORD(3647, RecipeIds, Skills, TagNames, Tags)
};

} // namespace Tarvish::Messages
