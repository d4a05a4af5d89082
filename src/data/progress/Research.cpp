/*
 * Registers both research tables and derives how long personal research takes, whereas clan
 * research stores its own duration.
 */
#include "data/progress/Research.h"

#include "data/player/StatusEffects.h"
#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(ClanResearchs, "/assets/clan_research");
REGISTER_TABLE(PersonalResearchs, "/assets/personal_research");

double PersonalResearch::Duration() const {
    // The level both selects the template and feeds its formula. Without a matching template the
    // duration is 0.
    const auto* effect = StatusEffectTemplateYaml::GetStatusEffectTemplate(Effect.StatusEffectId, Effect.Level);
    return effect ? effect->GetDuration(Effect.Level) : 0;
}

} // namespace Tarvish::Yaml
