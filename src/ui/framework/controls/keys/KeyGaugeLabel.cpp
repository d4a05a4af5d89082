/*
 * Adds a gauge to the key row: the numbers go to the gauge display, and only when the row has a
 * value label to prepare.
 */
#include "ui/framework/controls/keys/KeyGaugeLabel.h"

#include "ui/framework/controls/gauges/UIGaugeWithPercentage.h"

namespace Tarvish {

DEFINE_COMPONENT(KeyGaugeLabel, _gaugeDisplay);

KeyGaugeLabel& KeyGaugeLabel::Set(SyncString key, Gauge value) {
    SetKey(std::move(key));
    return SetValue(value);
}

KeyGaugeLabel& KeyGaugeLabel::SetValue(Gauge value) {
    if (Prepare(_valueLabel)) _gaugeDisplay->SetGauge(value.Numerator, value.Denominator);
    return *this;
}

} // namespace Tarvish
