// Which template is the body of each button style, on either interface, and which the overlay of each effect.
#pragma once

#include "ui/framework/controls/buttons/PresetButton.h"
#include "ui/toolkit/ResourceSingleton.h"

#include <map>
#include <string>

namespace Tarvish {

class SelectableButtonStyle : public ResourceSingleton<SelectableButtonStyle> {
public:
    static constexpr auto ResourcePath = "selectable_button_style";

    // Template names; empty for a value that has none.
    static std::string GetStyle(PresetButton::Style style);
    static std::string GetEffect(PresetButton::Effect effect);

    FIELDS(_style, _style_PC, _effect)

private:
    std::map<PresetButton::Style, std::string> _style;
    /// Only those that differ.
    std::map<PresetButton::Style, std::string> _style_PC;
    std::map<PresetButton::Effect, std::string> _effect;
};

} // namespace Tarvish
