/*
 * Registers the skill tables and searches the whole skill tree for the first level whose rewards
 * satisfy a caller's test.
 */
#include "data/progress/Skills.h"

#include "data/util/TableRegistry.h"

#include <algorithm>

namespace Tarvish::Yaml {

REGISTER_TABLE(SkillYaml, "/assets/skill/skills");
REGISTER_TABLE(RewardYaml, "/assets/skill/rewards");
REGISTER_TABLE(SkillCategoryYaml, "/assets/skill/categories");

std::optional<SkillAddress> SkillYaml::FindByReward(const std::function<bool(const Reward&)>& accepts) {
    // Skills store only reward ids, so each is looked up in RewardYaml; an id without an entry is
    // skipped and never reaches the test.
    const auto grants = [&](const Skill& skill) {
        return std::ranges::any_of(skill.Rewards, [&](const std::string& id) {
            const Reward* reward = RewardYaml::Get(id);
            return reward && accepts(*reward);
        });
    };
    for (const auto& [category, skills] : All()) {
        for (const auto& [skillId, variants] : skills) {
            for (const auto& [subId, levels] : variants) {
                const auto found = std::ranges::find_if(levels, grants);
                // Levels count from 1 while the list counts from 0, so a match at index 2 is
                // reported as level 3.
                if (found != levels.end())
                    return SkillAddress{category, skillId, subId, static_cast<int>(found - levels.begin()) + 1};
            }
        }
    }
    return std::nullopt;
}

} // namespace Tarvish::Yaml
