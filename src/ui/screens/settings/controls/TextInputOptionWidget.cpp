/*
 * Reports the field's text on submit and again on loss of focus, so listeners can get the same
 * text twice.
 */
#include "ui/screens/settings/controls/TextInputOptionWidget.h"

#include "ui/toolkit/text/UIInput.h"

namespace Tarvish {

DEFINE_COMPONENT(TextInputOptionWidget, _input);

void TextInputOptionWidget::OnAwake() {
    _input->OnSubmit.Add(this, &TextInputOptionWidget::OnSubmitText);
    _input->OnFocus.Add(this, [this](bool focused) {
        if (!focused) OnSubmitText();
    });
}

const std::string& TextInputOptionWidget::GetValue() const {
    return _input->GetValue();
}

void TextInputOptionWidget::SetValue(std::string_view text) {
    _input->SetValue(text);
}

void TextInputOptionWidget::OnSubmitText() {
    // Passes a copy, so a listener can call SetValue without changing the string it was given.
    OnSubimt.Raise(*this, std::string(GetValue()));
}

} // namespace Tarvish
