// The records of tech support, which reforms an item at a workbench.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Item.h"
#include "net/messages/items/Items.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// The estimate for one item and reform slot.
struct TechSupportEstimate {
    int Index = 0;
    std::optional<std::string> RecipeId;
    std::vector<Tag> Tags;
    LocalizedText Decorator;
    OrderedMap<std::string, Shared::Item::TagLevelRareness> TagRareness;
    double ValidUntil = 0;
    RECORD(59143, Index, RecipeId, Tags, Decorator, TagRareness, ValidUntil)
};

struct TechSupportEstimateInfo {
    std::optional<TechSupportEstimate> Estimate;
    int RequestCount = 0;
    NESTED_RECORD(Estimate, RequestCount)
};

// ---- Requests ----

/// Clears a reform slot of an item.
struct RequestResetReformSlot {
    std::string EntityId;
    Point2 Tile;
    std::string ItemId;
    int ReformSlotIndex = 0;
    RECORD(59145, EntityId, Tile, ItemId, ReformSlotIndex)
};

/// Applies tech support to a reform slot of an item at a workbench, with the material items.
struct RequestTechSupport {
    std::string EntityId;
    Point2 Tile;
    std::string ItemId;
    int ReformSlotIndex = 0;
    OrderedMap<std::string, std::vector<std::string>> Materials;
    RECORD(59144, EntityId, Tile, ItemId, ReformSlotIndex, Materials)
};

/// Asks for a new estimate, keeping the listed tags.
struct RequestTechSupportEstimate {
    std::string EntityId;
    Point2 Tile;
    std::string ItemId;
    int ReformSlotIndex = 0;
    std::vector<std::string> TagsToLock;
    RECORD(59141, EntityId, Tile, ItemId, ReformSlotIndex, TagsToLock)
};

/// Asks for the reform estimates of the given items at a structure.
struct GetTechSupportEstimates {
    std::string EntityId;
    Point2 Tile;
    std::vector<std::string> ItemIds;
    RECORD(59138, EntityId, Tile, ItemIds)
};

// ---- Answers and notices ----

/// The answer to RequestTechSupportEstimate.
struct TechSupportEstimateResult {
    TechSupportEstimate Estimate;
    int RequestCount = 0;
    RECORD(59142, Estimate, RequestCount)
};

/// The estimates by item id and reform slot.
struct TechSupportEstimates {
    OrderedMap<std::string, OrderedMap<int, TechSupportEstimateInfo>> Estimates;
    RECORD(59139, Estimates)
};

} // namespace Tarvish::Messages
