/*
 * Wraps a two-state slider: on and off become 1 and 0, immediately is passed on negated, and the
 * slider's ValueChanged is raised again as this widget's own.
 */
#include "ui/screens/settings/controls/SwitchWidget.h"

#include "ui/framework/controls/inputs/BinaryToggleSlider.h"

namespace Tarvish {

DEFINE_COMPONENT(SwitchWidget, _switch);

void SwitchWidget::OnAwake() {
    _switch->ValueChanged.Add(this, [this](bool value) { ValueChanged.Raise(value); });
}

void SwitchWidget::SetValue(bool value, bool dispatchEvent, bool immediately) {
    _switch->Set(value ? 1 : 0, dispatchEvent, !immediately);
}

void SwitchWidget::SetSwitchEnabled(bool enabled) {
    _switch->SetDisabled(!enabled);
}

} // namespace Tarvish
