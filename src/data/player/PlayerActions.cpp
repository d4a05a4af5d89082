/*
 * Registers the battle actions, turns their attack data into warnings placed in the world, and
 * finds the skill that grants an action. OnInitalized gives each row its id, which the search for
 * that skill compares with the action ids of the rewards.
 */
#include "data/player/PlayerActions.h"

#include "data/progress/Skills.h"
#include "data/util/TableRegistry.h"
#include "net/messages/combat/Combat.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::Yaml {

REGISTER_TABLE(PlayerActions, "/assets/player/player_battle_actions");

std::optional<Messages::AttackAlerted> PlayerActionAttackInfo::MakeAlerted(float x, float y, float yaw,
                                                                           double usedAt) const {
    using enum Shared::Battle::DamageType;
    Messages::AttackAlerted warning;
    switch (DamageType) {
    case Melee:
    case CircularArea:
    case Ranged:
        warning.Radius = Radius;
        if (Angles.first != Angles.second) warning.Angles = Vector2(Angles.first, Angles.second);
        break;
    case RectangularArea:
        if (RectHalfSize.first > 0 && RectHalfSize.second > 0)
            warning.RectSizeHalves = Vector2(RectHalfSize.first, RectHalfSize.second);
        break;
    default: return std::nullopt;
    }

    // Yaw 0 faces along +y, with +x to the right. At yaw 90 an offset of (1, 2) moves the centre
    // by (2, -1).
    const Vector2 forward(std::sin(glm::radians(yaw)), std::cos(glm::radians(yaw)));
    const Vector2 right(forward.y, -forward.x);
    const Vector2 center = Vector2(x, y) + right * Offset.first + forward * Offset.second;
    warning.Center = WorldPosition{center.x, center.y};
    // DamageAngle turns only the area; the offset above follows the attacker's yaw alone.
    warning.Yaw = yaw + DamageAngle;
    warning.DamageType = DamageType;
    warning.EventAt = usedAt;
    warning.AttackTime = usedAt + AttackTime;
    return warning;
}

std::optional<SkillAddress> PlayerAction::GetParentSkill() const {
    // The skill tables may be read again under the actions, when an online load finds only them changed.
    const std::pair<const void*, const void*> tables{SkillYaml::Instance(), RewardYaml::Instance()};
    // A search that found nothing is remembered too. Without a skill table the search runs anew
    // each time, since two null tables would otherwise match the initial pair.
    if (tables.first && tables == _parentSkillSearchedIn) return _parentSkill;
    _parentSkillSearchedIn = tables;
    _parentSkill = SkillYaml::FindByReward([this](const Reward& reward) {
        return reward.Type == Shared::Skill::RewardType::Action && std::ranges::count(reward.ActionIds, Id) > 0;
    });
    return _parentSkill;
}

void PlayerActions::OnInitalized() {
    ForEachRow([](const std::string& id, PlayerAction& action) { action.Id = id; });
}

} // namespace Tarvish::Yaml
