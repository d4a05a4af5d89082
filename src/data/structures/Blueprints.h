// What can be built and remodelled, and from which materials.
#pragma once

#include "core/shared/Ability.h"
#include "core/text/CatalogueText.h"
#include "core/text/Gettext.h"
#include "data/items/Sources.h"
#include "data/util/Formula.h"
#include "data/util/SingletonDict.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Messages {
struct ArtifactDisplay;
}

namespace Tarvish::Yaml {

struct ArtifactLook {
    Gettext name;
    std::string model_key;
    FIELDS(name, model_key)
};

struct BlueprintSlot {
    std::string slot_id;
    Gettext slot_name;
    Formula size_factor; ///< Multiplies `count` for a site of "x" by "y" tiles.
    int count = 0;
    OrderedMap<std::string, int> required_tags;
    OrderedMap<std::string, int> required_materials;
    OrderedMap<std::string, ArtifactLook> looks; ///< By the tag of the material that gives the look.
    std::vector<SlotSourceInfo> source_info;
    std::string default_look_tag;
    FIELDS(slot_id, slot_name, size_factor, count, required_tags, required_materials, looks, source_info,
           default_look_tag)

    /// The look named by `default_look_tag`, failing that the first; null for a slot without looks.
    const ArtifactLook* GetDefaultLook() const;
};

struct Blueprint {
    std::string category;
    std::string subcategory;
    CatalogueText name;
    Gettext description;
    int min_level = 0;
    int max_level = 0;
    std::string icon;
    std::string default_look; ///< Model key of the part "common".
    int postprocess_time = 0;
    std::string preview;
    OrderedMap<std::string, int> tool_tags;
    std::vector<BlueprintSlot> slots;
    std::string season;
    std::optional<Shared::Ability::Derived> required_ability;
    std::string required_blueprint;
    FIELDS(category, subcategory, name, description, min_level, max_level, icon, default_look, postprocess_time,
           preview, tool_tags, slots, season, required_ability, required_blueprint)
};

struct BlueprintDict : Util::SingletonDict<BlueprintDict, std::string, Blueprint> {
    /// How the structure looks before anything has been chosen for it; empty for an unknown blueprint.
    static Messages::ArtifactDisplay GetDefaultDisplay(const std::string& blueprintId);
};

struct RemodelingBlueprint {
    Gettext Name;
    Gettext Description;
    int MinLevel = 0;
    int MaxLevel = 0;
    int PostprocessTime = 0;
    OrderedMap<std::string, int> ToolTags;
    std::vector<BlueprintSlot> Slots;
    SNAKE_FIELDS(Name, Description, MinLevel, MaxLevel, PostprocessTime, ToolTags, Slots)
};

/// By the id of the blueprint that is remodelled, then by the slot that changes.
struct BlueprintRemodelingsDict
    : Util::SingletonDict<BlueprintRemodelingsDict, std::string, OrderedMap<std::string, RemodelingBlueprint>> {};

} // namespace Tarvish::Yaml
