/*
 * Lays out a caption or an icon in the middle of the space that the paddings leave, and works out
 * the size the button would like. Setting content or resizing the widget both end in
 * UpdateContentsSize, which also records the size it worked from.
 */
#include "ui/framework/controls/buttons/PresetButton.h"

#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(PresetButton, _iconSprite, _textLabel, _leftPadding, _rightPadding, _bottomPadding, _topPadding,
                 _clickSoundType, _iconSize);

using UIExtension::IsShown;
using UIExtension::Show;

namespace {

// The lower limit is tested first and wins over a smaller upper one: 50 with limits 80 and 60
// gives 80.
int Limited(int value, int min, int max) {
    if (min > 0 && value < min) return min;
    return max > 0 ? std::min(value, max) : value;
}

} // namespace

void PresetButton::OnInit() {
    Widget()->OnChange.Add(this, [this] {
        // OnChange may come for other reasons than a new size, so the layout runs only when the
        // size differs from the last one laid out.
        if (Widget()->LocalSize() != _prevSize) UpdateContentsSize();
    });
}

bool PresetButton::SetText(const std::string& text, int fontSize) {
    if (!_textLabel) return false;
    // Empty text leaves visibility alone, so a caller can clear the caption and set the icon in
    // either order without hiding the one in use.
    if (!text.empty()) {
        Show(_textLabel, true);
        Show(_iconSprite, false);
    }
    _textLabel->SetText(text);
    if (fontSize > 0) _textLabel->SetFontSize(fontSize);
    UpdateContentsSize();
    return true;
}

bool PresetButton::SetIcon(const std::string& icon, int size) {
    if (!_iconSprite) return false;
    if (!icon.empty()) {
        Show(_iconSprite, true);
        Show(_textLabel, false);
    }
    _iconSprite->SetSpriteName(icon);
    _iconSize = size;
    UpdateContentsSize();
    return true;
}

void PresetButton::UpdateContentsSize() {
    constexpr Vector2 Middle{0.5f, 0.5f};
    _prevSize = Widget()->LocalSize();
    const glm::ivec2 inner = glm::ivec2(_prevSize) - Paddings();
    // Unequal paddings shift the centre: a width of 200 with 10 on the left and 30 on the right
    // leaves 160, centred 90 from the left edge.
    const Vector2 center = Widget()->LocalBox().Min + Vector2(_leftPadding, _bottomPadding) + Vector2(inner) * 0.5f;
    if (_textLabel) {
        _textLabel->SetDimensions(inner.x, inner.y);
        UIUtility::SetPosition(*_textLabel, center, Middle);
    }
    if (_iconSprite) {
        // With 180 by 40 free, an icon size of 0 gives 40, 24 gives 24 and 64 gives 40.
        const int edge = Limited(std::min(inner.x, inner.y), 0, _iconSize);
        if (edge > 0) UIUtility::ResizeToSquare(*_iconSprite, edge);
        UIUtility::SetPosition(*_iconSprite, center, Middle);
    }
}

glm::ivec2 PresetButton::GetPreferredSize(int minWidth, int maxWidth, int minHeight, int maxHeight) {
    if (IsShown(_textLabel)) {
        const UILabel::Overflow overflow = _textLabel->GetOverflowMethod();
        // Measured with free overflow, so that the present width does not limit the text; the old
        // method and the layout are put back afterwards.
        _textLabel->SetOverflowMethod(UILabel::Overflow::ResizeFreely);
        const glm::ivec2 size = glm::ivec2(glm::ceil(_textLabel->PrintedSize())) + Paddings();
        _textLabel->SetOverflowMethod(overflow);
        UpdateContentsSize();
        return {Limited(size.x, minWidth, maxWidth), Limited(size.y, minHeight, maxHeight)};
    }
    if (IsShown(_iconSprite) && _iconSize > 0) return Paddings() + _iconSize;
    return Widget()->LocalSize();
}

} // namespace Tarvish
