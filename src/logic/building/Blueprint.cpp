#include "logic/building/Blueprint.h"

#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/Blueprints.h"

namespace Tarvish::Building {

Blueprint::Blueprint(std::string id, const Yaml::Blueprint& record)
    : SubCategory(record.subcategory), Description(record.description), MinLevel(record.min_level),
      MaxLevel(record.max_level), AllowedToolTag(&record.tool_tags), RequiredAbility(record.required_ability),
      RequiredBlueprint(record.required_blueprint) {
    Id = std::move(id);
    Name = record.name;
    Category = record.category;
    Icon = record.icon;
    Season = record.season;
}

void Blueprint::SetPrototypeInfo(int entityType, const Yaml::ArtifactPrototype& prototype) {
    EntityType = entityType;
    Permanent = prototype.permanent;
    ArtifactIcon = prototype.icon;
    IsShowCraftMode = prototype.is_craft;
}

} // namespace Tarvish::Building
