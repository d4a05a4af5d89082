// A developer's preview of where the action in progress will hit: its attack areas on the ground, following the
// player's root motion until each attack's moment has passed. It works only while CombatSystem::AttackAlertEnabled.
#pragma once

#include "data/player/PlayerActions.h"
#include "engine/base/Ref.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {
struct PlayerAnimationClipInfo;
class AnimationState;
} // namespace Tarvish

namespace Tarvish::Logic::Combat {

class BattleAction;

class UsingActionAlert {
public:
    struct Item {
        std::optional<int> Id;
        Yaml::PlayerActionAttackInfo Info;
    };

    void Set(const std::shared_ptr<BattleAction>& action);
    void Update();
    const std::vector<Item>& Items() const { return _items; }

private:
    void Clear();

    std::shared_ptr<BattleAction> _action;
    std::vector<Item> _items;
    const PlayerAnimationClipInfo* _cachedClip = nullptr;
    AnimationState* _cachedState = nullptr;
    std::optional<std::size_t> _ghostIndex;
};

} // namespace Tarvish::Logic::Combat
