#include "ui/screens/clan/ClanResearchPopup.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/economy/CurrencyText.h"
#include "data/player/StatusEffects.h"
#include "data/progress/Research.h"
#include "logic/research/ResearchSystem.h"
#include "logic/status/StatusEffect.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/effects/blur/BlurController.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanResearchPopup, _textName, _textStatusEffect, _scrollViewForStatusEffects, _textAmount,
                 _textDuration, _button);

using L10N::T::_;
using Shared::Laboratory::EffectApplyLimits;

std::string ClanResearchPopup::GetStatusEffectApplyLimits(const Yaml::ResearchEffect& effect) {
    switch (effect.ApplyLimits) {
    case EffectApplyLimits::Always: return _("어디에서나 적용");
    case EffectApplyLimits::ClanTerritory: return _("부족 영토 내에서만 적용");
    default: return {};
    }
}

std::string ClanResearchPopup::GetStatusEffectText(const Yaml::ResearchEffect& effect) {
    const Yaml::StatusEffectTemplate* status =
        Yaml::StatusEffectTemplateYaml::GetStatusEffectTemplate(effect.StatusEffectId, effect.Level);
    if (!status) return {};
    std::string text = Logic::StatusEffect::EffectsText(status->GetEffects(effect.Level));
    if (text.empty()) text = status->Description.ToString();
    return std::string(Strings::Trim(L10N::T::Format("{0}\n\n{1}", text, GetStatusEffectApplyLimits(effect))));
}

void ClanResearchPopup::OnAwake() {
    TooltipBase::OnAwake();
    _button->Clicked.Add(this, &ClanResearchPopup::ButtonClicked);
}

void ClanResearchPopup::Show(const std::string& laboratoryId, Point2 laboratoryTile, const std::string& researchId) {
    const Yaml::ClanResearch* research = Yaml::ClanResearchs::Get(researchId);
    if (!research) return;
    _laboratoryId = laboratoryId;
    _laboratoryTile = laboratoryTile;
    _researchId = researchId;
    _textName->SetText(research->Name);
    _textStatusEffect->SetText(GetStatusEffectText(research->Effect));
    _textAmount->SetText(CurrencyText::CurrencyFormat(research->Amount, research->Currency));
    _textDuration->SetText(TimedeltaFormatter::Format(research->Duration, 2, "min"));
    TooltipBase::Show();
    // Another research's effect is read from its start, not where the last one was left.
    _scrollViewForStatusEffects->ResetPosition();
}

void ClanResearchPopup::OnShow() {
    TooltipBase::OnShow();
    BlurController::BlurOn(BlurKey, BlurController::Mask::UI);
}

void ClanResearchPopup::OnHide() {
    BlurController::BlurOff(BlurKey);
    TooltipBase::OnHide();
}

void ClanResearchPopup::ButtonClicked() {
    ResearchSystem::Instance()->StartClanResearch(_laboratoryId, _laboratoryTile, _researchId);
    Hide();
}

} // namespace Tarvish::UI
