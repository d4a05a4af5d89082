// A line with a key on the left and a value on the right, inside rich text. Its parameters are key and value.
#pragma once

#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/toolkit/text/ITextLink.h"

namespace Tarvish {

class KeyValueDecoration : public KeyValueLabel, public ITextLinkWithValue {
    COMPONENT(KeyValueDecoration, KeyValueLabel)

public:
    void SetPresetValue(const std::string& text) override;
    LinkLayoutOption UpdateLayout(const TextBuilder& builder, int size) override;
};

} // namespace Tarvish
