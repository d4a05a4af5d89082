/*
 * A preset value becomes a caption or a key picture in the label, and UpdateLayout then sizes the
 * box around it and reports how far to shift it within the line. In text mode the key is plain
 * bracketed text in the colour of its surroundings. Otherwise it is a cap whose colours ShowLook
 * picks by pointer state.
 */
#include "ui/framework/controls/keys/KeyCodeLabel.h"

#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "logic/input/InputKeyboard.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UISpriteManager.h"

namespace Tarvish {

DEFINE_COMPONENT(KeyCodeLabel, _label, _background, _labelColor, _backgroundColor, _hPadding, _vPadding, _minWidth,
                 _minHeight, _backgroundOffset, _fontSize, _textMode, _useIcon);

void KeyCodeLabel::OnEnable() {
    UIWidget::OnEnable();
    ShowLook(Normal);
}

// Text that names no KeyCode is its own caption. A key named "Tab" would look for the sprite
// "key_tab_icon_pc", and without it gets the keyboard's caption.
std::string KeyCodeLabel::CaptionOf(const std::string& text) const {
    const auto key = EnumFromName<KeyCode>(text);
    if (!key) return text;
    const std::string icon = Concat("key_", Strings::ToLower(text), "_icon_pc");
    UISpriteManager* sprites = _useIcon ? UISpriteManager::Instance() : nullptr;
    return sprites && sprites->GetSprite(icon) ? UIExtension::ToEncodedIcon(icon) : InputKeyboard::KeyToCaption(*key);
}

void KeyCodeLabel::SetPresetValue(const std::string& text) {
    _label->SetText(_textMode ? Concat("[ ", CaptionOf(text), " ]") : CaptionOf(text));
}

LinkLayoutOption KeyCodeLabel::UpdateLayout(const TextBuilder&, int size) {
    const int fontSize = _fontSize > 0 ? _fontSize : size;
    _label->SetFontSize(fontSize);
    // Read after the font size is set, since the width depends on it.
    glm::ivec2 box(_label->Width(), fontSize);
    UIExtension::Show(_background, !_textMode);
    if (!_textMode) {
        // A caption 12 wide at font size 20, with paddings 8 and 4 and minimums of 24, gives 20 by
        // 24, raised to 24 by 24.
        box = glm::max(box + glm::ivec2(_hPadding, _vPadding), {_minWidth, _minHeight});
        if (_background) UIUtility::FitSliced(*_background, box);
        _label->GetNode()->SetLocalPosition({_backgroundOffset, 0});
        ShowLook(Normal);
    }
    SetDimensions(box.x, box.y);
    // Centres the box on the line: a box 24 high in text of size 20 is shifted by -2.
    return {.Offset = (size - box.y) * 0.5f};
}

void KeyCodeLabel::SetColor(const Color& color) {
    UIWidget::SetColor(color);
    if (_textMode) _label->SetColor(color.WithAlpha(1));
}

// Leaves text mode alone, so the colour from SetColor is not overwritten.
void KeyCodeLabel::ShowLook(Look look) {
    if (_textMode) return;
    _label->SetColor(_labelColor[look]);
    if (_background) _background->SetColor(_backgroundColor[look]);
}

} // namespace Tarvish
