/*
 * A click plays its sound and flips the stored value through SetValue with the event on; a caller
 * that passes false changes the mark silently.
 */
#include "ui/screens/settings/controls/CheckBoxWidget.h"

#include "ui/framework/skin/UISound.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(CheckBoxWidget, _checkSprite);

void CheckBoxWidget::SetValue(bool value, bool dispatchEvent) {
    _value = value;
    _checkSprite->GetNode()->SetActive(value);
    if (dispatchEvent) ValueChanged.Raise(value);
}

void CheckBoxWidget::OnClick() {
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    SetValue(!_value, true);
}

} // namespace Tarvish
