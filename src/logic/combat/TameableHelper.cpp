/*
 * Answers taming questions from two tables built out of the skill trees' rewards. A change of
 * skills only marks the tables as stale, and the next question rebuilds them, so several changes
 * in a row cost one rebuild. The single helper is made on first use and destroyed at a game reset,
 * so a reference to it must not be kept beyond that.
 */
#include "logic/combat/TameableHelper.h"

#include "app/GameManager.h"
#include "logic/skills/SkillSystem.h"
#include "logic/skills/SkillTree.h"

namespace Tarvish {
namespace {

/// Forgets the helper at every reset, so that the next session asks its own skills.
Owner resetWatch;

} // namespace

TameableHelper& TameableHelper::Instance() {
    if (!_instance) {
        _instance = std::make_unique<TameableHelper>();
        // The watch outlives the helper, so its earlier registration is let go first; otherwise
        // one more would pile up with each new helper.
        resetWatch.LapseCallbacks();
        GameManager::Reset.Add(&resetWatch, [] { _instance.reset(); });
    }
    return *_instance;
}

TameableHelper::TameableHelper() {
    SkillSystem::Instance()->SkillListUpdated.Add(this, [this] { _isDirtyTameableData = true; });
}

void TameableHelper::Rebuild() {
    if (!_isDirtyTameableData) return;
    _isDirtyTameableData = false;
    _tameablePetTypes.clear();
    _requiredForTaming.clear();
    for (const auto& bundle : SkillSystem::Instance()->Skills()) {
        for (const Logic::Skill::Skill* skill : bundle->AllSkills()) {
            if (!skill) continue;
            // Levels not yet learned are walked too, because RequiredForTaming must also name what
            // is still to be unlocked.
            for (int level = 1; level <= skill->MaxLevel(); ++level) {
                const Logic::Skill::Node* node = skill->Get(level);
                if (!node) continue;
                for (const Logic::Skill::Reward& reward : node->Rewards) {
                    if (reward.Type != Shared::Skill::RewardType::PetTameable) continue;
                    // With the skill at level 2, rewards of levels 1 and 2 make their types
                    // tameable and those of level 3 do not.
                    if (skill->Level >= level)
                        _tameablePetTypes.insert(reward.EntityTypes.begin(), reward.EntityTypes.end());
                    // A later entry replaces an earlier one: if levels 1 and 3 both list a type,
                    // level 3 stays. The pointers are borrowed from the skill trees.
                    for (int type : reward.EntityTypes) _requiredForTaming[type] = node;
                }
            }
        }
    }
}

bool TameableHelper::IsTameableType(int entityType) {
    Rebuild();
    return _tameablePetTypes.contains(entityType);
}

const Logic::Skill::Node* TameableHelper::RequiredForTaming(int entityType) {
    Rebuild();
    const auto found = _requiredForTaming.find(entityType);
    return found == _requiredForTaming.end() ? nullptr : found->second;
}

} // namespace Tarvish
