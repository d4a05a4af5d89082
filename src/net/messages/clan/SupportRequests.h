// The records of the factions' support requests.
#pragma once

#include "core/shared/Faction.h"
#include "core/values/Money.h"
#include "net/messages/items/Items.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct ItemSupportReward {
    Messages::Item Item;
    int Count = 0;
    NESTED_RECORD(Item, Count)
};

struct SupportRewards {
    std::vector<ItemSupportReward> Items;
    std::vector<Money> Moneys;
    RECORD(731497, Items, Moneys)
};

/// One support request of a faction.
struct SupportRequest {
    std::string RequestId;
    LocalizedText Name;
    Shared::Faction::FactionType FactionType{};
    Money Fee;
    int Level = 0;
    SupportRewards Rewards;
    SupportRewards RandomRewards;
    int FriendshipPointReward = 0;
    int Duration = 0;
    std::optional<std::pair<Item, int>> RequiredItem;
    int MaxCount = 0;
    int RemainCount = 0;
    RECORD(523412, RequestId, Name, FactionType, Fee, Level, Rewards, RandomRewards, FriendshipPointReward, Duration,
           RequiredItem, MaxCount, RemainCount)
};

/// The new state of a support request after its rewards were accepted.
struct SupportRequestUpdated {
    std::string RequestId;
    int RemainCount = 0;
    Shared::Faction::FactionType FactionType{};
    double AvailableAt = 0;
    RECORD(978254, RequestId, RemainCount, FactionType, AvailableAt)
};

// ---- Requests ----

/// Hands in a faction support request. Answered by AcceptedSupportRewards.
struct SendFactionSupportRequest {
    std::string RequestId;
    RECORD(725982, RequestId)
};

struct GetSupportRequests {
    bool RequestedUntilsOnly = false;
    RECORD(2347809, RequestedUntilsOnly)
};

// ---- Answers and notices ----

/// The answer to SendFactionSupportRequest.
struct AcceptedSupportRewards {
    SupportRewards Rewards;
    SupportRewards RandomRewards;
    SupportRequestUpdated UpdatedInfo;
    RECORD(2509347, Rewards, RandomRewards, UpdatedInfo)
};

struct SupportRequests {
    std::vector<SupportRequest> Requests;
    double EndAt = 0;
    OrderedMap<Shared::Faction::FactionType, double> Untils;
    std::vector<Shared::Faction::FactionType> FactionTypes;
    int Level = 0;
    RECORD(523413, Requests, EndAt, Untils, FactionTypes, Level)
};

} // namespace Tarvish::Messages
