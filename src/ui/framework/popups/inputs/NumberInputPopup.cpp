/*
 * Builds an amount digit by digit from the keypad or the keyboard and hands it over when
 * confirmed. Every edit ends in SetValue, which caps the amount at the limit and rewrites the
 * label, so the two stay in step. Show sets the limit and the callback for one showing, and
 * confirming passes the amount to that callback through ReportAndHide.
 */
#include "ui/framework/popups/inputs/NumberInputPopup.h"

#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "engine/input/Input.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(NumberInputPopup, _valueLabel, _currencyIcon, _titleLabel, _numbers,
                 Keyed("doubleZeroButton", _00Button), _bsButton, _clearButton, _confirmButton);

void NumberInputPopup::OnAwake() {
    for (int digit = 0; digit < std::ssize(_numbers); ++digit)
        _numbers[digit]->Clicked.Add(this, [this, digit] { Append(10, digit); });
    _00Button->Clicked.Add(this, [this] { Append(100, 0); });
    _bsButton->Clicked.Add(this, [this] { SetValue(_value / 10); });
    _clearButton->Clicked.Add(this, [this] { SetValue(0); });
    _confirmButton->Clicked.Add(this, &NumberInputPopup::OnTryConfirmOnModal);
}

void NumberInputPopup::Show(std::int64_t initial, Shared::Economy::Currency currency, const std::string& title,
                            Confirmed confirmed, std::int64_t maxValue) {
    // The limit comes first, since SetValue caps the initial amount with it.
    _maxValue = maxValue;
    _confirmed = std::move(confirmed);
    SetValue(initial);
    _currencyIcon->SetSpriteName(CurrencyText::GetIcon(currency));
    _titleLabel->SetText(title);
    TooltipBase::Show();
}

void NumberInputPopup::Append(int factor, int digit) {
    // Compared before multiplying, which could overflow.
    const std::int64_t value = std::max<std::int64_t>(_value, 0);
    // With a limit of 500, 49 and a 9 give 499, as 49 is not above (500 - 9) / 10 = 49; 50 and a 1
    // go straight to 500, as 50 is above 49.
    SetValue(value > (_maxValue - digit) / factor ? _maxValue : value * factor + digit);
}

void NumberInputPopup::SetValue(std::int64_t value) {
    _value = std::min(value, _maxValue);
    _valueLabel->SetText(L10N::T::Format("{0:N0}", _value));
}

void NumberInputPopup::OnVisibleUpdate() {
    if (!IsTopMostModal()) return;
    for (const KeyCode key : Input::KeysDown()) {
        // Both key ranges run in order from 0 to 9, so the distance from the first key is the
        // digit: Keypad7 gives 7.
        if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
            Append(10, static_cast<int>(key) - static_cast<int>(KeyCode::Alpha0));
        else if (key >= KeyCode::Keypad0 && key <= KeyCode::Keypad9)
            Append(10, static_cast<int>(key) - static_cast<int>(KeyCode::Keypad0));
        else if (key == KeyCode::Backspace)
            SetValue(_value / 10);
        else if (key == KeyCode::Delete)
            SetValue(0);
    }
}

void NumberInputPopup::OnTryConfirmOnModal() {
    ReportAndHide([this] { _confirmed(_value); });
}

} // namespace Tarvish
