// One key of the keyboard inside rich text, as a key cap or in brackets. Its value is a key code's name, or a caption.
#pragma once

#include "ui/toolkit/events/PointerHandler.h"
#include "ui/toolkit/text/ITextLink.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <array>

namespace Tarvish {

class UILabel;
class UISprite;

class KeyCodeLabel : public UIWidget, public ITextLinkWithValue, public virtual PointerHandler {
    COMPONENT(KeyCodeLabel, UIWidget)

public:
    void SetPresetValue(const std::string& text) override;
    LinkLayoutOption UpdateLayout(const TextBuilder& builder, int size) override;
    void SetColor(const Color& color) override;

    void OnHover(bool hovered) override { ShowLook(hovered ? Hovered : Normal); }
    void OnPress(bool pressed) override { ShowLook(pressed ? Pressed : Normal); }

private:
    enum Look { Normal, Hovered, Pressed, LookCount };

    void OnEnable() override;
    void ShowLook(Look look);
    std::string CaptionOf(const std::string& text) const;

    Link<UILabel> _label;
    Ref<UISprite> _background;
    std::array<Color, LookCount> _labelColor;
    std::array<Color, LookCount> _backgroundColor;
    /// Added to the caption's width and to the font size.
    int _hPadding = 0;
    int _vPadding = 0;
    int _minWidth = 0;
    int _minHeight = 0;
    /// Where the caption lies in the box.
    Vector2 _backgroundOffset;
    /// 0 is that of the surrounding text.
    int _fontSize = 0;
    bool _textMode = false;
    /// Show the key's picture, if the atlas has one.
    bool _useIcon = false;
};

} // namespace Tarvish
