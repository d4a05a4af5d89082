// What a player earns as a crafting or gathering ability rises.
#pragma once

#include "core/shared/Ability.h"
#include "core/shared/Faction.h"
#include "data/util/SingletonDict.h"

#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct DerivedReward {
    Shared::Faction::RewardType Type{};
    std::string ModifierId;
    float Value = 0; ///< Of the modifier.
    std::string RecipeId;
    std::string BlueprintId;
    SNAKE_FIELDS(Type, ModifierId, Value, RecipeId, BlueprintId)

    /// Rich text; a link when the player can already use the recipe or blueprint.
    std::string ToDescription() const;
};

struct DerivedRewards : Util::SingletonDict<DerivedRewards, std::string, DerivedReward> {};

struct DerivedRewardData {
    int RequiredValue = 0;
    std::string RewardId;
    SNAKE_FIELDS(RequiredValue, RewardId)
};

/// The thresholds of each ability, ascending.
struct DerivedRewardDatas
    : Util::SingletonDict<DerivedRewardDatas, Shared::Ability::Derived, std::vector<DerivedRewardData>> {
    /// The document numbers the thresholds of an ability instead of listing them.
    using Document = OrderedMap<Shared::Ability::Derived, OrderedMap<int, DerivedRewardData>>;
    static DerivedRewardDatas FromDocument(const Document& document);
};

} // namespace Tarvish::Yaml
