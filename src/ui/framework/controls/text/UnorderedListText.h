// An item of a bulleted list inside rich text: it takes a line of its own, and wraps beside its bullet.
#pragma once

#include "ui/toolkit/text/ITextLink.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class UILabel;
class UISprite;

class UnorderedListText : public UIWidget, public ITextLinkWithValue {
    COMPONENT(UnorderedListText, UIWidget)

public:
    void SetPresetValue(const std::string& text) override;
    LinkLayoutOption UpdateLayout(const TextBuilder& builder, int size) override;
    void SetColor(const Color& color) override;

private:
    /// The bullet's column.
    Link<UIWidget> _prefixWidget;
    Link<UISprite> _circle;
    Link<UILabel> _textLabel;
};

} // namespace Tarvish
