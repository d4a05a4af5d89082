// A state of the player's animation ("Stand", "Run"): the clips that can stand for it, and what follows them.
#pragma once

#include "actors/animation/PlayerAnimationCondition.h"

namespace Tarvish {

struct PlayerAnimationStateInfo;

/// Leads to `Clip` within `State`, or without a clip to the best candidate of `State`.
struct PlayerAnimationClipTrasitionInfo {
    std::string State;
    std::string Clip;
    std::vector<PlayerAnimationCondition> Conditions;

    FIELDS(State, Clip, Conditions)

    void Init();
};

class PlayerAnimationStateClip {
public:
    void Init();

    /// The sum of its conditions' scores, or -1 when one of them fails.
    float GetConditionValue(const PlayerAnimationConditionArguments& arguments) const;

    const PlayerAnimationStateInfo* GetParent() const { return _parent; }
    void SetParent(const PlayerAnimationStateInfo* parent) { _parent = parent; }

    std::string Clip;
    std::vector<PlayerAnimationClipTrasitionInfo> Transitions;
    std::vector<PlayerAnimationCondition> Conditions;

    FIELDS(Clip, Transitions, Conditions)

private:
    const PlayerAnimationStateInfo* _parent = nullptr;
};

struct PlayerAnimationStateInfo {
    std::string State;
    std::vector<PlayerAnimationStateClip> Clips;

    FIELDS(State, Clips)

    /// Prepares the candidates, which then point here: the state must not move afterwards.
    void Init();

    /// The first candidate with the highest score, even if all fail; null only without candidates.
    const PlayerAnimationStateClip* Get(const PlayerAnimationConditionArguments& arguments) const;
};

} // namespace Tarvish
