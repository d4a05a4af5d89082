// The displayed name, description and icon of a skill category.
#pragma once

#include "core/shared/Skill.h"

#include <string>

namespace Tarvish::Logic::Skill::Util {

std::string CategoryLocalizeName(Shared::Skill::Category category);
std::string CategoryLocalizeDescription(Shared::Skill::Category category);
std::string CategoryIcon(Shared::Skill::Category category);

} // namespace Tarvish::Logic::Skill::Util
