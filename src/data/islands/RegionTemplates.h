// The templates from which islands are made, and their co-operative missions.
#pragma once

#include "core/shared/Faction.h"
#include "core/shared/Region.h"
#include "core/shared/Survival.h"
#include "core/text/Gettext.h"
#include "data/util/SingletonDict.h"

#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct RegionTemplate {
    struct RegionBiome {
        Shared::Region::Biome Biome{};
        std::vector<Shared::Survival::FatigueCategory> Categories;
    };

    std::string Id;         ///< Set from the table's key.
    int AvailableLevel = 0; ///< Worked out for active templates.
    int Level = 0;
    OrderedMap<std::string, std::vector<std::string>> BiomeEffects; ///< Fatigue categories by biome, all in snake case.
    double ExpiresIn = 0;
    bool LifespanInvisible = false;
    bool CannotRevive = false;
    std::vector<Shared::Faction::FactionType> Factions;
    Shared::Region::Role Role{};
    std::vector<std::string> Tags;
    std::string Emblem;
    std::string Season;
    bool UnmatchedSkillAndRecipeHided = false;
    bool Active = false;
    Gettext ApparentClimate;
    SNAKE_FIELDS(Keyed("Id", Id), Keyed("AvailableLevel", AvailableLevel), Level, BiomeEffects, ExpiresIn,
                 LifespanInvisible, Keyed("cannotRevive", CannotRevive), Factions, Role, Tags, Emblem, Season,
                 UnmatchedSkillAndRecipeHided, Active, ApparentClimate)

    std::vector<RegionBiome> GetRegionBiomes() const;
    /// The first land biome that is not a beach; `Invalid` when there is none.
    Shared::Region::Biome MajorBiome() const;
};

struct RegionTemplateDict : Util::SingletonDict<RegionTemplateDict, std::string, RegionTemplate> {
    void OnInitalized();
};

struct RegionCoOp {
    std::string CoOpTodoId;
    Gettext Subject;
    Gettext Description;
    std::string NoticeIcon;
    SNAKE_FIELDS(CoOpTodoId, Subject, Description, NoticeIcon)
};

struct RegionCoOpDict : Util::SingletonDict<RegionCoOpDict, std::string, OrderedMap<std::string, RegionCoOp>> {
    static const RegionCoOp* GetRegionCoOp(const std::string& templateId, const std::string& coOpId);
};

} // namespace Tarvish::Yaml
