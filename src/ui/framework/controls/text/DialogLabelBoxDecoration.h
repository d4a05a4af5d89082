// A text in a box with an arrow on its left, like a speech bubble, inside rich text.
#pragma once

#include "ui/framework/controls/text/LabelBoxDecoration.h"

namespace Tarvish {

class DialogLabelBoxDecoration : public LabelBoxDecoration {
    COMPONENT(DialogLabelBoxDecoration, LabelBoxDecoration)

public:
    void SetPresetValue(const std::string& text) override;
    LinkLayoutOption UpdateLayout(const TextBuilder& builder, int size) override;

private:
    Link<UISprite> _arrow;
    /// How much smaller than the surrounding text its own is.
    int _fontPadding = 4;
};

} // namespace Tarvish
