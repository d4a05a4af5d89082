// A keypad for a whole amount of money. The caller hears only of a confirmed amount.
#pragma once

#include "core/shared/Economy.h"
#include "ui/framework/popups/TooltipBase.h"

#include <cstdint>
#include <string>

namespace Tarvish {

class UILabel;

class NumberInputPopup : public TooltipBase {
    COMPONENT(NumberInputPopup, TooltipBase)

public:
    using Confirmed = Callback<void(std::int64_t amount)>;

    void Show(std::int64_t initial, Shared::Economy::Currency currency, const std::string& title, Confirmed confirmed,
              std::int64_t maxValue);

private:
    void OnAwake() override;
    void OnTryConfirmOnModal() override;
    /// A keyboard's digits enter as the keys do, Backspace takes the last digit off and Delete clears the amount.
    void OnVisibleUpdate() override;
    ShortcutButton GetConfirmButton() const override { return {_confirmButton}; }

    void SetValue(std::int64_t value);
    /// Shifts the amount left by `factor` and adds the digit.
    void Append(int factor, int digit);

    Link<UILabel> _valueLabel;
    Link<UISprite> _currencyIcon;
    Link<UILabel> _titleLabel;
    /// Each enters its index.
    std::vector<Ref<SelectableButton>> _numbers;
    Link<SelectableButton> _00Button;
    Link<SelectableButton> _bsButton;
    Link<SelectableButton> _clearButton;
    Link<SelectableButton> _confirmButton;

    Confirmed _confirmed;
    std::int64_t _value = 0;
    std::int64_t _maxValue = 0;
};

} // namespace Tarvish
