// One thing that a skill level grants (recipes, blueprints, know-how, actions, modifiers ...), and the line that
// describes it on the skill screens.
#pragma once

#include "core/shared/Skill.h"
#include "engine/base/OrderedMap.h"

#include <string>
#include <vector>

namespace Tarvish::Yaml {
struct Reward;
}

namespace Tarvish::Logic::Skill {

enum class State;

class Reward {
public:
    Reward(std::string id, const Yaml::Reward& record);

    std::string Id;
    Shared::Skill::RewardType Type{};
    std::string Category;
    int CategoryLevel = 0;
    std::string Name;
    std::vector<std::string> RecipeIds;
    std::vector<std::string> BlueprintIds;
    OrderedMap<std::string, float> Modifiers;
    std::string Modifier;
    float Value = 0;
    std::string SeedId;
    std::vector<std::string> ActionIds;
    std::vector<int> EntityTypes;

    /// Appends its description line; for a learned level only the recipes and blueprints the player has are named.
    void ToReadableText(std::string& builder, State state) const;
    /// The same, with each recipe and blueprint a link that opens it.
    void ToReadableLinkText(std::string& builder, State state) const;

private:
    void Append(std::string& builder, State state, bool links) const;
};

} // namespace Tarvish::Logic::Skill
