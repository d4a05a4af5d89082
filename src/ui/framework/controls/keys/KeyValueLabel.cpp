/*
 * Fills a row with two texts. The setters return the row for chaining and do not lay it out;
 * UpdateLayout does that.
 */
#include "ui/framework/controls/keys/KeyValueLabel.h"

#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(KeyValueLabel);

KeyValueLabel& KeyValueLabel::Set(SyncString key, SyncString value) {
    SetKey(std::move(key));
    return SetValue(std::move(value));
}

KeyValueLabel& KeyValueLabel::SetValue(SyncString value) {
    if (Prepare(_valueLabel)) _valueLabel->SetText(std::move(value));
    return *this;
}

} // namespace Tarvish
