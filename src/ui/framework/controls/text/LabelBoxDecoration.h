// A text in a box inside rich text. Its value is the text, or the parameters text and color (hexadecimal).
#pragma once

#include "ui/toolkit/text/ITextLink.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class UILabel;
class UISprite;

class LabelBoxDecoration : public UIWidget, public ITextLinkWithValue {
    COMPONENT(LabelBoxDecoration, UIWidget)

public:
    void SetPresetValue(const std::string& text) override;
    LinkLayoutOption UpdateLayout(const TextBuilder& builder, int size) override;

protected:
    /// Sizes the box round the text at that font size, and returns its size.
    glm::ivec2 FitBox(int fontSize);

    Link<UILabel> _label;
    Link<UISprite> _background;

private:
    /// On each side, as fractions of the font size.
    float _hPaddingRatio = 0;
    float _vPaddingRatio = 0;
    /// The template's, for a value that names none after one that did.
    std::optional<Color> _plainColor;
};

} // namespace Tarvish
