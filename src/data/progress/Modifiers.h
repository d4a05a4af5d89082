// The named modifiers that skills, titles, status effects and items apply, and how their values are shown.
#pragma once

#include "core/shared/Ability.h"
#include "core/text/Gettext.h"
#include "data/util/SingletonDict.h"

#include <string>

namespace Tarvish::Yaml {

struct SkillModifier {
    std::string Icon;
    std::string ReduceType; ///< How several values combine, such as "sum".
    Gettext Description;
    Gettext Name;
    Shared::Ability::IncreaseType IncreaseType{};
    Shared::Ability::ApplyType ApplyType{};
    bool Inverse = false; ///< A positive value is bad for the player.
    SNAKE_FIELDS(Icon, ReduceType, Description, Name, IncreaseType, ApplyType, Inverse)

    std::string_view GetValueFormat() const;
    /// Puts the value into the format that fits it, such as "={0}", "+{0}" or "-{0}". An empty format adds nothing.
    std::string GetValueString(float value, std::string_view replaceFormat, std::string_view positiveFormat,
                               std::string_view negativeFormat) const;
};

struct SkillModifierYaml : Util::SingletonDict<SkillModifierYaml, std::string, SkillModifier> {};

} // namespace Tarvish::Yaml
