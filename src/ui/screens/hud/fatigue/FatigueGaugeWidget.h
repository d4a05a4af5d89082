// The fatigue's present and greatest values as one line.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class UILabel;

class FatigueGaugeWidget : public Component {
    COMPONENT(FatigueGaugeWidget, Component)

private:
    void OnUpdate() override;

    Link<UILabel> _valueLabel;
    int _maxValue = 0;
    int _currentValue = 0;
};

} // namespace Tarvish
