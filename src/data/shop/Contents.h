// What a commodity of the shop gives.
#pragma once

#include "core/shared/Economy.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tarvish::Messages {
// The declaration is enough for GetPreview's signature; code that calls it needs the full type
// from ArtifactDisplay.h.
struct ArtifactDisplay;
}

namespace Tarvish::Yaml {

// Derived contents name it first in FIELDS_WITH_BASE, so that both of its fields belong to them
// too.
struct CommodityContent {
    std::string key; ///< The `SourceKey` of the entry's description.
    bool hide_in_shop = false;
    FIELDS(key, hide_in_shop)
};

struct ItemContent : CommodityContent {
    std::string prototype_id;
    int level = 0;
    int count = 0;
    std::vector<std::string> colors;
    FIELDS_WITH_BASE(CommodityContent, prototype_id, level, count, colors)
};

struct MoneyContent : CommodityContent {
    Shared::Economy::Currency currency{};
    // 64 bits wide, unlike the int counts of the other contents.
    std::int64_t amount = 0;
    FIELDS_WITH_BASE(CommodityContent, currency, amount)
};

struct StatusEffectsContent : CommodityContent {
    std::string status_effects_id;
    float duration_days = 0;
    FIELDS_WITH_BASE(CommodityContent, status_effects_id, duration_days)
};

struct VoucherContent : CommodityContent {
    std::string voucher_id;
    int count = 0;
    FIELDS_WITH_BASE(CommodityContent, voucher_id, count)
};

// Carries a weight where ItemContent has a count and colors.
struct WeightedItemContent : CommodityContent {
    std::string prototype_id;
    int level = 0;
    float weight = 0;
    FIELDS_WITH_BASE(CommodityContent, prototype_id, level, weight)
};

struct ModularArtifactContent : CommodityContent {
    std::string prototype_id;
    int level = 0;
    // GetPreview finds the blueprint by this id, not by prototype_id.
    std::string artifact_id; ///< A blueprint id.
    int size_x = 0;
    int size_y = 0;
    float durability = 0;
    // Slot id to model key. An entry replaces the default model of its slot, or adds the slot:
    // "roof" laid over a default with only "common" gives both.
    OrderedMap<std::string, std::string> overridden_parts;
    // Slot id to texture. GetDefaultDisplay sets no textures, so a preview takes them from here.
    OrderedMap<std::string, std::string> overridden_textures;
    FIELDS_WITH_BASE(CommodityContent, prototype_id, level, artifact_id, size_x, size_y, durability, overridden_parts,
                     overridden_textures)

    /// The blueprint's default look with the overrides applied; empty for an unknown blueprint.
    Messages::ArtifactDisplay GetPreview() const;
};

// Several lists may be filled at once. A new list has to be named in SNAKE_FIELDS, and also in
// HasContents or HasRandomContents, or an entry that fills only that list counts as empty.
struct ShopContents {
    std::vector<ItemContent> Items;
    std::vector<MoneyContent> Money;
    std::vector<StatusEffectsContent> StatusEffects;
    std::vector<std::string> Motions;
    std::vector<ModularArtifactContent> Modulars;
    std::vector<VoucherContent> Vouchers;
    std::vector<VoucherContent> RefillVouchers;
    // Bare ids without weights of their own, unlike WeightedItems.
    std::vector<std::string> WeightedMotions;
    std::vector<WeightedItemContent> WeightedItems;
    SNAKE_FIELDS(Items, Money, StatusEffects, Motions, Keyed("capsulated_modulars", Modulars), Vouchers, RefillVouchers,
                 Keyed("motion_ids", WeightedMotions), WeightedItems)

    bool HasContents() const;
    // HasContents includes this result, so one weighted item alone is enough for both to be true.
    bool HasRandomContents() const { return !WeightedMotions.empty() || !WeightedItems.empty(); }
};

} // namespace Tarvish::Yaml
