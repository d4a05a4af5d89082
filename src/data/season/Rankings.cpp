/*
 * Answers two questions about rankings: which revision is running or can still pay out at a given
 * time, and which rewards a bracket of places shows. The revision lookup sorts the revisions,
 * walks them and compares parsed times, treating an unreadable date as an absent one. The reward
 * lookup goes through the kinds in `Rewards`, reads each value in the JSON form of its kind and
 * appends one `WarpRushReward` per usable entry.
 */
#include "data/season/Rankings.h"

#include "core/json/Json.h"
#include "core/time/Times.h"
#include "data/util/TableRegistry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tarvish::Yaml {

REGISTER_TABLE(Rankings, "/assets/ranking");
REGISTER_TABLE(RankingRewards, "/assets/ranking_rewards");

namespace {

// NaN marks failure, since a fallback such as 0 could be mistaken for a real time.
std::optional<double> ParseTime(const std::string& text) {
    const double time = Times::ParseDateTimeToUnixTime(text, std::numeric_limits<double>::quiet_NaN());
    return std::isnan(time) ? std::nullopt : std::optional(time);
}

// A value that cannot be read becomes an empty container, so the loops over it add nothing.
template <class Entries>
Entries ReadEntries(const JsonValue& value) {
    return Json::Read<Entries>(value).value_or(Entries{});
}

// A tag id that occurs twice keeps its last level: 3 and then 5 for the same id give 5.
OrderedMap<std::string, int> LevelsById(const std::vector<RankingReward::Tag>& tags) {
    OrderedMap<std::string, int> levels;
    for (const RankingReward::Tag& tag : tags) levels[tag.TagId] = tag.Level;
    return levels;
}

// Each new reward gets a single part, so a map of two currencies adds two rewards. Kinds without a
// case add nothing.
void AddRewards(std::vector<WarpRushReward>& rewards, Shared::Faction::RewardType type, const JsonValue& value) {
    using Shared::Faction::RewardType;
    const auto addIds = [&](std::string WarpRushReward::* part) {
        for (const std::string& id : ReadEntries<std::vector<std::string>>(value)) rewards.emplace_back().*part = id;
    };
    const auto addItem = [&](const WarpRushReward::ItemInfo& item) {
        if (!item.PrototypeId.empty()) rewards.emplace_back().Item = item;
    };
    switch (type) {
    case RewardType::Currency:
        for (const auto& [currency, amount] : ReadEntries<OrderedMap<Shared::Economy::Currency, int>>(value))
            rewards.emplace_back().Currency = {amount, currency};
        break;
    case RewardType::Vouchers:
        for (const auto& [id, count] : ReadEntries<OrderedMap<std::string, int>>(value))
            rewards.emplace_back().Voucher = {id, count};
        break;
    case RewardType::Item:
        std::ranges::for_each(ReadEntries<std::vector<WarpRushReward::ItemInfo>>(value), addItem);
        break;
    case RewardType::TaggedItem:
        for (const auto& item : ReadEntries<std::vector<RankingReward::ItemInfo>>(value)) {
            // The values follow the field order of `WarpRushReward::ItemInfo`. Swapping its tag
            // maps there would still compile, but would mix up random and rare tags here.
            addItem({item.Count, item.Level, item.PrototypeId, item.DefaultTags, LevelsById(item.RandomTags),
                     LevelsById(item.RareTags)});
        }
        break;
    case RewardType::Recipe: addIds(&WarpRushReward::Recipe); break;
    case RewardType::Blueprint: addIds(&WarpRushReward::BlueprintId); break;
    case RewardType::Title: addIds(&WarpRushReward::Title); break;
    default: break;
    }
}

} // namespace

std::vector<std::pair<std::string, Revision>> Ranking::OrderedRevisions() const {
    std::vector<std::pair<std::string, Revision>> ordered(Revisions.begin(), Revisions.end());
    // Compares the dates as text, so they need a form whose text order is also their order in
    // time. Equal dates keep the map's order.
    std::ranges::stable_sort(ordered, {}, [](const auto& entry) { return entry.second.FinishAt; });
    return ordered;
}

// Take A, finishing at 100, and B, running from 110 to 200. At 105 nothing is current and A is
// previous; at 150 B is current and A previous; at 250 B is previous. The finishing moment itself
// still counts as running.
Ranking::RevisionIds Ranking::GetCurrentAndPrevRevisionId(double now) const {
    const auto ordered = OrderedRevisions();
    RevisionIds ids;
    int previous = -1;
    int lastFinished = -1;
    for (int i = 0; i < std::ssize(ordered); ++i) {
        const std::optional<double> finish = ParseTime(ordered[i].second.FinishAt);
        const std::optional<double> start = ParseTime(ordered[i].second.StartsAt);
        if (finish && now > *finish) {
            lastFinished = i;
        } else if (finish && start && now >= *start) {
            ids.Current = ordered[i].first;
            previous = i - 1;
            break;
        } else if (finish && start) {
            previous = lastFinished;
        }
    }
    // Once all revisions have finished, the loop has set only `lastFinished`, so the last one is
    // taken here. An empty table gives -1 and skips the lookup below.
    if (ids.Current.empty() && previous < 0) previous = static_cast<int>(ordered.size()) - 1;

    if (previous >= 0) {
        const std::optional<double> limit = ParseTime(ordered[previous].second.RewardAcquireLimitAt);
        if (limit && now <= *limit) ids.Previous = ordered[previous].first;
    }
    return ids;
}

std::vector<WarpRushReward> RankingReward::GetRewards() const {
    std::vector<WarpRushReward> rewards;
    for (const auto& [type, value] : Rewards) AddRewards(rewards, type, value);
    return rewards;
}

} // namespace Tarvish::Yaml
