// A row with a name on the left, and a value over its maximum as numbers and as a bar.
#pragma once

#include "ui/framework/controls/keys/KeyLabelBase.h"

namespace Tarvish {

class UIGaugeWithPercentage;

class KeyGaugeLabel : public KeyLabelBase {
    COMPONENT(KeyGaugeLabel, KeyLabelBase)

public:
    struct Gauge {
        double Numerator = 0;
        double Denominator = 0;
    };

    KeyGaugeLabel& Set(SyncString key, Gauge value);
    KeyGaugeLabel& SetValue(Gauge value);

private:
    Link<UIGaugeWithPercentage> _gaugeDisplay;
};

} // namespace Tarvish
