// The active skills of pets at each rank, and which pets can learn them.
#pragma once

#include "core/shared/Pet.h"
#include "core/text/Gettext.h"
#include "data/util/SingletonDict.h"

#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct PetActiveSkill {
    Gettext OriginDescription;
    std::vector<Shared::Pet::SkillContext> Contextes;
    Shared::Pet::SkillType Type{};
    Gettext Name;
    std::string Icon;
    std::string CategoryIcon;
    double Cooltime = 0;
    float Duration = 0;
    OrderedMap<std::string, int> StatusEffect; ///< Level by status effect id.
    SNAKE_FIELDS(Keyed("description", OriginDescription), Keyed("context", Contextes), Type, Name, Icon, CategoryIcon,
                 Cooltime, Duration, StatusEffect)

    /// The situations in which the skill can be used, as one set of flags.
    Shared::Pet::SkillContext Context() const;
    /// The table's description, followed by the status effects that the skill grants.
    std::string Description() const;
};

using PetActiveSkillRankDict = OrderedMap<Shared::Pet::SkillRank, PetActiveSkill>;

struct PetActiveSkills : Util::SingletonDict<PetActiveSkills, std::string, PetActiveSkillRankDict> {
    using SingletonDict::Get;
    static const PetActiveSkill* Get(const std::string& skillId, Shared::Pet::SkillRank rank);
};

struct PetActiveSkillCondition {
    float Weight = 0;
    std::vector<int> EntityType;
    OrderedMap<std::string, int> TagCondition;
    bool ForFightable = false;
    bool ForRidable = false;
    SNAKE_FIELDS(Weight, EntityType, TagCondition, ForFightable, ForRidable)
};

using PetActiveSkillConditionDict = OrderedMap<Shared::Pet::SkillRank, PetActiveSkillCondition>;

struct PetActiveSkillConditions
    : Util::SingletonDict<PetActiveSkillConditions, std::string, PetActiveSkillConditionDict> {
    using SingletonDict::Get;
    static const PetActiveSkillCondition* Get(const std::string& skillId, Shared::Pet::SkillRank rank);
};

} // namespace Tarvish::Yaml
