// A row with a name on the left and a text on the right.
#pragma once

#include "ui/framework/controls/keys/KeyLabelBase.h"

namespace Tarvish {

class KeyValueLabel : public KeyLabelBase {
    COMPONENT(KeyValueLabel, KeyLabelBase)

public:
    KeyValueLabel& Set(SyncString key, SyncString value);
    KeyValueLabel& SetValue(SyncString value);
};

} // namespace Tarvish
