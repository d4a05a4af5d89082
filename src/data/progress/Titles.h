// The titles that a player can earn, and the bonuses they bring.
#pragma once

#include "core/shared/Ability.h"
#include "core/text/Gettext.h"
#include "data/util/SingletonDict.h"

#include <string>

namespace Tarvish::Yaml {

struct Title {
    Gettext name;
    Gettext description;
    OrderedMap<Shared::Ability::Basic, int> abilities;
    OrderedMap<std::string, float> modifiers;
    FIELDS(name, description, abilities, modifiers)
};

struct TitleYaml : Util::SingletonDict<TitleYaml, std::string, Title> {};

} // namespace Tarvish::Yaml
