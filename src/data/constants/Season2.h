// The constants of the warp rush and the PvP island.
#pragma once

#include "core/shared/Rank.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct Season2Voucher {
    int Amount = 0;
    std::string Id;
    std::string CommodityId; ///< Opened in the shop when the player has no such voucher.
    SNAKE_FIELDS(Amount, Keyed("voucher_id", Id), CommodityId)
};

struct Season2 {
    enum class Quantity { Few, Several, Lots };

    struct WeatherInfo {
        std::string WeatherId;
        SNAKE_FIELDS(WeatherId)
    };

    std::uint16_t AlphaStoneType = 0;
    std::uint16_t BravoStoneType = 0;
    std::uint16_t CharlieStoneType = 0;
    int EntreeLevelLimit = 0;
    OrderedMap<std::string, float> ResourceQuantity;
    Season2Voucher Voucher;
    std::vector<Shared::Rank::Category> Rankings;
    int StormSignTime = 0;
    OrderedMap<int, WeatherInfo> Weathers;
    SNAKE_FIELDS(Keyed("alpha_stone", AlphaStoneType), Keyed("bravo_stone", BravoStoneType),
                 Keyed("charlie_stone", CharlieStoneType), EntreeLevelLimit, ResourceQuantity, Voucher,
                 Keyed("ranking", Rankings), StormSignTime, Weathers)

    /// Grades an amount of stone. A grade whose threshold the table lacks is never reached.
    Quantity CalcQuantity(float amount) const;
};

} // namespace Tarvish::Yaml
