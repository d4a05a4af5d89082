#include "ui/screens/shop/rewards/WarpAcceleratorRewardWidget.h"

#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "net/messages/progression/WarpAccelerator.h"
#include "ui/toolkit/text/UILabel.h"

#include <string>

namespace Tarvish {

DEFINE_COMPONENT(WarpAcceleratorRewardWidget, _phaseLabel, _titleLabel, _infoLabel);

void WarpAcceleratorRewardWidget::OnAwake() {
    _titleLabel->SetText(L10N::T::_("워프 가속 단계"));
}

void WarpAcceleratorRewardWidget::Set(const Messages::WarpAcceleratorInfo& info) {
    _phaseLabel->SetText(std::to_string(info.Warpaccelerator.CurrentPhase - 1));
    // TODO(warp accelerators): "<em>{0:N0}</em>/{1:N0} 개 남음" after "이번 주 획득 가능", with what
    // WarpAcceleratorSystem::GetWarpMatterAcquisition leaves of the weekly limit.
    _infoLabel->SetText(L10N::T::Format("[icon={0}:1.5] <weak>{1}</weak>",
                                        CurrencyText::GetIcon(Shared::Economy::Currency::WarpMatter),
                                        L10N::T::_("이번 주 획득 가능")));
}

} // namespace Tarvish
