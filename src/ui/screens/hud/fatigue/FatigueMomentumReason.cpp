/*
 * Fills one cause line with its text and icon, and gives out its widget for layout.
 */
#include "ui/screens/hud/fatigue/FatigueMomentumReason.h"

#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(FatigueMomentumReason, _textLabel, _iconSprite);

void FatigueMomentumReason::Set(const std::string& text, const std::string& sprite) {
    _textLabel->SetText(text);
    _iconSprite->SetSpriteName(sprite);
}

UIWidget& FatigueMomentumReason::Widget() const {
    // Looked up once and kept; the node must carry a UIWidget.
    if (!_widget) _widget = GetNode()->Get<UIWidget>();
    return *_widget;
}

} // namespace Tarvish
