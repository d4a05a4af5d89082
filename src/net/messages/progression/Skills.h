// The records of skills and the research of their categories.
#pragma once

#include "core/shared/Skill.h"
#include "core/values/Gauge.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct Skill {
    std::string SkillId;
    int Level = 0;
    std::string SubId;
    NESTED_RECORD(SkillId, Level, SubId)
};

struct SkillBundle {
    Shared::Skill::Category Category{};
    std::string SkillId;
    OrderedMap<std::string, int> Levels;
    NESTED_RECORD(Category, SkillId, Levels)
};

/// The research time of a category and what reduces it.
struct SkillCategoryResearchTime {
    float DefaultNeededTime = 0;
    std::optional<OrderedMap<std::string, float>> ReduceStatusEffects;
    float ReduceRate = 0;
    double ReduceUntil = 0;
    NESTED_RECORD(DefaultNeededTime, ReduceStatusEffects, ReduceRate, ReduceUntil)
};

/// The research under way in a category.
struct SkillCategoryResearching {
    std::optional<double> StartedAt;
    std::optional<double> EndsAt;
    std::optional<float> SavedTime;
    std::optional<Gauge> SkipCost;
    NESTED_RECORD(StartedAt, EndsAt, SavedTime, SkipCost)
};

/// The level and experience of one skill category and its research.
struct SkillCategory {
    int Level = 0;
    int Exp = 0;
    std::optional<SkillCategoryResearchTime> ResearchTime;
    std::optional<SkillCategoryResearching> Researching;
    NESTED_RECORD(Level, Exp, ResearchTime, Researching)
};

// ---- Requests ----

struct LearnSkill {
    std::string SkillId;
    int Level = 0;
    std::string SubId;
    RECORD(2048, SkillId, Level, SubId)
};

struct ResearchSkillCategory {
    Shared::Skill::Category Category{};
    std::optional<Shared::Skill::Category> SkipCategory;
    RECORD(2446, Category, SkipCategory)
};

struct CancelSkillCategoryResearch {
    Shared::Skill::Category SkillCategory{};
    RECORD(36431, SkillCategory)
};

/// Answered by Skills.
struct GetSkills {
    RECORD(2047)
};

/// Asks to skip the research under way in a skill category.
struct SkipSkillCategoryResearch {
    Shared::Skill::Category SkillCategory{};
    RECORD(3643, SkillCategory)
};

/// Unlearns a skill level, paid with a voucher or not.
struct UntrainSkill {
    std::string SkillId;
    int Level = 0;
    std::string SubId;
    std::optional<std::string> VoucherId;
    RECORD(2049, SkillId, Level, SubId, VoucherId)
};

// ---- Answers and notices ----

struct SkillCategoryExperienced {
    Shared::Skill::Category Category{};
    int Exp = 0;
    double ResearchReducedTime = 0;
    RECORD(3644, Category, Exp, ResearchReducedTime)
};

/// The answer to Collect.
struct SkillNeeded {
    std::string SkillId;
    int Level = 0;
    std::string SubId;
    RECORD(2449, SkillId, Level, SubId)
};

struct Skills {
    std::vector<SkillBundle> SkillList;
    int SkillPoint = 0;
    OrderedMap<Shared::Skill::Category, SkillCategory> Categories;
    int UntrainedCount = 0;
    std::vector<Skill> AdvisedSkills;
    OrderedMap<Shared::Skill::Category, int> AdvisedSkillCategories;
    RECORD(123, SkillList, SkillPoint, Categories, UntrainedCount, AdvisedSkills, AdvisedSkillCategories)
};

// ---- Part of the protocol, but not used by this client ----

struct GetSkipResearchCost {
    Shared::Skill::Category SkillCategory{};
    RECORD(3642, SkillCategory)
};

} // namespace Tarvish::Messages
