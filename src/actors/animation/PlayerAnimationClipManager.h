// The players' animation tables: which clip a state plays, what each clip is like, and which may replace which.
#pragma once

#include "actors/animation/PlayerAnimationClipInfo.h"
#include "actors/animation/PlayerAnimationStateInfo.h"
#include "core/scene/Singleton.h"

#include <map>
#include <memory>
#include <unordered_map>

namespace Tarvish {

/// The entries that it hands out stay valid for as long as the manager lives, even across a `Reload`.
class PlayerAnimationClipManager : public Singleton<PlayerAnimationClipManager> {
    COMPONENT(PlayerAnimationClipManager, Singleton)

public:
    static constexpr float DefaultTransitionTime = 0.1f;

    const std::vector<PlayerAnimationStateInfo>& States() { return Loaded().States; }
    const std::vector<PlayerAnimationClipInfo>& Clips() { return Loaded().Clips; }
    void Reload();

    // Null for what the tables lack.
    const PlayerAnimationStateInfo* GetPlayerAnimationStateInfo(std::string_view state);
    const PlayerAnimationStateClip* GetPlayerAnimationStateClipInfo(std::string_view clip, std::string_view state);
    const PlayerAnimationClipInfo* GetPlayerAnimationClipInfo(std::string_view clip);

    /// The state's best clip when nothing but the framework is known; empty when there is none.
    std::string GetPlayerAnimationClip(std::string_view state, WeaponFramework framework);

    /// The first transition whose first condition is of that type.
    static const PlayerAnimationClipTrasitionInfo*
    GetTransitionCondition(std::span<const PlayerAnimationClipTrasitionInfo> transitions, TransitionCondition type);

    /// The highest level among the clip's tags; 0 for no clip.
    int GetTagLevel(const PlayerAnimationClipInfo* clip);

private:
    struct Tables {
        std::vector<PlayerAnimationStateInfo> States;
        std::vector<PlayerAnimationClipInfo> Clips;
        std::unordered_map<std::string_view, const PlayerAnimationClipInfo*> ClipsDict;
        std::map<PlayerAnimationClipTag, int> TagLevel;
    };

    const Tables& Loaded();

    /// The last is in use. Characters may still point into the others.
    std::vector<std::unique_ptr<Tables>> _tables;
};

} // namespace Tarvish
