// One reward of the warp rush or of a ranking, and the tooltip that explains it.
#pragma once

#include "core/shared/Economy.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Fields.h"

#include <optional>
#include <string>

namespace Tarvish::Yaml {

/// Normally one of its parts is set. When several are, the first in this order counts.
struct WarpRushReward {
    struct CurrencyInfo {
        int Amount = 0;
        Shared::Economy::Currency Type{};
        FIELDS(Keyed("currency_amount", Amount), Keyed("currency_type", Type))
    };

    struct ItemInfo {
        int Count = 0;
        int Level = 0;
        std::string PrototypeId;
        OrderedMap<std::string, int> DefaultTags;
        OrderedMap<std::string, int> RandomTags;
        OrderedMap<std::string, int> RareTags;
        SNAKE_FIELDS(Count, Level, PrototypeId, DefaultTags, RandomTags, Keyed("RareTags", RareTags))
    };

    struct VoucherInfo {
        std::string Id;
        int Count = 0;
        FIELDS(Keyed("Id", Id), Keyed("Count", Count))
    };

    struct Tooltip {
        std::string Title;
        std::string Comment;
    };

    std::optional<CurrencyInfo> Currency;
    std::optional<ItemInfo> Item;
    std::string Recipe;
    std::string BlueprintId;
    std::string Title;
    std::optional<VoucherInfo> Voucher;
    std::string CommodityId; ///< Of a paid reward: the sub-commodity that it comes from.
    SNAKE_FIELDS(Currency, Item, Keyed("recipe_id", Recipe), BlueprintId, Keyed("Title", Title),
                 Keyed("Voucher", Voucher))

    int GetCount() const;
    int GetLevel() const { return Item ? Item->Level : 0; }
    /// Nothing when the tables do not know what the reward names.
    std::optional<Tooltip> GetTooltip() const;
};

} // namespace Tarvish::Yaml
