/*
 * Fills a popup for one representative power: its derived abilities with the player's values and,
 * when at least one has rewards, a reward pane beside them. The power, an ability or a reward can
 * be picked before it is filled; FillData settles these into _type, _deriveds, _hasReward and
 * _selected. UpdateLayout sizes the panels from _hasReward, so the data has to be filled first. A
 * list node and its ability share one index in _deriveds, which is how highlights and clicks are
 * matched. Hiding clears the choices.
 */
#include "ui/screens/character/power/RepresentTypePopup.h"

#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/progress/DerivedRewards.h"
#include "engine/scene/Node.h"
#include "logic/progression/StatisticsSystem.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/character/power/RepresentTypeRewards.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::UI::Popup {

DEFINE_COMPONENT(RepresentTypePopup, _titleLabel, _helpButton, _scrollViewContainer, _scrollView, _rewards);

namespace {

using L10N::T::_;

// The pointer leads into the constants' own map and must not be freed. Null covers both absent
// constants and a power without an entry.
const OrderedMap<Shared::Ability::Derived, float>* AbilitiesOf(Shared::Ability::RepresentType power) {
    const auto* constants = Yaml::Constants::Instance();
    if (!constants) return nullptr;
    const auto found = constants->RepresentAbilities.find(power);
    return found == constants->RepresentAbilities.end() ? nullptr : &found->second;
}

bool HasRewards(Shared::Ability::Derived ability) {
    const auto* rewards = Yaml::DerivedRewardDatas::Get(ability);
    return rewards && !rewards->empty();
}

} // namespace

void RepresentTypePopup::OnAwake() {
    TooltipBase::OnAwake();
    _scrollView->Nodes.Init({this, [this](Node* node) {
                                 PointerEvents::Get(node)->Clicked.Add(this, &RepresentTypePopup::OnNodeClicked);
                             }});
    ResetArguments();
    PointerEvents::Get(_helpButton.Get())->Clicked.Add(this, [this](Node*) { ShowHelp(); });
    StatisticsSystem::Instance()->StatisticsUpdated.Add(this, [this] {
        if (IsVisible()) MarkAsChanged();
    });
}

void RepresentTypePopup::OnHide() {
    TooltipBase::OnHide();
    // A _type left over would make Derived refuse to pick a power next time, and the old reward
    // would stay focused.
    ResetArguments();
}

void RepresentTypePopup::ResetArguments() {
    _type.reset();
    _selected.reset();
    _reset = true;
    _rewards->FocusReward(std::nullopt);
}

// The ability is recorded as selected even when a power is already set and false comes back.
// Powers are tried in the listed order, so the first one that contains the ability wins.
bool RepresentTypePopup::Derived(DerivedType ability) {
    _selected = ability;
    if (_type) return false;
    for (const RepresentType power :
         {RepresentType::CombatPower, RepresentType::CraftingPower, RepresentType::CollectingPower}) {
        const auto* abilities = AbilitiesOf(power);
        if (abilities && abilities->contains(ability)) {
            _type = power;
            return true;
        }
    }
    return false;
}

bool RepresentTypePopup::FocusReward(const std::string& rewardId) {
    // The id is passed on before the early return, so its rung can be marked even when an ability
    // is already selected.
    _rewards->FocusReward(rewardId);
    if (_selected) return false;
    for (const auto& [ability, rungs] : Yaml::DerivedRewardDatas::All()) {
        const bool holds = std::ranges::any_of(rungs, [&](const auto& rung) { return rung.RewardId == rewardId; });
        // With no power set yet, an ability that holds the reward but counts towards no power does
        // not end the search; the next holder is tried.
        if (holds && Derived(ability)) return true;
    }
    return false;
}

void RepresentTypePopup::FillData() {
    if (!_type) _type = RepresentType::CraftingPower;
    _titleLabel->SetText(_("{0} 상세정보", L10N::T::GetName(*_type)));
    _helpButton->SetActive(*_type == RepresentType::CraftingPower);

    _hasReward = false;
    _deriveds.clear();
    if (const auto* abilities = AbilitiesOf(*_type)) {
        for (const auto& [ability, weight] : *abilities) _deriveds.push_back(ability);
        std::ranges::stable_sort(_deriveds, {}, [](DerivedType ability) { return static_cast<int>(ability); });
    }
    auto& nodes = _scrollView->Nodes;
    nodes.BeginLoad();
    for (const DerivedType ability : _deriveds) {
        Node& node = *nodes.GetNext();
        UIExtension::SetLabelText(node, "Key", L10N::T::GetName(ability));
        const float value = StatisticsSystem::Instance()->GetDeriveds(ability, 0);
        // The value is cut, not rounded: 12.9 shows as 12.
        UIExtension::SetLabelText(node, "Value", std::to_string(static_cast<int>(std::trunc(value))));
        _hasReward = _hasReward || HasRewards(ability);
    }
    nodes.EndLoad();

    if (_hasReward) {
        // A missing selection, or one from another power, falls back to the first ability. The
        // list cannot be empty here, because one of its members set _hasReward. That first ability
        // may have no rewards itself; the pane then shows its empty page.
        if (!_selected || std::ranges::find(_deriveds, *_selected) == _deriveds.end()) _selected = _deriveds.front();
        _rewards->GetNode()->SetActive(true);
        Select(_selected);
    } else {
        _rewards->GetNode()->SetActive(false);
        Select(std::nullopt);
    }
}

void RepresentTypePopup::Select(std::optional<DerivedType> ability) {
    _selected = ability;
    for (int index = 0; index < _scrollView->Nodes.Count(); ++index) {
        if (auto* selectable = _scrollView->Nodes[index]->Get<Selectable>())
            selectable->SetSelected(ability && index < std::ssize(_deriveds) && _deriveds[index] == *ability);
    }
    if (_hasReward && ability) _rewards->Set(*ability);
}

void RepresentTypePopup::OnNodeClicked(Node* node) {
    if (!_hasReward) return;
    for (int index = 0; index < _scrollView->Nodes.Count() && index < std::ssize(_deriveds); ++index)
        if (_scrollView->Nodes[index] == node) return Select(_deriveds[index]);
}

void RepresentTypePopup::UpdateLayout() {
    // At a safe width of 800 with rewards, the frame is min(850, 700) = 700 wide and the list
    // min(300, 280) = 280. Without rewards the frame is 540 and the container 484.
    const int width = _hasReward ? std::min(MaxWidthWithRewards, UIManager::SafeWidth() - 100) : PlainWidth;
    const int listWidth = _hasReward ? std::min(MaxListWidth, static_cast<int>(std::trunc(width * 0.4f))) : PlainWidth;
    const int height = std::min(MaxHeight, UIManager::SafeHeight() - 120);
    if (auto* frame = GetNode()->Get<UIWidget>()) frame->SetDimensions(width, height);
    _scrollViewContainer->SetWidth(_hasReward ? listWidth : width - 56);
    UIUtility::UpdateAnchors(GetNode());
    // Only the first layout after ResetArguments moves the scroll back, so a refresh caused by new
    // statistics keeps the player's place.
    if (std::exchange(_reset, false)) _scrollView->ResetPosition();
}

void RepresentTypePopup::ShowHelp() {
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    std::string text = _("제작 능력을 올리기 위해서는") + "\n";
    for (const std::string& line :
         {_("적절한 장비와 칭호를 착용하세요."), _("관련 연습 스킬을 습득하세요."), _("관련 연구소를 건설하세요."),
          _("장비 개조 후, 기술지원을 받으세요."), _("능력치를 올려주는 음식을 먹으세요.")})
        text += "<br>10</br><li>" + line + "</li>";
    constexpr int HelpWidth = 500;
    constexpr float HelpSeconds = 10;
    tooltip->Set(std::string(), text, HelpWidth);
    // Above or below the button: beside it, the list of five lines would cover the powers it explains.
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Show(_helpButton.Get(), {0, 0}, HelpSeconds);
}

} // namespace Tarvish::UI::Popup
