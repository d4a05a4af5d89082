// The goals that the learning guide suggests, and the categories it lists them under.
#pragma once

#include "core/shared/Skill.h"
#include "core/text/Gettext.h"
#include "data/util/Singleton.h"
#include "data/util/SingletonDict.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Yaml {

// Points to a skill by skill id, sub id and level, as SkillAddress does, but carries no category.
struct SkillAdvice {
    std::string sub_id;
    std::string skill_id;
    int level = 0;
    FIELDS(sub_id, skill_id, level)
};

struct RewardItem {
    std::string prototype_id;
    int level = 0;
    int count = 0;
    FIELDS(prototype_id, level, count)
};

// Asks for a level in a whole skill category rather than in one particular skill.
struct RequiredSkill {
    Shared::Skill::Category skill_category{};
    int level = 0;
    FIELDS(skill_category, level)
};

struct Advice {
    Gettext name;
    Gettext description;
    // Keyed by category, so an advice holds at most one level for each.
    OrderedMap<Shared::Skill::Category, int> category_levels;
    std::vector<SkillAdvice> skills;
    int difficulty = 0;
    int cooperation = 0;
    bool recommended = false;
    std::string category;
    std::string subcategory;
    std::string reward_title_id;
    Gettext reward_items_name;
    std::vector<RewardItem> reward_items;
    // Test for presence before reading it: an absent requirement is different from one with level
    // 0.
    std::optional<RequiredSkill> required_skill;
    std::vector<Gettext> hints;
    FIELDS(name, description, category_levels, skills, difficulty, cooperation, recommended, category, subcategory,
           reward_title_id, reward_items_name, reward_items, required_skill, hints)
};

// An Advice does not hold its own key, so code that passes one on must carry the id along.
struct AdviceYaml : Util::SingletonDict<AdviceYaml, std::string, Advice> {};

struct AdviceSubCategory {
    std::string id;
    Gettext name;
    FIELDS(id, name)
};

struct AdviceCategory {
    std::string id;
    Gettext name;
    std::string icon;
    std::vector<AdviceSubCategory> subcategories;
    FIELDS(id, name, icon, subcategories)
};

// A plain list rather than a keyed table: the order is kept, and a category is found by comparing
// ids.
struct AdviceCategoriesYaml : Util::Singleton<AdviceCategoriesYaml> {
    std::vector<AdviceCategory> categories;
    FIELDS(categories)
};

} // namespace Tarvish::Yaml
