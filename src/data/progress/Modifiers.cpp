/*
 * Formats modifier values for display, choosing the number format by increase type and the
 * surrounding text by whether the change replaces, helps or harms.
 */
#include "data/progress/Modifiers.h"

#include "core/formatting/Format.h"
#include "data/util/TableRegistry.h"

#include <cmath>

namespace Tarvish::Yaml {

REGISTER_TABLE(SkillModifierYaml, "/assets/skill/modifiers");

std::string_view SkillModifier::GetValueFormat() const {
    return IncreaseType == Shared::Ability::IncreaseType::Ratio ? "0.##%" : "0.#";
}

std::string SkillModifier::GetValueString(float value, std::string_view replaceFormat, std::string_view positiveFormat,
                                          std::string_view negativeFormat) const {
    const bool replaces = ApplyType == Shared::Ability::ApplyType::Replace;
    // The sign is dropped for changes, as the chosen format conveys the direction; a replacing
    // value keeps its own.
    const std::string number =
        Strings::Format("{0:" + std::string(GetValueFormat()) + "}", replaces ? value : std::abs(value));
    std::string_view format;
    if (replaces) {
        format = replaceFormat;
    } else if (value != 0) {
        // With Inverse set, -5 counts as good and takes the positive format. Zero takes neither
        // and stays a bare number.
        format = (value > 0) != Inverse ? positiveFormat : negativeFormat;
    }
    return format.empty() ? number : Strings::Format(format, number);
}

} // namespace Tarvish::Yaml
