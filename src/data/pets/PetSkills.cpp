/*
 * Registers the active pet skills and their conditions, finds the row for a skill and rank, and
 * composes a skill's flags and descriptive text.
 */
#include "data/pets/PetSkills.h"

#include "core/collections/Collections.h"
#include "core/formatting/Format.h"
#include "core/text/Strings.h"
#include "data/player/StatusEffects.h"
#include "data/util/TableRegistry.h"

#include <utility>

namespace Tarvish::Yaml {

REGISTER_TABLE(PetActiveSkills, "/assets/pet/pet_active_skills");
REGISTER_TABLE(PetActiveSkillConditions, "/assets/pet/pet_active_skill_conditions");

Shared::Pet::SkillContext PetActiveSkill::Context() const {
    int flags = 0;
    // Contexts with the values 1 and 4 would combine to 5; an empty list gives 0.
    for (const auto context : Contextes) flags |= static_cast<int>(context);
    return static_cast<Shared::Pet::SkillContext>(flags);
}

std::string PetActiveSkill::Description() const {
    if (OriginDescription.IsEmpty()) return {};
    std::string text = OriginDescription.ToString();
    std::string_view separator = "\n[size=10] [/size]\n";
    for (const auto& [id, level] : StatusEffect) {
        const auto* effect = StatusEffectTemplateYaml::GetStatusEffectTemplate(id, level);
        if (!effect) continue;
        // The first effect is set off by a small blank line, later ones by commas. Effects without
        // a template are skipped before this, so they use up no separator.
        text += std::exchange(separator, ", ");
        text += Strings::Format("[icon={0}] {1}", effect->Icon, effect->Name);
    }
    return std::string(Strings::Trim(text));
}

const PetActiveSkill* PetActiveSkills::Get(const std::string& skillId, Shared::Pet::SkillRank rank) {
    // An unknown skill reads as an empty map of ranks, so it gives null just as a missing rank
    // does.
    return Collections::TryGet(GetOrEmpty(skillId), rank);
}

const PetActiveSkillCondition* PetActiveSkillConditions::Get(const std::string& skillId, Shared::Pet::SkillRank rank) {
    return Collections::TryGet(GetOrEmpty(skillId), rank);
}

} // namespace Tarvish::Yaml
