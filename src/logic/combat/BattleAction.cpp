/*
 * Sets up an action's activation state from its data and answers timing questions against the
 * server's clock.
 */
#include "logic/combat/BattleAction.h"

#include "core/time/Times.h"

#include <algorithm>

namespace Tarvish::Logic::Combat {

BattleAction::BattleAction(Yaml::PlayerAction data) : Data(std::move(data)) {
    const auto& condition = Data.Meta.ActiveCondition;
    // A time of 0, unlike none, marks a follow-up that is not yet activated.
    if (condition && condition->ActiveType == Shared::Battle::ActiveType::UseAction) ActivatedUntil = 0;
}

std::optional<double> BattleAction::GetDeactivateUntil() const {
    const double now = Times::ServerNow();
    std::optional<double> until;
    if (CooldownUntil > now) until = CooldownUntil;
    // The later end wins: at 100, a cooldown until 105 and a prohibition until 103 give 105.
    if (ProhibitedUntil > now) until = std::max(until.value_or(ProhibitedUntil), ProhibitedUntil);
    return until;
}

bool BattleAction::IsActivatedBy(const std::string& actionId) const {
    const auto& condition = Data.Meta.ActiveCondition;
    return condition && condition->ActiveType == Shared::Battle::ActiveType::UseAction && condition->Value == actionId;
}

} // namespace Tarvish::Logic::Combat
