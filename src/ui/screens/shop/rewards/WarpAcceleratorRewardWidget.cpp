/*
 * Writes the fixed title once on awake, and the phase and weekly amount at each Set. The amount
 * comes from WarpAcceleratorSystem, not from the message passed in.
 */
#include "ui/screens/shop/rewards/WarpAcceleratorRewardWidget.h"

#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "logic/map/WarpAcceleratorSystem.h"
#include "net/messages/progression/WarpAccelerator.h"
#include "ui/toolkit/text/UILabel.h"

#include <string>

namespace Tarvish {

DEFINE_COMPONENT(WarpAcceleratorRewardWidget, _phaseLabel, _titleLabel, _infoLabel);

void WarpAcceleratorRewardWidget::OnAwake() {
    _titleLabel->SetText(L10N::T::_("워프 가속 단계"));
}

void WarpAcceleratorRewardWidget::Set(const Messages::WarpAcceleratorInfo& info) {
    // The label shows one less than CurrentPhase, so 4 reads as 3.
    _phaseLabel->SetText(std::to_string(info.Warpaccelerator.CurrentPhase - 1));
    const auto [left, limit] = WarpAcceleratorSystem::Instance()->GetWarpMatterAcquisition();
    // The count is formatted first and put in as {2}: 1500 left of 2000 reads 1,500/2,000.
    _infoLabel->SetText(L10N::T::Format("[icon={0}:1.5] <weak>{1}</weak> <bar/> <weak>{2}</weak>",
                                        CurrencyText::GetIcon(Shared::Economy::Currency::WarpMatter),
                                        L10N::T::_("이번 주 획득 가능"),
                                        L10N::T::_("<em>{0:N0}</em>/{1:N0} 개 남음", left, limit)));
}

} // namespace Tarvish
