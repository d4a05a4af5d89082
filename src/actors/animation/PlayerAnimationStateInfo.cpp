/*
 * Initialises a state's clips with their conditions and transitions, then picks the clip whose
 * conditions score highest. Init has to come before Get, since unparsed conditions have no values
 * to compare.
 */
#include "actors/animation/PlayerAnimationStateInfo.h"

#include <limits>

namespace Tarvish {

void PlayerAnimationClipTrasitionInfo::Init() {
    for (auto& condition : Conditions) condition.Init<TransitionCondition>();
}

void PlayerAnimationStateClip::Init() {
    for (auto& transition : Transitions) transition.Init();
    for (auto& condition : Conditions) condition.Init<StateClipCondition>();
}

float PlayerAnimationStateClip::GetConditionValue(const PlayerAnimationConditionArguments& arguments) const {
    float total = 0;
    for (const auto& condition : Conditions) {
        const float score = condition.GetContionValue(arguments);
        // One failure outweighs all other scores; a clip without conditions totals 0 and so still
        // beats a failing one.
        if (score < 0) return -1;
        total += score;
    }
    return total;
}

void PlayerAnimationStateInfo::Init() {
    for (auto& candidate : Clips) {
        candidate.Init();
        candidate.SetParent(this);
    }
}

const PlayerAnimationStateClip*
PlayerAnimationStateInfo::Get(const PlayerAnimationConditionArguments& arguments) const {
    const PlayerAnimationStateClip* best = nullptr;
    float bestScore = std::numeric_limits<float>::lowest();
    for (const auto& candidate : Clips) {
        const float score = candidate.GetConditionValue(arguments);
        // Ties keep the earlier clip: scores of -1, 1.5 and 1.5 pick the second.
        if (score <= bestScore) continue;
        best = &candidate;
        bestScore = score;
    }
    return best;
}

} // namespace Tarvish
