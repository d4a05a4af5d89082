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
}

void IconTabWidget::SetDirection(bool horizontal) {
    if (_horizontalSeparator) _horizontalSeparator->SetActive(horizontal);
    if (_verticalSeparator) _verticalSeparator->SetActive(!horizontal);
}

} // namespace Tarvish
