/*
 * Looks up what a stone and level earn in the warp rush. The free rewards and supply amounts come
 * straight from the loaded table, while the paid ones are derived from the shop's commodities by
 * `InitializeCashRewards`, which therefore needs both tables installed. Its result is kept in
 * `_cashRewards`, and until it has run `GetCashReward` finds nothing.
 */
#include "data/season/WarpRushRewards.h"

#include "core/collections/Collections.h"
#include "core/time/Times.h"
#include "data/shop/Commodities.h"
#include "data/util/TableRegistry.h"

#include <algorithm>
#include <limits>

namespace Tarvish::Yaml {

REGISTER_TABLE(WarpRushRewards, "/assets/season/season2_rewards_client");

namespace {

using Stone = WarpRushRewards::Stone;

// Null when the stone or the level is absent. A list that is found may still be empty.
const std::vector<WarpRushReward>* RewardsAt(const OrderedMap<Stone, WarpRushRewards::RewardsByLevel>& rewards,
                                             Stone stone, int level) {
    const auto* levels = Collections::TryGet(rewards, stone);
    return levels ? Collections::TryGet(*levels, level) : nullptr;
}

// Judges a commodity by its first part alone, whose condition must name a stone and set no player
// level, since `ConditionType` puts levels first.
bool SellsPaidTrack(const Commodity& commodity) {
    if (commodity.SubCommodities.empty() || !commodity.SubCommodityAcceptLimit) return false;
    const auto& condition = commodity.SubCommodities.begin()->second.AcceptCondition;
    if (!condition || condition->ConditionType() != CommodityCondition::Type::Resource) return false;
    // An unreadable expiry date becomes the earliest possible time, so the commodity counts as
    // expired.
    constexpr double Unreadable = -std::numeric_limits<double>::infinity();
    return Times::ParseDateTimeToUnixTime(commodity.SubCommodityAcceptLimit->ExpiresAt, Unreadable) >=
           Times::ServerNow();
}

// One reward is made even from contents with several entries: the first item, or the first money
// entry if there are no items. Other contents give nothing.
std::optional<WarpRushReward> PaidReward(const std::string& commodityId, const ShopContents& contents) {
    WarpRushReward reward{.CommodityId = commodityId};
    if (!contents.Items.empty()) {
        const ItemContent& item = contents.Items.front();
        reward.Item = {.Count = item.count, .Level = item.level, .PrototypeId = item.prototype_id};
    } else if (!contents.Money.empty()) {
        const MoneyContent& money = contents.Money.front();
        reward.Currency = {.Amount = static_cast<int>(money.amount), .Type = money.currency};
    } else {
        return std::nullopt;
    }
    return reward;
}

} // namespace

// An engaged `_cashRewards` means that the search was made, even if it found nothing. Further
// calls on the same table return early, whatever option they pass.
void WarpRushRewards::InitializeCashRewards(bool testCommoditiesOpened) {
    WarpRushRewards* table = Installed();
    const Commodities* shop = Commodities::Instance();
    if (!table || !shop || table->_cashRewards) return;
    // Must come before parsing, which inserts through the optional without checking it.
    table->_cashRewards.emplace();
    if (!table->ParseFromCommodity(shop->PostedCommodities) && testCommoditiesOpened)
        table->ParseFromCommodity(shop->TestCommodities);
}

// Returns whether a paid track was found, not whether it gave any rewards. A posted track with no
// usable part thus still keeps the test commodities from being tried.
bool WarpRushRewards::ParseFromCommodity(const OrderedMap<std::string, Commodity>& commodities) {
    const auto track =
        std::ranges::find_if(commodities, [](const auto& entry) { return SellsPaidTrack(entry.second); });
    if (track == commodities.end()) return false;

    CashRewardCommodityId = track->first;
    for (const auto& [id, part] : track->second.SubCommodities) {
        const CommodityCondition condition = part.AcceptCondition.value_or(CommodityCondition{});
        const Stone stone = condition.ResourceType.value_or(Stone::Invalid);
        // A part without a condition has no supply level either and is skipped here.
        if (stone < Stone::AlphaStone || stone > Stone::CharlieStone || !condition.WarpRushSupplyLevel) continue;
        // `emplace` keeps the first reward when two parts name the same stone and level.
        if (auto reward = PaidReward(id, part.Contents))
            _cashRewards->emplace(std::pair(stone, *condition.WarpRushSupplyLevel), std::move(*reward));
    }
    return true;
}

// Matches the `Level` field, not the position in the list. If level 2 has quantity 20, asking for
// 2 gives 20; a level that is not listed gives 0.
int WarpRushRewards::GetSupplyAmount(Stone stone, int level) const {
    const auto* levels = Collections::TryGet(SupplyLevels, stone);
    if (!levels) return 0;
    const auto found = std::ranges::find(*levels, level, &SupplyLevel::Level);
    return found != levels->end() ? found->Quantity : 0;
}

// Returns just the first reward of the level, unlike `GetSupplyReward`, which hands out the whole
// list. An empty list gives null.
const WarpRushReward* WarpRushRewards::GetLevelReward(Stone stone, int level) const {
    const auto* rewards = RewardsAt(LevelRewards, stone, level);
    return rewards && !rewards->empty() ? &rewards->front() : nullptr;
}

const std::vector<WarpRushReward>* WarpRushRewards::GetSupplyReward(Stone stone, int level) const {
    return RewardsAt(SupplyRewards, stone, level);
}

const WarpRushReward* WarpRushRewards::GetCashReward(Stone stone, int level) const {
    return _cashRewards ? Collections::TryGet(*_cashRewards, {stone, level}) : nullptr;
}

} // namespace Tarvish::Yaml
