/*
 * Polls the fatigue on each update, rounds its value and its maximum down to whole numbers, and
 * rewrites the label only when one of them differs from the pair kept last time.
 */
#include "ui/screens/hud/fatigue/FatigueGaugeWidget.h"

#include "core/text/L10N.h"
#include "logic/status/FatigueSystem.h"
#include "ui/toolkit/text/UILabel.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(FatigueGaugeWidget, _valueLabel);

void FatigueGaugeWidget::OnUpdate() {
    const Logic::Fatigue& fatigue = FatigueSystem::Instance()->GetFatigue();
    const int max = static_cast<int>(std::floor(fatigue.Max()));
    const int current = static_cast<int>(std::floor(fatigue.Get()));
    if (max == _maxValue && current == _currentValue) return;
    _maxValue = max;
    _currentValue = current;
    _valueLabel->SetText(L10N::T::Format("[FFD85B]{0}[-] [84847D]/[-] [E8E5DF]{1}[-]", current, max));
}

} // namespace Tarvish
