// What a caller says about a button that a message box or a popup is to make for it.
#pragma once

#include "ui/framework/controls/buttons/PresetButton.h"

#include <string>

namespace Tarvish {

struct ButtonDescription {
    /// A plain text makes a bordered button.
    ButtonDescription(std::string text, PresetButton::Style style = PresetButton::Style::Border, std::string sound = {},
                      bool disabled = false, PresetButton::Effect effect = PresetButton::Effect::None)
        : Text(std::move(text)), Style(style), Sound(std::move(sound)), Disabled(disabled), Effect(effect) {}

    std::string Text;
    PresetButton::Style Style;
    /// Empty keeps the button's own.
    std::string Sound;
    bool Disabled;
    PresetButton::Effect Effect;
};

} // namespace Tarvish
