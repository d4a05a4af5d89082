// The catalogue entry of one kind of structure the player can build: its texts, the tool the work needs and the
// structure it becomes. The recipe catalogue makes them from the blueprint table and files them by category.
#pragma once

#include "core/shared/Ability.h"
#include "logic/crafting/CategoryItem.h"
#include "logic/items/TagFilter.h"

#include <optional>
#include <string>

namespace Tarvish::Yaml {
struct ArtifactPrototype;
struct Blueprint;
} // namespace Tarvish::Yaml

namespace Tarvish::Building {

class Blueprint final : public Crafting::CategoryItem {
public:
    Blueprint(std::string id, const Yaml::Blueprint& record);

    std::string SubCategory;
    int EntityType = 0;
    bool Permanent = false;
    std::string Description;
    std::string ArtifactIcon;
    bool IsShowCraftMode = false;
    int MinLevel = 0;
    int MaxLevel = 0;
    OrTagFilter AllowedToolTag;
    std::optional<Shared::Ability::Derived> RequiredAbility;
    std::string RequiredBlueprint;

    Kind GetKind() const override { return Kind::Building; }
    std::string_view ClassName() const override { return "Blueprint"; }

    /// Completes it with the structure that it builds.
    void SetPrototypeInfo(int entityType, const Yaml::ArtifactPrototype& prototype);
};

} // namespace Tarvish::Building
