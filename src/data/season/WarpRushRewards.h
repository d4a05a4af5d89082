// What delivering each kind of stone earns in the warp rush, on the free track and on the paid one.
#pragma once

#include "core/shared/Season2.h"
#include "data/season/WarpRushReward.h"
#include "data/util/Singleton.h"
#include "engine/base/OrderedMap.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct Commodity;

struct SupplyLevel {
    int Level = 0;
    std::optional<int> TotalSteps;
    int Quantity = 0; ///< The stone that one exchange at this level takes.
    SNAKE_FIELDS(Level, Keyed("level_up_count", TotalSteps), Quantity)
};

struct WarpRushRewards : Util::Singleton<WarpRushRewards> {
    using Stone = Shared::Season2::ResourceType;
    using RewardsByLevel = OrderedMap<int, std::vector<WarpRushReward>>;

    OrderedMap<Stone, RewardsByLevel> LevelRewards;
    OrderedMap<Stone, RewardsByLevel> SupplyRewards;
    OrderedMap<Stone, std::vector<SupplyLevel>> SupplyLevels;
    std::string CashRewardCommodityId; ///< The commodity that sells the paid track.
    SNAKE_FIELDS(LevelRewards, SupplyRewards, Keyed("supply_level", SupplyLevels))

    /// Derives the installed table's paid track from the first commodity that sells one and has not expired.
    /// The warp rush calls it each time the tables have loaded, with the server's option for test commodities.
    static void InitializeCashRewards(bool testCommoditiesOpened);

    int GetSupplyAmount(Stone stone, int level) const;
    const WarpRushReward* GetLevelReward(Stone stone, int level) const;
    const std::vector<WarpRushReward>* GetSupplyReward(Stone stone, int level) const;
    const WarpRushReward* GetCashReward(Stone stone, int level) const;

private:
    bool ParseFromCommodity(const OrderedMap<std::string, Commodity>& commodities);

    std::optional<std::map<std::pair<Stone, int>, WarpRushReward>> _cashRewards;
};

} // namespace Tarvish::Yaml
