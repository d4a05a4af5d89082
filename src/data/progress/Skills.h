// The skill tree, what each skill level grants, and the experience that each category needs.
#pragma once

#include "core/shared/Skill.h"
#include "core/text/Gettext.h"
#include "data/progress/SkillAddress.h"
#include "data/util/SingletonDict.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct Reward {
    Shared::Skill::RewardType Type{};
    std::string Category;
    int CategoryLevel = 0;
    Gettext Name;
    std::vector<std::string> RecipeIds;
    std::vector<std::string> BlueprintIds;
    OrderedMap<std::string, float> Modifiers;
    std::vector<std::string> ActionIds;
    std::string Modifier;
    float Value = 0; ///< Of `Modifier`.
    std::string SeedId;
    std::vector<int> EntityTypes;
    SNAKE_FIELDS(Type, Category, CategoryLevel, Name, RecipeIds, BlueprintIds, Modifiers, ActionIds, Modifier, Value,
                 SeedId, EntityTypes)
};

struct RewardYaml : Util::SingletonDict<RewardYaml, std::string, Reward> {};

/// One level of a skill.
struct Skill {
    Shared::Skill::Category Category{};
    int CategoryLevel = 0;
    Gettext Name;
    std::string Icon;
    Gettext Description;
    Gettext Subcategory;
    bool UntrainDisabled = false;
    int SkillPoint = 0;
    int RenderPriority = 0;
    std::vector<std::string> Rewards;
    SNAKE_FIELDS(Category, CategoryLevel, Name, Icon, Description, Subcategory, UntrainDisabled, SkillPoint,
                 RenderPriority, Rewards)
};

/// The levels of each variant of a skill, by sub id.
using SkillVariants = OrderedMap<std::string, std::vector<Skill>>;

/// By category, then by skill id.
struct SkillYaml : Util::SingletonDict<SkillYaml, Shared::Skill::Category, OrderedMap<std::string, SkillVariants>> {
    /// The first skill level, in table order, with a reward that passes the test.
    static std::optional<SkillAddress> FindByReward(const std::function<bool(const Reward&)>& accepts);
};

struct SkillCategory {
    OrderedMap<int, int> ExpNeeded;     ///< By category level.
    OrderedMap<int, int> ResearchTimes; ///< By category level; a level without one needs no research.
    std::string Season;
    SNAKE_FIELDS(ExpNeeded, ResearchTimes, Season)
};

struct SkillCategoryYaml : Util::SingletonDict<SkillCategoryYaml, Shared::Skill::Category, SkillCategory> {};

} // namespace Tarvish::Yaml
