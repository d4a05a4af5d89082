/*
 * Turns the server's S02 records into cached state and events, and the player's queue and reward
 * actions into requests. OnAwake connects it all: each record handler stores what arrived and then
 * raises its event, so listeners can read the new values through the getters. Most requests only
 * send, and their results come back later as records through those handlers. The reward getters
 * keep no state of their own; they work out each answer from the last status, the reward tables
 * and the shop. Rankings are fetched over HTTP through a cache, and the badge follows from them.
 */
#include "logic/warprush/WarpRushSystem.h"

#include "app/GameManager.h"
#include "core/collections/Collections.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "core/web/Http.h"
#include "data/constants/Constants.h"
#include "data/season/Rankings.h"
#include "data/season/WarpRushRewards.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/io/HttpClient.h"
#include "logic/explore/Region.h"
#include "logic/map/MapSystem.h"
#include "logic/menu/MenuSystem.h"
#include "logic/options/OptionSystem.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/season/SeasonSystem.h"
#include "logic/shop/Commodity.h"
#include "logic/shop/Purchase.h"
#include "logic/shop/ShopSystem.h"
#include "logic/warprush/EntryTodoCollection.h"
#include "logic/warprush/ToDoCollection.h"
#include "net/Connections.h"
#include "net/messages/progression/WarpRushGame.h"
#include "net/messages/session/Replies.h"
#include "world/environment/TimeGauge.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvish {

DEFINE_COMPONENT(WarpRushSystem);

using L10N::T::_;
using ListSystem = Logic::PlayGuide::ToDoListSystem;

namespace {

// The texts are Korean source strings, translated only where they are used, so that the table can
// be constexpr. The icons are used as they stand.
struct StoneTexts {
    const char* Name;
    const char* BoxName;
    const char* Icon;
    const char* BoxIcon;
};

// The stone's numeric value is the row index, so the rows must stay in the order of the
// enumerators and a new stone needs a row at its own value. A value without a row, Invalid
// included, throws with `argument` as the message. The reference points into a static table and
// stays valid.
const StoneTexts& TextsOf(WarpRushSystem::Stone stone, const char* argument) {
    static constexpr StoneTexts texts[] = {
        {"알파 스톤", "알파 스톤 상자", "material_s02_alpha", "icon_box_alpha"},
        {"브라보 스톤", "브라보 스톤 상자", "material_s02_bravo", "icon_box_bravo"},
        {"찰리 스톤", "찰리 스톤 상자", "material_s02_charlie", "icon_box_Charlie"},
    };
    const int index = static_cast<int>(stone);
    if (index < 0 || index >= static_cast<int>(std::size(texts))) throw std::out_of_range(argument);
    return texts[index];
}

} // namespace

// Runs on each RewardedRankingUpdated, after OnRewardedRanking has rebuilt the list that
// AnyRewardLeft reads. One category with a reward left is enough, so the search stops there.
// Without loaded constants the badge goes off.
void WarpRushSystem::UpdateBadge() {
    const double now = Connections::Frontend().GetPredictedServerTime();
    bool left = false;
    if (const auto* constants = Yaml::Constants::Instance()) {
        for (const auto category : constants->Season2.Rankings) {
            const auto* ranking = Yaml::Rankings::Get(category);
            // A category without ranking data, or with no league before the current one, has
            // nothing to claim, even if it is still in the list from earlier.
            if (!ranking || ranking->GetCurrentAndPrevRevisionId(now).Previous.empty()) continue;
            if (AnyRewardLeft(category)) {
                left = true;
                break;
            }
        }
    }
    Badge.SetOn(left);
}

void WarpRushSystem::OnAwake() {
    RewardedRankingUpdated.Add(this, &WarpRushSystem::UpdateBadge);
    auto& server = Connections::Frontend();
    if (GameManager::HasInstance()) {
        auto& manager = *GameManager::Instance();
        manager.YamlLoaded.Add(
            this, [] { Yaml::WarpRushRewards::InitializeCashRewards(OptionSystem::IsTestCommoditiesOpened()); });
        // The place in the queue is not carried over a reconnect here; the next S02EntreeInfo sets
        // it again.
        manager.PreReconnect.Add(this, [this] { SetInEntreeQueue(false); });
        // Since -1 is no valid day count, the next OnUpdate on a warp-rush island sees a change
        // and raises DayChanged, even on day 0.
        manager.MainSceneLoaded.Add(this, [this] { _daysPassed = -1; });
    }
    // Receiving queue figures also means being in the queue, so the flag is set without an enqueue
    // reply. IsInEntreeQueueChanged is raised before the new figures are stored; listeners that
    // need them wait for EntreeInfoUpdated.
    server.On<Messages::S02EntreeInfo>(this, [this](const Messages::S02EntreeInfo& info, const auto&) {
        SetInEntreeQueue(true);
        _entreeInfo = info;
        EntreeInfoUpdated.Raise(info);
    });
    server.On<Messages::S02EntreeFailed>(this, [this](const auto&, const auto&) { SetInEntreeQueue(false); });
    server.On<Messages::S02LobbyInfo>(
        this, [this](const Messages::S02LobbyInfo& info, const auto&) { LobbyInfoUpdated.Raise(info); });
    server.On<Messages::S02RewardedRanking>(this, &WarpRushSystem::OnRewardedRanking);
    server.On<Messages::S02GameStatus>(this, &WarpRushSystem::OnGameStatus);
    server.On<Messages::S02Resources>(this, &WarpRushSystem::OnResources);
    server.On<Messages::S02SupplyRewardStatus>(this, &WarpRushSystem::OnSupplyRewardStatus);
    server.On<Messages::S02Members>(this, &WarpRushSystem::OnMembers);
    server.On<Messages::S02ResourceSpots>(this, &WarpRushSystem::OnResourceSpots);
    server.On<Messages::S02GameFinished>(this, [this](const Messages::S02GameFinished& finished) {
        GameFinished.Raise(Logic::WarpRush::MyRecord{.Rank = finished.Rank, .Scores = finished.Scores});
    });
    server.On<Messages::S02SurvivorRegionWarped>(this, [this](const Messages::S02SurvivorRegionWarped& warped) {
        SurvivorRegionChanged.Raise(warped.ResourceType);
    });

    // The cache calls this only to fetch a ranking; callers go through GetRanking or GetRankings
    // and never reach RequestRanking directly.
    _cachedRanking = std::make_unique<AsyncCachedDictionary<RankingKey, RankingPtr>>(
        [this](const RankingKey& key, const RankingPtr&, auto reply) { RequestRanking(key, std::move(reply)); });
    // A fetch that failed is tried again the next time it is asked for.
    _cachedRanking->IsAnswer = [](const RankingPtr& ranking) { return ranking != nullptr; };

    // The menu depends on two things, the shutdown option and the player's level, so a change of
    // either runs SwitchMenu, which looks at both.
    OptionSystem::Instance()->AddOnChange<bool>(OptionSystem::WarpRushShutdownKey, this,
                                                [this](bool shutDown) { SwitchMenu(shutDown); });
    StatisticsSystem::Instance()->LevelChanged.Add(
        this, [this](int, int) { SwitchMenu(OptionSystem::IsWarpRushShutdown()); });
    IsInEntreeQueueChanged.Add(this, &WarpRushSystem::UpdateEntryToDo);
}

// Compares the day count on every update but raises DayChanged only when it differs. With 2 stored
// and 2 counted nothing happens; at 3 the event is raised once. The count is stored first, so that
// DaysPassed() is already right for the listeners.
void WarpRushSystem::OnUpdate() {
    if (!GameManager::IsReady || !GameManager::Region || !GameManager::Region->IsWarpRush()) return;
    const int days = TimeGauge::DaysPassedFrom(GameManager::Region->CreatedAt);
    if (days == _daysPassed) return;
    _daysPassed = days;
    DayChanged.Raise();
}

// ---- The entry queue ----

void WarpRushSystem::SetInEntreeQueue(bool inQueue) {
    // The exchange stores the new value before the event and yields the old one, so a repeated
    // S02EntreeInfo raises nothing. UpdateEntryToDo relies on this to add its card only once per
    // stay in the queue.
    if (std::exchange(_isInEntreeQueue, inQueue) != inQueue) IsInEntreeQueueChanged.Raise();
}

// `_isRequesting` is shared with DequeueWarpRushEntry, so joining and leaving can't overlap.
void WarpRushSystem::EnqueueWarpRushEntry() {
    if (_isRequesting) return;
    MapSystem::CheckUnstableItem([owner = Ref<WarpRushSystem>(this)] {
        // Tested again because the callback may run later, when the system may be gone or another
        // queue request under way.
        if (!owner || owner->_isRequesting) return;
        // Set only once the item check has let the player through; set earlier, a player who
        // declined would leave it on and block later requests.
        owner->_isRequesting = true;
        Connections::Frontend()
            .Send(Messages::S02EnqueueEntree{})
            .On<Messages::OK>(owner.Get(), [owner] { owner->SetInEntreeQueue(true); })
            .All(owner.Get(), [owner] { owner->_isRequesting = false; });
    });
}

// The exchange tests and sets the shared flag in one step. The queue flag changes only on OK,
// while the request flag is cleared whatever the outcome, so a refused request can be made again.
void WarpRushSystem::DequeueWarpRushEntry() {
    if (std::exchange(_isRequesting, true)) return;
    Connections::Frontend()
        .Send(Messages::S02DequeueEntree{})
        .On<Messages::OK>(this, [this] { SetInEntreeQueue(false); })
        .All(this, [this] { _isRequesting = false; });
}

// Keeps the entry card in step with the queue flag. On leaving, the card is looked up by key, as
// no pointer to it is kept, and one that is already gone is passed over.
void WarpRushSystem::UpdateEntryToDo() {
    auto list = ListSystem::Instance();
    if (_isInEntreeQueue) {
        list->Add(std::make_shared<Logic::WarpRush::EntryTodoCollection>(), false);
        return;
    }
    if (const auto card = list->FindCollection(GetEntryCollectionKey())) list->Remove(card, true);
}

void WarpRushSystem::RequestLobbyInfo() {
    Connections::Frontend().Send(Messages::S02GetLobbyInfo{});
}

void WarpRushSystem::RequestSupplyRewardStatus() {
    Connections::Frontend().Send(Messages::S02GetSupplyRewardStatus{});
}

void WarpRushSystem::RequestRewardedRanking() {
    Connections::Frontend().Send(Messages::S02GetRewardedRanking{});
}

void WarpRushSystem::RequestRankReward(Shared::Rank::Category category, const std::string& revision,
                                       Callback<void(bool)> done) {
    // A claim that the server does not answer in time is told so, and its button can be used again.
    Connections::Frontend()
        .Send(Messages::S02GetRankReward{.Category = category, .Revision = revision})
        .All(this, [this, done](const Network::Packet& reply) {
            // The caller hears the result first, then a successful claim asks for the rewarded
            // list again. Its answer passes through OnRewardedRanking and finally refreshes the
            // badge, which would otherwise keep counting the claimed reward.
            const bool succeeded = Network::Packet::IsSuccess(reply);
            done(succeeded);
            if (succeeded) RequestRewardedRanking();
        });
}

// ---- The menu ----

void WarpRushSystem::SwitchMenu(bool shutDown) {
    const auto* constants = Yaml::Constants::Instance();
    // Without constants the limit is 0, so the level holds nobody back until a later change of
    // level or option runs this again.
    const int limit = constants ? constants->Season2.EntreeLevelLimit : 0;
    const bool enable = !shutDown && StatisticsSystem::Instance()->Level() >= limit;
    MenuSystem::Instance()->EnableMenu(MenuType::PvpIsland, enable, true);
}

// ---- The running game ----

void WarpRushSystem::OnGameStatus(const Messages::S02GameStatus& status) {
    // All three comparisons must come before the assignments below, which overwrite the old
    // values. A start time of 0 means no start: going from 0 to 1000 raises GameStarted, a second
    // 1000 does not, and going back to 0 is stored without that event.
    const bool started = status.StartedAt > 0 && status.StartedAt != _warpRushStartTime;
    const bool phase = status.PhaseNumber != _phaseNumber;
    const bool survivors =
        status.TotalPlayerCount != _totalPlayerCount || status.RetiredPlayerCount != _retiredPlayerCount;
    _warpRushStartTime = status.StartedAt;
    _phaseNumber = status.PhaseNumber;
    _totalPlayerCount = status.TotalPlayerCount;
    _retiredPlayerCount = status.RetiredPlayerCount;
    // Raised only after all four fields are stored, so a GameStarted listener already reads the
    // new phase and player counts.
    if (started) GameStarted.Raise();
    if (phase) PhaseChanged.Raise();
    if (survivors) SurvivorRegionInfoUpdated.Raise();
}

void WarpRushSystem::OnResources(const Messages::S02Resources& resources) {
    // Growth is measured against the old map, so this runs before the map is replaced. A stone
    // going from 3 to 5 is listed, one going from 5 to 2 is not, and one not known before counts
    // from 0.
    std::vector<Stone> gathered;
    for (const auto& [stone, count] : resources.Region)
        if (count > GetWarpRushRegionResource(stone)) gathered.push_back(stone);
    _warpRushRegionResources = resources.Region;
    RegionResourceUpdated.Raise();
    // The total is optional in the record; without it the last known total stays and its event is
    // not raised.
    if (resources.Total) {
        _warpRushTotalResources = resources.Total;
        TotalResourcesUpdated.Raise();
    }
    // Comes last, so that listeners find both the island's stock and the total already up to date.
    for (const Stone stone : gathered) RegionResourceGathered.Raise(stone);
}

void WarpRushSystem::OnSupplyRewardStatus(const Messages::S02SupplyRewardStatus& status) {
    // The new map replaces the old one as a whole before any event, so GetRewardStatus already
    // gives the new status inside a RewardStatusChanged listener.
    const auto previous = std::exchange(_warpRushRewardStatus, status.Status);
    const auto same = [](const Messages::S02RewardStatus& a, const Messages::S02RewardStatus& b) {
        return a.Level == b.Level && a.Count == b.Count && a.RewardedLevel == b.RewardedLevel;
    };
    // Only stones in the new record are compared, a new one against a default status. A stone that
    // is missing from it falls back to the default without a RewardStatusChanged;
    // RewardStatusUpdated below is raised in either case.
    for (const auto& [stone, current] : _warpRushRewardStatus) {
        const auto* before = Collections::TryGet(previous, stone);
        const Messages::S02RewardStatus old = before ? *before : Messages::S02RewardStatus{};
        if (!same(old, current)) RewardStatusChanged.Raise(stone, old, current);
    }
    RewardStatusUpdated.Raise();
}

// Each record is the complete list, so members it leaves out are dropped. The vector is refilled
// in place: iterators or element references taken from Members() must not be kept across a record.
void WarpRushSystem::OnMembers(const Messages::S02Members& members) {
    _members.clear();
    for (const auto& member : members.Members)
        _members.push_back({.EntityId = member.EntityId, .Tile = member.Tile, .ExpiresAt = member.ExpiresAt});
    MembersUpdated.Raise();
}

// Sorts the reported spots onto one card per stone, found by its key. Spots that the record does
// not mention are left as they are.
void WarpRushSystem::OnResourceSpots(const Messages::S02ResourceSpots& spots) {
    using Logic::WarpRush::ToDoCollection;
    auto list = ListSystem::Instance();
    for (const auto& spot : spots.Spots) {
        // Only the three stones have a card; other resource types are skipped.
        if (spot.ResourceType < Stone::AlphaStone || spot.ResourceType > Stone::CharlieStone) continue;
        auto card = std::dynamic_pointer_cast<ToDoCollection>(
            list->FindCollection(GenerateTodoCollectionKey(spot.ResourceType)));
        const bool isNew = !card;
        if (isNew) {
            // A spot with too little left does not open a card, though it must still reach an
            // existing one, where it may take its to-do away.
            if (!ToDoCollection::IsVisibleTodo(spot.RemainRatio)) continue;
            card = std::make_shared<ToDoCollection>(spot.ResourceType);
        }
        // The card is filled before it joins the list, so that the list does not receive an empty
        // card. An existing card whose last to-do has just gone is taken off instead.
        card->UpdateOrAdd(spot.Tile, spot.RemainRatio);
        if (isNew)
            list->Add(card, false);
        else if (card->ToDoList.empty())
            list->Remove(card, false);
    }
}

int WarpRushSystem::GetWarpRushRegionResource(Stone stone) const {
    const int* count = Collections::TryGet(_warpRushRegionResources, stone);
    return count ? *count : 0;
}

// Gives 0 both before the first total has arrived and for a stone that the total does not name.
int WarpRushSystem::GetWarpRushTotalResource(Stone stone) const {
    if (!_warpRushTotalResources) return 0;
    const int* count = Collections::TryGet(*_warpRushTotalResources, stone);
    return count ? *count : 0;
}

// ---- The stone tracks' rewards ----

const Messages::Season* WarpRushSystem::GetWarpRushSeason() const {
    return Logic::SeasonSystem::Instance()->GetSeason(SeasonKey);
}

// Returns a copy, with a default status for a stone not reported yet, so callers need no check for
// a missing one.
Messages::S02RewardStatus WarpRushSystem::GetRewardStatus(Stone stone) const {
    const auto* status = Collections::TryGet(_warpRushRewardStatus, stone);
    return status ? *status : Messages::S02RewardStatus{};
}

WarpRushSystem::RewardState WarpRushSystem::GetRewardState(RewardType type, Stone stone, int level) const {
    switch (type) {
    case RewardType::Level: return GetLevelRewardState(stone, level);
    case RewardType::Cash: return GetCashRewardState(stone, level);
    }
    // Reached only by a value outside the enumeration.
    return RewardState::Invalid;
}

// With level 5 reached, 2 rewarded and rewards at 3, 4 and 5: level 2 is Received, 3 is Available,
// 4 and 5 are Locked behind 3, and 6 is Locked because it is not reached.
WarpRushSystem::RewardState WarpRushSystem::GetLevelRewardState(Stone stone, int level) const {
    const auto status = GetRewardStatus(stone);
    if (status.RewardedLevel >= level) return RewardState::Received;
    if (status.Level < level) return RewardState::Locked;
    // Rewards are taken in level order: one reached and not taken below this one holds it back.
    if (const auto* table = Yaml::WarpRushRewards::Instance()) {
        // Only levels listed in the table can hold others back. If 3 had no entry in the example
        // above, 4 would be Available; without a table every level reached and not yet taken is.
        if (const auto* levels = Collections::TryGet(table->LevelRewards, stone)) {
            for (const auto& [rewardLevel, rewards] : *levels)
                if (rewardLevel > status.RewardedLevel && rewardLevel <= status.Level && rewardLevel < level)
                    return RewardState::Locked;
        }
    }
    return RewardState::Available;
}

// Unlike the level track, which compares one rewarded level, this looks up each reward's own
// acceptance in the purchase.
WarpRushSystem::RewardState WarpRushSystem::GetCashRewardState(Stone stone, int level) const {
    const Logic::Shop::Purchase* purchase = GetCashRewardPurchase();
    // With no purchase and none to be had, the whole track reads as Received, before the level or
    // the table is looked at.
    if (!purchase && !IsCashRewardPurchasable()) return RewardState::Received;
    const auto* table = Yaml::WarpRushRewards::Instance();
    const auto* reward = table ? table->GetCashReward(stone, level) : nullptr;
    if (!reward) return RewardState::Invalid;
    // Without a purchase nothing counts as accepted. A reached level can then be Available while
    // the track is merely purchasable, so Available alone does not mean that it was bought.
    const auto accepted = [purchase](const Yaml::WarpRushReward& paid) {
        return purchase && purchase->GetSubAcceptedAt(paid.CommodityId).has_value();
    };
    if (accepted(*reward)) return RewardState::Received;
    const auto status = GetRewardStatus(stone);
    if (status.Level < level) return RewardState::Locked;
    // A lower level that was reached and whose reward was not taken comes first.
    for (int lower = 1; lower < level && lower <= status.Level; ++lower)
        if (const auto* earlier = table->GetCashReward(stone, lower); earlier && !accepted(*earlier))
            return RewardState::Locked;
    return RewardState::Available;
}

Logic::Shop::Commodity* WarpRushSystem::GetCashRewardCommodity() const {
    const auto* table = Yaml::WarpRushRewards::Instance();
    if (!table || table->CashRewardCommodityId.empty() || !ShopSystem::HasInstance()) return nullptr;
    return ShopSystem::Instance()->GetCommodity(table->CashRewardCommodityId);
}

// Null covers both an unknown commodity and a commodity without such a purchase, so callers can't
// tell the two apart from this alone.
Logic::Shop::Purchase* WarpRushSystem::GetCashRewardPurchase() const {
    const Logic::Shop::Commodity* commodity = GetCashRewardCommodity();
    return commodity ? commodity->GetQuestPurchase(Yaml::CommodityCondition::Type::Resource) : nullptr;
}

// A commodity that states no purchasable count is taken as having none left.
bool WarpRushSystem::IsCashRewardPurchasable() const {
    const Logic::Shop::Commodity* commodity = GetCashRewardCommodity();
    return commodity && commodity->CommodityInfo.MaxPurchasableCount.value_or(0) > 0;
}

bool WarpRushSystem::IsCashRewardOnSale() const {
    const Logic::Shop::Commodity* commodity = GetCashRewardCommodity();
    if (!commodity || !commodity->Data) return false;
    const auto& limit = commodity->Data->PurchaseLimit;
    // A commodity without any of these three limits does not count as on sale, however long it
    // remains.
    const bool limited = limit.MaxCount > 0 || limit.PeriodicCountsLimit.Counts > 0 || limit.PeriodicLimit.Days > 0;
    return limited && !commodity->GetRemainingTime().empty();
}

// ---- The rankings ----

std::string WarpRushSystem::RankingUrl(const std::string& gateway, Shared::Rank::Category category,
                                       const std::string& playerId, const std::string& revision) {
    // The player id and the revision are escaped because they may hold characters that would
    // otherwise split the path or the query.
    return L10N::T::Format("{0}/ranking/{1}/{2}?rev={3}", gateway, Strings::ToSnakeCase(EnumName(category)),
                           HttpClient::Escape(playerId), HttpClient::Escape(revision));
}

void WarpRushSystem::RequestRanking(const RankingKey& key, AsyncCachedDictionary<RankingKey, RankingPtr>::Reply reply) {
    // Every path has to answer, or the callers waiting on the cache would never hear back. Null is
    // not kept as an answer, so the ranking is asked for again once there is a gateway.
    if (GameManager::GatewayUrl.empty()) return reply(key, nullptr);
    const std::string url = RankingUrl(GameManager::GatewayUrl, key.first, GameManager::PlayerId, key.second);
    Http::RequestYml<Logic::WarpRush::RankingInfo>(
        url,
        {this,
         [key, reply](std::optional<Logic::WarpRush::RankingInfo> ranking) {
             // A failed request arrives as an empty optional and is passed on as null. The result
             // is shared and const because several callers may hold the same cached ranking.
             reply(key, ranking ? std::make_shared<const Logic::WarpRush::RankingInfo>(std::move(*ranking)) : nullptr);
         }},
        Http::SmallAnswer({}, false));
}

void WarpRushSystem::GetRanking(Shared::Rank::Category category, const std::string& revision,
                                Callback<void(RankingPtr)> done) {
    _cachedRanking->Request(RankingKey{category, revision},
                            {this, [done](const RankingPtr& ranking) { done(ranking); }});
}

void WarpRushSystem::GetRankings(const std::vector<RankingKey>& keys,
                                 Callback<void(const std::vector<RankingPtr>&)> done) {
    _cachedRanking->Request(keys, std::move(done));
}

// Finds the rewards still to be claimed in two steps: it collects each category's previous league
// that the server does not list as rewarded, then fetches those rankings and keeps the ones where
// the player has a record.
void WarpRushSystem::OnRewardedRanking(const Messages::S02RewardedRanking& rewarded) {
    const double now = Connections::Frontend().GetPredictedServerTime();
    std::vector<RankingKey> keys;
    if (const auto* constants = Yaml::Constants::Instance()) {
        for (const auto category : constants->Season2.Rankings) {
            const auto* ranking = Yaml::Rankings::Get(category);
            if (!ranking) continue;
            const std::string previous = ranking->GetCurrentAndPrevRevisionId(now).Previous;
            if (previous.empty()) continue;
            // A category missing from the record has had nothing claimed, and a claim for an older
            // league does not count: only the previous revision itself rules the category out.
            if (const auto* taken = Collections::TryGet(rewarded.Rewarded, category);
                taken && std::ranges::find(*taken, previous) != taken->end())
                continue;
            keys.emplace_back(category, previous);
        }
    }
    // The answers are matched to the keys by index, so `keys` is captured by value and its order
    // must not change. Until they arrive, AnyRewardLeft still answers from the old list. A ranking
    // that could not be fetched counts as no reward left.
    GetRankings(keys, {this, [this, keys](const std::vector<RankingPtr>& rankings) {
                           _prevRevisionRewardLeft.clear();
                           for (std::size_t index = 0; index < keys.size(); ++index)
                               if (rankings[index] && rankings[index]->MyRecord)
                                   _prevRevisionRewardLeft.push_back(keys[index].first);
                           RewardedRankingUpdated.Raise();
                       }});
}

bool WarpRushSystem::AnyRewardLeft(Shared::Rank::Category category) const {
    return std::ranges::find(_prevRevisionRewardLeft, category) != _prevRevisionRewardLeft.end();
}

// ---- Texts ----

std::string WarpRushSystem::GenerateTodoCollectionKey(Stone stone) {
    return Concat("WarpRush.", EnumName(stone));
}

std::string WarpRushSystem::GetResourceName(Stone stone) {
    // Invalid gives an empty text, but any other value without a row makes TextsOf throw.
    if (stone == Stone::Invalid) return {};
    return _(TextsOf(stone, "resourceType").Name);
}

std::string WarpRushSystem::GetBoxName(Stone stone) {
    // Checks the whole range, so here no value reaches the throw in TextsOf.
    if (stone < Stone::AlphaStone || stone > Stone::CharlieStone) return {};
    return _(TextsOf(stone, "resourceType").BoxName);
}

std::string WarpRushSystem::GetResourceIcon(Stone stone, bool small) {
    if (stone == Stone::Invalid) return {};
    const std::string icon = TextsOf(stone, "resourceType").Icon;
    // The small picture follows a naming rule: "material_s02_alpha" becomes
    // "material_s02_alpha_small".
    return small ? icon + "_small" : icon;
}

std::string WarpRushSystem::GetResourceBoxIcon(Stone stone) {
    if (stone == Stone::Invalid) return {};
    return TextsOf(stone, "resourceType").BoxIcon;
}

std::string WarpRushSystem::GetDeliveryMessage(bool isLevelUpReward, Stone stone) {
    return isLevelUpReward ? _("{0} 레벨 달성 보상 획득", GetResourceName(stone))
                           : _("{0} 교환 완료", GetResourceName(stone));
}

} // namespace Tarvish
