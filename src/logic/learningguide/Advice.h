// One curriculum of the learning guide: the skill levels it asks for and the title and items it rewards, with the
// progress the server reports of it, and the categories the guide lists curricula under.
#pragma once

#include "data/progress/Advices.h"
#include "engine/reflect/Enum.h"

#include <map>
#include <string>
#include <vector>

namespace Tarvish::Logic::Skill {
class Node;
}

namespace Tarvish::Logic::LearningGuide {

ENUM(Learning, None, InProgress, Learned);

class Advice {
public:
    Advice(std::string id, const Yaml::Advice& record) : Id(std::move(id)), _advice(&record) {}
    /// To the record of a table read again.
    void Rebind(const Yaml::Advice& record) { _advice = &record; }

    std::string Id;
    bool Enabled = false;

    std::string Name() const { return _advice->name; }
    std::string Description() const { return _advice->description; }
    int Difficulty() const { return _advice->difficulty; }
    int Cooperation() const { return _advice->cooperation; }
    bool Recommended() const { return _advice->recommended; }
    const std::string& Category() const { return _advice->category; }
    const std::string& SubCategory() const { return _advice->subcategory; }
    const std::string& RewardTitleId() const { return _advice->reward_title_id; }
    std::string RewardItemsName() const { return _advice->reward_items_name; }
    const std::vector<Yaml::RewardItem>& RewardItems() const { return _advice->reward_items; }
    int SkillsCount() const { return static_cast<int>(_advice->skills.size()); }
    /// The node of the entry; null past the end or where the skill system has none.
    Skill::Node* GetSkill(int index) const;
    Yaml::RequiredSkill RequiredSkill() const;
    std::vector<std::string> GetHints() const;

private:
    const Yaml::Advice* _advice;
};

struct AdviceAchievement {
    float Ratio = 0;
    bool CanReward = false;

    bool Achieved() const { return Ratio >= 1; }
    /// Achieved, and its reward taken.
    bool Complete() const { return Achieved() && !CanReward; }
};

class AdviceSubCategory {
public:
    explicit AdviceSubCategory(const Yaml::AdviceSubCategory& record) : _record(&record) {}
    void Rebind(const Yaml::AdviceSubCategory& record) { _record = &record; }
    const std::string& Id() const { return _record->id; }
    std::string Name() const { return _record->name; }

private:
    const Yaml::AdviceSubCategory* _record;
};

class AdviceCategory {
public:
    explicit AdviceCategory(const Yaml::AdviceCategory& record);
    /// To the record of a table read again.
    void Rebind(const Yaml::AdviceCategory& record);
    const std::string& Id() const { return _record->id; }
    std::string Name() const { return _record->name; }
    const std::string& Icon() const { return _record->icon; }
    std::vector<AdviceSubCategory> SubCategories;

private:
    const Yaml::AdviceCategory* _record;
};

/// The levels of a target's skills and all below them, and the first level of each bundle's base.
class SkillWithPreviousNodesSet {
public:
    void Add(const Skill::Node& node);
    bool Contains(const Skill::Node& node) const;
    void Clear() { _dictionary.clear(); }

private:
    /// By bundle id, then sub id: the highest level added.
    std::map<std::string, std::map<std::string, int>> _dictionary;
};

} // namespace Tarvish::Logic::LearningGuide
