/*
 * Looks up template names in the shared style resource, where a missing resource gives an empty
 * name just as a missing entry does.
 */
#include "ui/framework/controls/buttons/SelectableButtonStyle.h"

#include "app/platform/Platform.h"

namespace Tarvish {

std::string SelectableButtonStyle::GetStyle(PresetButton::Style style) {
    const SelectableButtonStyle* styles = Instance();
    if (!styles) return {};
    // A style without a PC entry falls through to the common map.
    if (Platform::Instance().UsePCUI() && styles->_style_PC.contains(style)) return styles->_style_PC.at(style);
    return styles->_style.contains(style) ? styles->_style.at(style) : std::string();
}

std::string SelectableButtonStyle::GetEffect(PresetButton::Effect effect) {
    const SelectableButtonStyle* styles = Instance();
    return styles && styles->_effect.contains(effect) ? styles->_effect.at(effect) : std::string();
}

} // namespace Tarvish
