/*
 * Shows the reward's currency, amount and state, and asks for the reward when the item is tapped
 * while available; a free function beside it opens the tooltip on the unstable factor. The tap
 * handler is registered once in OnAwake and reads the stored state at the moment of the tap, so
 * Set alone decides whether a tap does anything.
 */
#include "ui/screens/map/ExploreReward.h"

#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "logic/map/MapSystem.h"
#include "net/messages/items/Wallet.h"
#include "ui/framework/effects/highlights/GlitteringDots.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/LineTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(ExploreReward, _rewardItem, _rewardLabel, _checked, _effect, _glitteringEffect, _currencyIcon,
                 _currencyCount);

using L10N::T::_;

namespace {

/// How long the unstable factor's explanation stays.
constexpr float UnstableTooltipSeconds = 10;
constexpr int UnstableTooltipWidth = 400;

} // namespace

void ExploreReward::OnAwake() {
    PointerEvents::Get(_rewardItem.Get())->Clicked.Add(this, [this](Node*) {
        // The tap only sends the request. The state and its look change when Set is next called.
        if (_state == RewardState::Available) MapSystem::RequestFullCountPOIsReward();
    });
}

void ExploreReward::Set(RewardState state, const Messages::Cost& cost) {
    _currencyIcon->SetSpriteName(CurrencyText::GetIcon(cost.Currency));
    _currencyCount->SetText(std::to_string(cost.Amount));
    switch (state) {
    case RewardState::Received: _rewardLabel->SetText(L10N::T::Format("[D4CEBEBE]{0}[-]", _("보상 획득함"))); break;
    case RewardState::Available: _rewardLabel->SetText(L10N::T::Format("[ffd85b]{0}[-]", _("보상 획득 가능"))); break;
    case RewardState::Locked: _rewardLabel->SetText(L10N::T::Format("[ffffff]{0}[-]", _("탐험 완료 보상"))); break;
    // Returning here keeps the last valid state, label and effects, so that state goes on deciding
    // what a tap does. The icon and amount have already been replaced by then.
    case RewardState::Invalid: return;
    }
    _state = state;
    _checked->SetActive(state == RewardState::Received);
    _effect->SetActive(state == RewardState::Available);
    if (state == RewardState::Available)
        _glitteringEffect->Play();
    else
        _glitteringEffect->Hide();
}

void ShowUnstableFactorTooltip(Node& tapped) {
    auto* tooltip = PopupGroup::Take<LineTooltip>();
    if (!tooltip) return;
    // Placeholders {1} to {3} fill the coloured span with what gets harder, {4} and {5} the
    // emphasised one with what is gained.
    tooltip->Set(_("불안정 지수"),
                 L10N::T::Format("{0}\n\n[9E0B0FFF]{1}\n{2}\n{3}[-]\n<em>{4}\n{5}</em>",
                                 _("<em>불안정 지수</em>에 따라 <em>난이도</em>와 <em>보상</em>이 증가합니다."),
                                 _("불안정 환경 효과 증가"), _("야생 동물 전투력 증가"), _("채집 확률 감소"),
                                 _("경험치 획득량 증가"), _("재료 속성 레벨 증가")));
    tooltip->MaxWidth = UnstableTooltipWidth;
    tooltip->Direction = TooltipBase::TooltipDirection::Horizontal;
    tooltip->Show(&tapped, {}, UnstableTooltipSeconds);
}

} // namespace Tarvish
