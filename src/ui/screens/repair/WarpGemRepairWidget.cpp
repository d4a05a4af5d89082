/*
 * Shows the gem price of an instant repair and keeps the on-off choice in the radio button itself.
 * Clicks on the button and on the label both go through SetChecked, which raises its event only
 * when the state really changes.
 */
#include "ui/screens/repair/WarpGemRepairWidget.h"

#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/skin/UISound.h"
#include "ui/screens/repair/RepairKitsWidget.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(WarpGemRepairWidget, _radioButton, _labelWarpGemRepair);

void WarpGemRepairWidget::Init() {
    if (std::exchange(_initialized, true)) return;
    _radioButton->Clicked.Add(this, [this] { SetChecked(!IsChecked()); });
    PointerEvents::Get(_labelWarpGemRepair->GetNode())->Clicked.Add(this, [this](Node*) {
        UISound::PlayClick(UISound::ClickType::ButtonDefault);
        SetChecked(!IsChecked());
    });
}

void WarpGemRepairWidget::Refresh(int cost) {
    Init();
    _labelWarpGemRepair->SetText(
        L10N::T::_("{0} 사용하여 즉시 수리", CurrencyText::CurrencyFormat(cost, Shared::Economy::Currency::Gem)));
    // Set on the button directly, so clearing the choice for a new price raises no
    // RadioButtonStateChanged.
    _radioButton->SetSelected(false);
}

void WarpGemRepairWidget::Refresh(const Artifact& artifact) {
    // An artifact's price in gems equals its repair value: a value of 40 is passed on as a cost of
    // 40.
    Refresh(RepairKitsWidget::GetRepairValue(artifact));
}

bool WarpGemRepairWidget::IsChecked() const {
    return _radioButton->IsSelected();
}

void WarpGemRepairWidget::SetChecked(bool checked) {
    if (checked == IsChecked()) return;
    _radioButton->SetSelected(checked);
    RadioButtonStateChanged.Raise();
}

} // namespace Tarvish
