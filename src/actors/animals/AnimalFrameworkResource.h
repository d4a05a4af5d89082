// A model's motions named by purpose: behaviours ask it for "stand", "idle" or "move_motion_sets" instead of clips.
#pragma once

#include "actors/animation/elements/AnimationElem.h"

#include <functional>
#include <map>
#include <memory>

namespace Tarvish {

struct AnimalFrameworkResource final : IClipCollectable {
    static constexpr std::string_view _normalMotionKeys[] = {"stand", "idle", "eat", "alert", "dead"};
    static constexpr std::string_view _normalMotion3StateKeys[] = {"sleep_motions"};
    static constexpr std::string_view _weightedMotionKeys[] = {"rest_motions"};
    static constexpr std::string_view _weighted3StateMotionKeys[] = {"seq_rest_motions"};
    static constexpr std::string_view _moveMotionSetKeys[] = {"move_motion_sets"};
    static constexpr std::string_view _combatMotionKeys[] = {"battle_idle", "battle_stand", "evade", "groggy", "blow"};
    static constexpr std::string_view _combatDirectionalMotionKeys[] = {"knock_back_motion_map"};
    static constexpr std::string_view _combatMotion3StateKeys[] = {"knock_down_motions"};
    static constexpr std::string_view _attackMotionKeys[] = {"attack_normal", "attack_strong", "attack_dash",
                                                             "counter"};
    static constexpr std::string_view _activeActionMotionKeys[] = {"active_default"};

    std::vector<AnimationElem> normal_motions;
    std::vector<AnimationElem3State> normal_3states;
    std::vector<AnimationElemWeighted> weighted_motions;
    std::vector<AnimationElemWeighted3State> weighted_3states;
    std::vector<AnimationElemMoveSet> move_sets;
    /// Spelt so in stored resources.
    std::vector<AnimationElem> comabt_motions;
    std::vector<AnimationElemDirectional> combat_directions;
    std::vector<AnimationElem3State> combat_3states;
    std::vector<AnimationElemAttack> combat_attacks;
    std::vector<AnimationElem> active_skills;
    std::vector<AnimationElem> etc_motions;

    FIELDS(normal_motions, normal_3states, weighted_motions, weighted_3states, move_sets, comabt_motions,
           combat_directions, combat_3states, combat_attacks, active_skills, etc_motions)

    AnimalFrameworkResource() = default;
    AnimalFrameworkResource(const AnimalFrameworkResource& other);
    AnimalFrameworkResource& operator=(const AnimalFrameworkResource& other);

    /// A resource of the content, shared by every model that names it; null, after logging, when it cannot be read.
    static std::shared_ptr<const AnimalFrameworkResource> Load(const std::string& path);

    /// Null for a key that no element has. The table is made on the first call and never again.
    const AnimationElemBase* GetAnimationElements(std::string_view key) const;
    /// In the order of the lists, then of each list.
    void DoAnimationElements(const std::function<void(const AnimationElemBase&)>& action) const;
    void DoAnimationElements(const std::function<void(AnimationElemBase&)>& action);
    void CollectClips(ClipList& clips) const override;
    /// The clips of every element, without the missing ones and each name once.
    ClipList AllClips() const;
    /// The first clip that the element of that key yields; empty without one.
    std::string FirstClipOf(std::string_view key) const;

    /// One default element a standard key. Attack keys come from the names of the files that hold "Attack", if any.
    void CreateNew(const std::string& frameworkName, const std::vector<std::string>* animFbxFiles = nullptr);

private:
    mutable std::unique_ptr<std::map<std::string, const AnimationElemBase*, std::less<>>> _animationElements;
};

} // namespace Tarvish
