// The research that a tribe or a single player can run in a laboratory.
#pragma once

#include "core/shared/Economy.h"
#include "core/shared/Laboratory.h"
#include "core/text/Gettext.h"
#include "data/util/SingletonDict.h"

#include <string>

namespace Tarvish::Yaml {

struct ResearchEffect {
    std::string StatusEffectId;
    int Level = 0;
    Shared::Laboratory::EffectApplyLimits ApplyLimits{};
    SNAKE_FIELDS(StatusEffectId, Level, ApplyLimits)
};

struct Research {
    Shared::Laboratory::ResearchCategory Category{};
    Gettext Name;
    ResearchEffect Effect;
    Shared::Economy::Currency Currency{};
    int Amount = 0;
    std::string Icon;
    Shared::Laboratory::LaboratoryTier Tier{};
    SNAKE_FIELDS(Category, Name, Effect, Currency, Amount, Icon, Tier)
};

struct ClanResearch : Research {
    double Duration = 0;
    SNAKE_FIELDS_WITH_BASE(Research, Duration)
};

struct ClanResearchs : Util::SingletonDict<ClanResearchs, std::string, ClanResearch> {};

struct PersonalResearch : Research {
    /// Seconds; as long as the status effect that it grants.
    double Duration() const;
};

struct PersonalResearchs : Util::SingletonDict<PersonalResearchs, std::string, PersonalResearch> {};

} // namespace Tarvish::Yaml
