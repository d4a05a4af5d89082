/*
 * Registers the structure prototypes and links them with blueprints in both directions, using the
 * prototype's name as the blueprint id.
 */
#include "data/structures/ArtifactPrototypes.h"

#include "data/structures/Blueprints.h"
#include "data/util/TableRegistry.h"

#include <algorithm>

namespace Tarvish::Yaml {

REGISTER_TABLE(ArtifactPrototypeDict, "/assets/entity_types/artifact");

bool ArtifactPrototype::HasComponent(std::string_view component) const {
    return std::ranges::count(components, component) > 0 || std::ranges::count(client_only_components, component) > 0;
}

const Blueprint* ArtifactPrototypeDict::GetBlueprint(int entityType) {
    const ArtifactPrototype* prototype = Get(entityType);
    // Null either for an unknown entity type or for a name that has no blueprint.
    return prototype ? BlueprintDict::Get(prototype->name) : nullptr;
}

const ArtifactPrototype* ArtifactPrototypeDict::FindByBlueprint(std::string_view blueprintId) {
    // A linear scan, as the table is keyed by entity type; the first match wins.
    for (const auto& [entityType, prototype] : All()) {
        if (prototype.name == blueprintId) return &prototype;
    }
    return nullptr;
}

} // namespace Tarvish::Yaml
