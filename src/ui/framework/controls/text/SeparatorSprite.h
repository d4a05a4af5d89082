// A horizontal rule inside rich text, as wide as its label. Its value is the sprite's name.
#pragma once

#include "ui/toolkit/text/ITextLink.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class UILabel;
class UISprite;

class SeparatorSprite : public UIWidget, public ITextLinkWithValue {
    COMPONENT(SeparatorSprite, UIWidget)

public:
    void SetPresetValue(const std::string& text) override;
    LinkLayoutOption UpdateLayout(const TextBuilder& builder, int size) override;

private:
    Link<UISprite> _sprite;
};

} // namespace Tarvish
