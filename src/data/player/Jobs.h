// The former jobs that a new character chooses from.
#pragma once

#include "core/shared/Player.h"
#include "core/shared/Skill.h"
#include "core/text/Gettext.h"
#include "data/util/SingletonDict.h"

namespace Tarvish::Yaml {

struct Job {
    OrderedMap<Shared::Skill::Category, int> category_levels;
    Gettext description;
    FIELDS(category_levels, description)
};

struct JobsYaml : Util::SingletonDict<JobsYaml, Shared::Player::Job, Job> {};

} // namespace Tarvish::Yaml
