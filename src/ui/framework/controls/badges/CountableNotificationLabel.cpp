/*
 * Turns a count into badge text and sizes the background sprite to fit, so the text has to be set
 * before the label is measured.
 */
#include "ui/framework/controls/badges/CountableNotificationLabel.h"

#include "engine/base/Strings.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(CountableNotificationLabel, _backgroundSprite, _maxCount, _horizontalMargin, _verticalMargin, _minSize,
                 _isAdjustBgSize);

void CountableNotificationLabel::Set(int count) {
    if (!UIExtension::SetActiveAnd(*GetNode(), count >= 1)) return;
    SetText(_maxCount > 0 && count > _maxCount ? Concat(_maxCount, "+") : Concat(count));
    if (!_isAdjustBgSize) return;
    // A label 12 wide with a margin of 5 gives 12 + 10 = 22, unless _minSize is larger.
    _backgroundSprite->SetDimensions(std::max(_minSize, Width() + 2 * _horizontalMargin),
                                     std::max(_minSize, Height() + 2 * _verticalMargin));
}

void CountableNotificationLabel::SetBackgroundColor(Color color) {
    _backgroundSprite->SetColor(color);
}

} // namespace Tarvish
