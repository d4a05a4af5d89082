/*
 * Turns crafting rewards into display text and loads the thresholds at which they are earned.
 * ToDescription chooses a helper by reward type, and each helper looks up its own table by id,
 * falling back to the bare id when the entry is missing. FromDocument flattens the numbered
 * thresholds into sorted lists.
 */
#include "data/progress/DerivedRewards.h"

#include "core/formatting/Format.h"
#include "core/text/L10N.h"
#include "data/items/Recipes.h"
#include "data/progress/Modifiers.h"
#include "data/structures/Blueprints.h"
#include "data/util/TableHost.h"
#include "data/util/TableRegistry.h"

#include <algorithm>

namespace Tarvish::Yaml {

REGISTER_TABLE(DerivedRewards, "/assets/crafting_rewards");
REGISTER_TABLE(DerivedRewardDatas, "/assets/crafting_rewards_datas");

namespace {

std::string DescribeRecipe(const std::string& id) {
    const Recipe* recipe = RecipeDict::Get(id);
    if (recipe && TableHost::Current().IsRecipeAvailable(id))
        return Strings::Format("<ref>ui://Recipe/Crafting/{1},{0}</ref>", recipe->name, id);
    return L10N::T::_("{0} 제작법 획득", recipe ? recipe->name.ToString() : id);
}

std::string DescribeBlueprint(const std::string& id) {
    const Blueprint* blueprint = BlueprintDict::Get(id);
    if (blueprint && TableHost::Current().IsBlueprintAvailable(id))
        return Strings::Format("<ref>ui://Recipe/Building/{1},{0}</ref>", blueprint->name, id);
    return L10N::T::_("{0} 건설법 획득", blueprint ? blueprint->name.ToString() : id);
}

std::string DescribeModifier(const std::string& id, float value) {
    const SkillModifier* modifier = SkillModifierYaml::Get(id);
    if (!modifier) return Strings::Format("{0} {1:0.#}", id, value);
    // The replace format is empty, so a replacing value appears without an arrow. The arrow shows
    // benefit, not sign: +5 on an inverse modifier gets the down arrow.
    const std::string valueText =
        modifier->GetValueString(value, {}, "[icon=img_pet_arrow_up] {0}", "[icon=img_pet_arrow_down] {0}");
    return Strings::Format("{0} {1}", modifier->Name, valueText);
}

} // namespace

std::string DerivedReward::ToDescription() const {
    using Shared::Faction::RewardType;
    switch (Type) {
    case RewardType::Recipe:
    case RewardType::DynamicRecipe: return DescribeRecipe(RecipeId);
    case RewardType::Blueprint:
    case RewardType::DynamicBlueprint: return DescribeBlueprint(BlueprintId);
    case RewardType::DynamicModifier: return DescribeModifier(ModifierId, Value);
    // Other reward types give an empty string, so callers must expect no text.
    default: return {};
    }
}

DerivedRewardDatas DerivedRewardDatas::FromDocument(const Document& document) {
    DerivedRewardDatas table;
    for (const auto& [ability, numbered] : document) {
        std::vector<DerivedRewardData>& thresholds = table.Rows[ability];
        for (const auto& [number, threshold] : numbered) thresholds.push_back(threshold);
        // Sorts by required value, not by the document's numbers. Being stable, it leaves equal
        // thresholds in document order.
        std::ranges::stable_sort(thresholds, {}, &DerivedRewardData::RequiredValue);
    }
    return table;
}

} // namespace Tarvish::Yaml
