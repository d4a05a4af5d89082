// The records of touching an object to learn what it offers.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/System.h"
#include "net/messages/crafting/Crafting.h"
#include "net/messages/crafting/Gathering.h"
#include "net/messages/items/Items.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/shop/Rewards.h"
#include "net/messages/structures/Artifacts.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// Cool-down of a reacting prop.
struct Cooltime {
    double AvailableAt = 0;
    float Duration = 0;
    NESTED_RECORD(AvailableAt, Duration)
};

/// The items that a reacting prop asks for.
struct RequiredItems {
    std::vector<std::string> RequiredTags;
    int Count = 0;
    NESTED_RECORD(RequiredTags, Count)
};

/// What a touched reacting prop offers: its interaction, its costs and what it gives.
struct ReactingProp {
    std::string EntityId;
    Shared::System::Interaction Interaction{};
    std::optional<Messages::RequiredItems> RequiredItems;
    std::optional<Cost> RequiredMoney;
    std::vector<RewardItem> GivingItems;
    std::optional<Messages::RewardStatusEffect> RewardStatusEffect;
    std::optional<Messages::Cooltime> Cooltime;
    std::vector<std::string> Motions;
    NESTED_RECORD(EntityId, Interaction, RequiredItems, RequiredMoney, GivingItems, RewardStatusEffect, Cooltime,
                  Motions)
};

/// An entity and its owner.
struct Secured {
    std::string EntityId;
    std::string OwnerId;
    NESTED_RECORD(EntityId, OwnerId)
};

// ---- Requests ----

/// Uses items on a reacting prop. Answered by Timer, OK or ReactingPropRewarded.
struct ContactReactingProp {
    std::string EntityId;
    Point2 Tile;
    std::vector<std::string> ItemIds;
    RECORD(78452083, EntityId, Tile, ItemIds)
};

/// Asks what can be done with an object. Answered by Touched.
struct Touch {
    std::string EntityId;
    Point2 Tile;
    uint16_t EntityType = 0;
    RECORD(2021, EntityId, Tile, EntityType)
};

// ---- Answers and notices ----

/// The answer to ContactReactingProp.
struct ReactingPropRewarded {
    std::vector<Item> Items;
    RECORD(78452084, Items)
};

/// The answer to Touch.
struct Touched {
    std::string EntityId;
    LocalizedText EntityName;
    std::string PrototypeId;
    int Level = 0;
    std::vector<int> Interactions;
    std::vector<int> DisabledInteractions;
    std::vector<int> AccessDeniedInteractions;
    Messages::Collectible Collectible;
    std::optional<Messages::Workbench> Workbench;
    std::optional<Messages::Secured> Secured;
    std::optional<Messages::ReactingProp> ReactingProp;
    std::optional<Messages::Mannequin> Mannequin;
    RECORD(2020, EntityId, EntityName, PrototypeId, Level, Interactions, DisabledInteractions, AccessDeniedInteractions,
           Collectible, Workbench, Secured, ReactingProp, Mannequin)
    SENT_BY_LOCAL_SERVER
};

} // namespace Tarvish::Messages
