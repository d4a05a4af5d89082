// Owns the player's skill tree: builds it from the skill and reward tables, applies the server's skill records
// (levels, points, category levels and researches), recomputes every node's state and tells what changed. It sends
// the requests that learn and unlearn skills and that start, finish and cancel a category's research, and shows the
// prompt when an action needs a skill the player lacks.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/scene/Routine.h"
#include "logic/notification/CountableNotification.h"
#include "logic/skills/SkillCategory.h"
#include "logic/skills/SkillTree.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {

namespace Messages {
struct Skill;
struct Skills;
struct SkillNeeded;
struct SkillCategoryExperienced;
} // namespace Messages

namespace Logic {
class StatusEffect;
}

class SkillSystem : public GameSystem<SkillSystem> {
    COMPONENT(SkillSystem, GameSystem)

public:
    using Bundle = Logic::Skill::Bundle;
    using Skill = Logic::Skill::Skill;
    using SkillNode = Logic::Skill::Node;
    using Category = Logic::Skill::Category;

    Event<Skill&> SkillLevelChanged;
    Event<Category&> CategoryLevelChanged;
    Event<Category&> CategoryResearchStarted;
    Event<Category&> CategoryResearchUpdated;
    Event<Category&> CategoryResearchFinished;
    Event<Category&> CategoryResearchReady;
    Event<> SkillListUpdated;
    /// The menu's badge: the categories whose skill is full and that wait for research, below the player's level.
    Notification::Countable ResearchReady{NotificationType::Normal, Notification::View::Toggle};
    Event<const Messages::SkillCategoryExperienced&> SkillCategoryExperienced;

    int SkillPoint = 0;
    int UntrainedCount = 0;
    int RemainSkillPoint = 0;

    const std::vector<std::unique_ptr<Bundle>>& Skills() const { return _skills; }
    std::vector<std::unique_ptr<Category>>& SkillCategories();
    int SkillCategoryCount() { return static_cast<int>(SkillCategories().size()); }
    bool IsInitialized() const { return _isInitSkills; }

    Bundle* FindSkill(std::string_view bundleId) const;
    Skill* FindSkill(std::string_view bundleId, std::string_view subId) const;
    Skill* FindBaseSkill(std::string_view bundleId) const { return FindSkill(bundleId, Bundle::BaseKey); }
    SkillNode* FindSkill(std::string_view bundleId, std::string_view subId, int level) const;
    SkillNode* FindSkill(const Messages::Skill& skill) const;
    SkillNode* FindSkill(const std::function<bool(const SkillNode&)>& predicate) const;
    /// The first level whose rewards teach that recipe, or that blueprint; null for none.
    SkillNode* FindRecipeSkill(std::string_view recipeId) const;
    SkillNode* FindBlueprintSkill(std::string_view blueprintId) const;

    Category* GetSkillCategory(Shared::Skill::Category category);
    Category* GetSkillCategory(int index);
    int GetCategoryLevel(Shared::Skill::Category category) const;
    Category* GetMaxLevelCategory();
    Category* GetResearchingCategory();
    int GetCategoryUsedSp(Shared::Skill::Category category) const;
    /// (current, needed); needed is -1 where the table has none, and for a category at level 0.
    std::pair<int, int> GetCategoryExp(Shared::Skill::Category category);
    /// The first of the player's status effects that adds experience to the category, with its value.
    static std::pair<const Logic::StatusEffect*, float> FindSkillExpModifier(Shared::Skill::Category category);

    /// Told whether the server answered OK; never told at the last level.
    void LearnSkill(Skill& skill, Callback<void(bool)> onResult = {});
    /// Told whether the server answered OK; never told while nothing is learned.
    void UntrainSkill(Skill& skill, std::optional<std::string> voucherId, Callback<void(bool)> onResult = {});
    void ResearchSkillCategory(Shared::Skill::Category category, std::optional<Shared::Skill::Category> skip = {});
    void SkipResearchSkillCategory(Shared::Skill::Category category);
    void CancelResearchSkillCategory(Shared::Skill::Category category);

    void SkillNeeded(const Messages::SkillNeeded& record);
    /// The prompt that names the node and its category, with a button to the skill screen; nothing for null.
    static void SkillNeeded(SkillNode* node);

    /// Builds the bundles, in table order; also what a test calls.
    void InitSkillList();
    void InitSkillRewards();
    void Apply(const Messages::Skills& record);

private:
    enum class CategoryEventType { LevelChanged, ResearchStarted, ResearchFinished, ResearchReady, ResearchUpdated };

    void OnAwake() override;
    void RecountResearchReady();
    void RaiseSkillEvent();
    void OnPlayerLevelChanged(int previous, int level);
    Routine CoInitSkillRewards();

    std::vector<std::unique_ptr<Category>> _skillCategories;
    std::map<std::string, Bundle*, std::less<>> _skillDict;
    std::vector<std::unique_ptr<Bundle>> _skills;
    std::vector<Skill*> _eventedSkills;
    std::vector<std::pair<CategoryEventType, Category*>> _eventedCategories;
    bool _isInitSkills = false;
};

} // namespace Tarvish
