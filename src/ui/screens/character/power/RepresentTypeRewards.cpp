/*
 * Switches between the reward ladder and the empty page for the chosen ability, and remembers that
 * ability to tell a new choice from a refresh of the same one.
 */
#include "ui/screens/character/power/RepresentTypeRewards.h"

#include "core/text/L10N.h"
#include "data/progress/DerivedRewards.h"
#include "engine/scene/Node.h"
#include "logic/progression/StatisticsSystem.h"
#include "ui/screens/character/power/RepresentTypeRewardList.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish::UI::Popup {

DEFINE_COMPONENT(RepresentTypeRewards, _rewardList, _emptyPage, _emptyLabel);

void RepresentTypeRewards::OnEnable() {
    Component::OnEnable();
    _emptyLabel->SetText(L10N::T::_("받을 보상이 없습니다."));
}

void RepresentTypeRewards::OnDisable() {
    Component::OnDisable();
    // Forgetting the ability makes the next Set count as a new choice, so the ladder scrolls back
    // even for the same ability.
    _derived.reset();
}

void RepresentTypeRewards::Set(Shared::Ability::Derived ability) {
    // This has to be compared before _derived is overwritten. An empty _derived differs from any
    // ability.
    const bool reset = _derived != ability;
    _derived = ability;
    const auto* rewards = Yaml::DerivedRewardDatas::Get(ability);
    const bool hasRewards = rewards && !rewards->empty();
    _emptyPage->SetActive(!hasRewards);
    _rewardList->GetNode()->SetActive(hasRewards);
    if (hasRewards) _rewardList->Set(StatisticsSystem::Instance()->GetDeriveds(ability, 0), *rewards, reset);
}

void RepresentTypeRewards::FocusReward(std::optional<std::string> id) {
    _rewardList->SetFocus(std::move(id));
}

} // namespace Tarvish::UI::Popup
