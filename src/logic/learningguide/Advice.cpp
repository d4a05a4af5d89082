/*
 * Resolves curriculum records into skill nodes and category objects, and keeps the set of skill
 * levels that a target covers. The records are held by pointer, so Rebind must follow when their
 * table is read again.
 */
#include "logic/learningguide/Advice.h"

#include "logic/skills/SkillSystem.h"

namespace Tarvish::Logic::LearningGuide {

Skill::Node* Advice::GetSkill(int index) const {
    if (index < 0 || index >= SkillsCount() || !SkillSystem::HasInstance()) return nullptr;
    const auto& entry = _advice->skills[index];
    return SkillSystem::Instance()->FindSkill(entry.skill_id, entry.sub_id, entry.level);
}

// A record without a requirement yields the Invalid category, which IsSubjectLocked reads as not
// locked.
Yaml::RequiredSkill Advice::RequiredSkill() const {
    return _advice->required_skill.value_or(Yaml::RequiredSkill{.skill_category = Shared::Skill::Category::Invalid});
}

std::vector<std::string> Advice::GetHints() const {
    return {_advice->hints.begin(), _advice->hints.end()};
}

AdviceCategory::AdviceCategory(const Yaml::AdviceCategory& record) : _record(&record) {
    for (const auto& sub : record.subcategories) SubCategories.emplace_back(sub);
}

// Subcategories are paired by position up to the shorter list, and the existing objects stay in
// place.
void AdviceCategory::Rebind(const Yaml::AdviceCategory& record) {
    _record = &record;
    for (size_t i = 0; i < SubCategories.size() && i < record.subcategories.size(); ++i)
        SubCategories[i].Rebind(record.subcategories[i]);
}

// Adding level 3 and then level 1 leaves 3, so Contains accepts levels 1 to 3 and refuses 4.
void SkillWithPreviousNodesSet::Add(const Skill::Node& node) {
    auto& levels = _dictionary[node.Id()];
    const auto found = levels.find(node.Sub());
    if (found == levels.end() || found->second < node.Level()) levels[node.Sub()] = node.Level();
}

bool SkillWithPreviousNodesSet::Contains(const Skill::Node& node) const {
    const auto bundle = _dictionary.find(node.Id());
    if (bundle == _dictionary.end()) return false;
    const auto sub = bundle->second.find(node.Sub());
    if (sub != bundle->second.end()) return node.Level() <= sub->second;
    // A bundle known only by another sub still covers the first level of its base.
    return node.Level() == 1 && node.Sub() == Skill::Bundle::BaseKey;
}

} // namespace Tarvish::Logic::LearningGuide
