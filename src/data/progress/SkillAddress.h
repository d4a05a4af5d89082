// Names one level of one variant of a skill in the skill table.
#pragma once

#include "core/shared/Skill.h"

#include <string>

namespace Tarvish::Yaml {

struct SkillAddress {
    Shared::Skill::Category Category{};
    std::string SkillId;
    std::string SubId;
    int Level = 0; ///< From 1.

    bool operator==(const SkillAddress&) const = default;
};

} // namespace Tarvish::Yaml
