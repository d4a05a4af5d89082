// The name of an item tag in its grade's colour, inside rich text. Its value is the tag's id and perhaps ",level".
#pragma once

#include "ui/toolkit/text/ITextLink.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class UILabel;
class UISprite;

class TagDecoration : public UIWidget, public ITextLinkWithValue {
    COMPONENT(TagDecoration, UIWidget)

public:
    void SetPresetValue(const std::string& text) override;
    LinkLayoutOption UpdateLayout(const TextBuilder& builder, int size) override;

private:
    Link<UILabel> _label;
    Link<UISprite> _background;
    int _hPadding = 0;
    int _vPadding = 0;
};

} // namespace Tarvish
