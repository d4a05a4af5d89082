#include "ui/framework/controls/tabs/IconTabWidget.h"

#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(IconTabWidget, _iconSprite, _textLabel, _verticalSeparator, _horizontalSeparator);

void IconTabWidget::Set(std::string_view icon, SyncString text) {
    if (_textLabel) _textLabel->SetText(std::move(text));
    if (!_iconSprite) return;
    _iconSprite->SetSpriteName(icon);
    UIUtility::ResizeToSquare(*_iconSprite);
    _iconSprite->GetNode()->SetActive(!icon.empty());
    PlaceCaption(!icon.empty());
}

void IconTabWidget::PlaceCaption(bool underIcon) {
    if (!_textLabel) return;
    if (!_captionUnderIcon) _captionUnderIcon = {_textLabel->BottomAnchor, _textLabel->TopAnchor};
    auto [bottom, top] = *_captionUnderIcon;
    // A tab without an icon has its caption in its middle, with no empty place above it. A caption pinned under the
    // icon moves to the middle; one stretched between two sides stays.
    if (!underIcon) {
        for (AnchorPoint* anchor : {&bottom, &top}) {
            if (!anchor->Pin) continue;
            anchor->Relative = 0.5f;
            anchor->Absolute = 0;
        }
    }
    if (_textLabel->BottomAnchor == bottom && _textLabel->TopAnchor == top) return;
    _textLabel->BottomAnchor = bottom;
    _textLabel->TopAnchor = top;
    _textLabel->UpdateAnchors();
}

void IconTabWidget::SetDirection(bool horizontal) {
    if (_horizontalSeparator) _horizontalSeparator->SetActive(horizontal);
    if (_verticalSeparator) _verticalSeparator->SetActive(!horizontal);
}

} // namespace Tarvish
