// The periods in which each ranking runs, and what its places pay.
#pragma once

#include "core/json/JsonValue.h"
#include "core/shared/Faction.h"
#include "core/shared/Rank.h"
#include "core/text/Gettext.h"
#include "data/season/WarpRushReward.h"
#include "data/util/SingletonDict.h"

#include <string>
#include <vector>

namespace Tarvish::Yaml {

/// One period of a ranking.
struct Revision {
    Gettext Name;
    std::string FinishAt;
    std::string StartsAt;
    std::string RewardAcquireLimitAt; ///< After this its rewards can no longer be collected.
    SNAKE_FIELDS(Name, FinishAt, StartsAt, RewardAcquireLimitAt)
};

struct Ranking {
    /// Either is empty when there is no such revision.
    struct RevisionIds {
        std::string Current;
        std::string Previous;

        bool operator==(const RevisionIds&) const = default;
    };

    OrderedMap<std::string, Revision> Revisions;
    FIELDS(Keyed("revision", Revisions))

    /// Ids and revisions, by finishing date.
    std::vector<std::pair<std::string, Revision>> OrderedRevisions() const;
    /// The revision running at a server time, and the one before it while its rewards can be collected.
    RevisionIds GetCurrentAndPrevRevisionId(double now) const;
};

struct Rankings : Util::SingletonDict<Rankings, Shared::Rank::Category, Ranking> {};

/// One bracket of places.
struct RankingReward {
    struct Tag {
        int Level = 0;
        std::string TagId;
        SNAKE_FIELDS(Level, TagId)
    };

    struct ItemInfo {
        int Count = 0;
        int Level = 0;
        std::string PrototypeId;
        OrderedMap<std::string, int> DefaultTags;
        std::vector<Tag> RandomTags;
        std::vector<Tag> RareTags;
        SNAKE_FIELDS(Count, Level, PrototypeId, DefaultTags, RandomTags, RareTags)
    };

    int Ranking = 0; ///< The last place that it covers; 0 for a bracket by percentage.
    std::string RankingPecentage;
    OrderedMap<Shared::Faction::RewardType, JsonValue> Rewards; ///< Each kind has a form of its own.
    SNAKE_FIELDS(Keyed("ranking_num", Ranking), Keyed("ranking_percentage", RankingPecentage), Rewards)

    /// The rewards that can be shown. An entry that does not have its kind's form is logged and left out.
    std::vector<WarpRushReward> GetRewards() const;
};

/// By category, then by revision id.
struct RankingRewards
    : Util::SingletonDict<RankingRewards, Shared::Rank::Category, OrderedMap<std::string, std::vector<RankingReward>>> {
};

} // namespace Tarvish::Yaml
