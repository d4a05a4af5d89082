/*
 * Picks the status effect template that fits a level and turns its formulas into plain numbers for
 * messages.
 */
#include "data/player/StatusEffects.h"

#include "data/util/LevelRange.h"
#include "data/util/TableRegistry.h"
#include "net/messages/interaction/StatusEffects.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(StatusEffectTemplateYaml, "/assets/survival/status_effects");

// Evaluates each formula at the given level and keeps the table's order. The level is not compared
// with MinLevel and MaxLevel here, so pass the one the template was found with.
std::vector<Messages::EffectDetail> StatusEffectTemplate::GetEffects(int level) const {
    std::vector<Messages::EffectDetail> details;
    for (const EffectDetail& effect : Effects)
        details.push_back({.Type = effect.Type, .Key = effect.Key, .Value = effect.GetValue(level)});
    return details;
}

const StatusEffectTemplate* StatusEffectTemplateYaml::GetStatusEffectTemplate(const std::string& id, int level) {
    return Util::FindForLevel(Get(id), level);
}

} // namespace Tarvish::Yaml
