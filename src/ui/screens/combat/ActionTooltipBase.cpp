/*
 * Holds the subject of an action tooltip, turns it into a title, a value and a description, and
 * sizes the result. A caller names the subject through a Set overload or SetTamingHelp; FillData
 * then writes the labels from it, and the UpdateLayout of the mobile or PC class fits them. Hiding
 * drops the subject, so the next showing starts with none.
 */
#include "ui/screens/combat/ActionTooltipBase.h"

#include "core/formatting/Format.h"
#include "core/text/L10N.h"
#include "data/pets/PetSkills.h"
#include "data/player/PlayerActions.h"
#include "data/progress/Skills.h"
#include "logic/combat/BattleAction.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/interaction/ContextActionButtonBase.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ActionTooltipBase, _titleLabel, _descriptionLabel, _layout);
DEFINE_COMPONENT(ActionTooltip);
DEFINE_COMPONENT(ActionTooltip_PC);

namespace {

/// The name of the skill level that grants the action; empty when none does.
std::string ParentSkillName(const Yaml::PlayerAction& action) {
    const auto address = action.GetParentSkill();
    if (!address) return {};
    const auto* skills = Yaml::SkillYaml::Get(address->Category);
    if (!skills) return {};
    const auto skill = skills->find(address->SkillId);
    if (skill == skills->end()) return {};
    const auto variant = skill->second.find(address->SubId);
    // Levels count from 1 while the list counts from 0: level 3 reads element 2. Level 0, or a
    // level past the end of the list, yields an empty name.
    if (variant == skill->second.end() || address->Level < 1 || address->Level > std::ssize(variant->second)) return {};
    return variant->second[address->Level - 1].Name;
}

} // namespace

void ActionTooltipBase::Set(const std::shared_ptr<Logic::Combat::BattleAction>& action) {
    _playerAction = action;
}
void ActionTooltipBase::Set(const Yaml::PlayerAction& action) {
    // The row is copied here, whereas the pet skill below is kept by address and must stay alive
    // until the tooltip hides or is reset.
    _defaultPlayerAction = action;
}
void ActionTooltipBase::Set(const Yaml::PetActiveSkill& skill) {
    _petAction = &skill;
}
void ActionTooltipBase::Set(ContextActionButtonBase& button) {
    _contextActionButton = &button;
}

// The Set overloads do not clear one another, so without this an earlier subject could hide a
// later one: a taming flag left standing would win over any action in FillData.
void ActionTooltipBase::ResetArgument() {
    _playerAction = nullptr;
    _defaultPlayerAction.reset();
    _petAction = nullptr;
    _contextActionButton = nullptr;
    _isTamingHelp = false;
}

void ActionTooltipBase::OnHide() {
    TooltipBase::OnHide();
    ResetArgument();
}

std::string ActionTooltipBase::StaminaText(float cost) {
    return cost > 0 ? Strings::Format("[icon=img_character_energy] {0:0}", cost) : std::string();
}

void ActionTooltipBase::Fill(const std::string& name, const std::string& value, const std::string& description) {
    _titleLabel->Set(name, value);
    _descriptionLabel->SetText(description);
}

// The first subject found wins, in the order taming, battle action, table action, pet skill,
// context button. With none set, the labels keep the text they had.
void ActionTooltipBase::FillData() {
    if (_isTamingHelp) {
        Fill(L10N::T::_("포획"), {},
             L10N::T::_("동물 포획은 포획용 아이템이 필요하며, 동물 체력이 일정 이하일 때 사용할 수 있습니다."));
    } else if (_playerAction) {
        const auto& meta = _playerAction->Data.Meta;
        Fill(meta.Name, StaminaText(_playerAction->Stamina()), meta.Description);
    } else if (_defaultPlayerAction) {
        const auto& meta = _defaultPlayerAction->Meta;
        std::string description = meta.Description;
        // Only an action known from its table names the skill it needs; the line is added below
        // the description, and left out when no skill level is found.
        if (const std::string skill = ParentSkillName(*_defaultPlayerAction); !skill.empty())
            description =
                Strings::Format("{0}<br>10</br>{1}", description, L10N::T::_("<em>{0}</em> 스킬이 필요합니다.", skill));
        Fill(meta.Name, StaminaText(meta.Stamina), description);
    } else if (_petAction) {
        Fill(_petAction->Name, {}, _petAction->Description());
    } else if (ContextActionButtonBase* button = _contextActionButton.Get()) {
        Fill(L10N::T::GetName(button->Menu.Action), {}, button->Description);
    }
}

// The wider of the name and the padded description decides, capped at 400. A name of 150 and a
// description printed 200 wide give max(150, 240) = 240, and the description then wraps at 240 -
// 40 = 200.
void ActionTooltip::UpdateLayout() {
    const int titleWidth = static_cast<int>(std::ceil(_titleLabel->GetPreferredSize(MaxWidth).x));
    // Measured at the widest wrap first: the printed size depends on the overflow width, and one
    // left from an earlier, narrower subject would make the tooltip too narrow.
    _descriptionLabel->SetOverflowWidth(MeasureWidth);
    const float printed = _descriptionLabel->PrintedSize().x + DescriptionPadding;
    const int width = static_cast<int>(std::ceil(std::min<float>(std::max<float>(titleWidth, printed), MaxWidth)));
    _titleLabel->UpdateLayout(width);
    _descriptionLabel->SetOverflowWidth(width - DescriptionPadding);
    _layout.UpdateLayout(width, 0);
    UIUtility::UpdateAnchors(GetNode());
}

// Nothing is measured here, as the width is fixed; a long description grows in height only.
void ActionTooltip_PC::UpdateLayout() {
    _titleLabel->UpdateLayout(Width);
    _descriptionLabel->SetOverflowWidth(DescriptionWidth);
    _layout.UpdateLayout(Width, 0);
    UIUtility::UpdateAnchors(GetNode());
}

} // namespace Tarvish
