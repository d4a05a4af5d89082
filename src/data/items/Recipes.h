// The crafting recipes, their bonus items, and the paid support for reforms.
#pragma once

#include "core/shared/Ability.h"
#include "core/shared/Item.h"
#include "core/text/Gettext.h"
#include "data/items/Sources.h"
#include "data/util/SingletonDict.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Yaml {

/// The decoration's model key, followed by a non-empty text when it takes a colour.
using Decoration = std::vector<std::string>;

struct RecipeSlot {
    std::string slot_id;
    Gettext slot_name;
    int count_min = 0;
    int count_max = 0;
    OrderedMap<std::string, int> required_tags; ///< Any one suffices, as in the other maps of tag to level.
    OrderedMap<std::string, int> required_materials;
    std::vector<SlotSourceInfo> source_info;
    FIELDS(slot_id, slot_name, count_min, count_max, required_tags, required_materials, source_info)
};

struct Recipe {
    OrderedMap<std::string, Decoration> add_on; ///< By the id of the blueprint that it decorates.
    Shared::Item::CraftType type{};
    Gettext name;
    Gettext description;
    int count = 0;
    bool deduct_modifiable_count = false;
    std::string category;
    std::string subcategory;
    std::string icon;
    int min_level = 0;
    int max_level = 0;
    int duration_wait = 0;
    bool entrusts = false;
    OrderedMap<std::string, int> tool_tags;
    OrderedMap<std::string, int> workbench_tags;
    std::vector<RecipeSlot> slots;
    std::string prototype_id;
    float add_color_rate = 0;
    Gettext recipe_name_for_slot;
    std::optional<Shared::Ability::Derived> required_ability;
    std::string required_recipe;
    std::string season;
    bool IsSeasonalRegionBounded = false;
    SNAKE_FIELDS(add_on, type, name, description, count, deduct_modifiable_count, category, subcategory, icon,
                 min_level, max_level, duration_wait, entrusts, tool_tags, workbench_tags, slots, prototype_id,
                 add_color_rate, recipe_name_for_slot, required_ability, required_recipe, season,
                 IsSeasonalRegionBounded)
};

struct RecipeDict : Util::SingletonDict<RecipeDict, std::string, Recipe> {
    /// The decorations that recipes offer for a blueprint, in table order; null when there are none.
    static const std::vector<Decoration>* GetDecorations(const std::string& blueprintId);
    static bool HasDecoration(const std::string& blueprintId) { return GetDecorations(blueprintId) != nullptr; }

    void OnInitalized();

private:
    OrderedMap<std::string, std::vector<Decoration>> _decorations;
};

struct BonusPrototype {
    std::string PrototypeId;
    int Count = 0;
    SNAKE_FIELDS(PrototypeId, Count)
};

struct BonusPrototypes {
    float Rate = 0;
    std::vector<BonusPrototype> Prototypes;
    SNAKE_FIELDS(Rate, Prototypes)
};

/// The extra items that a craft may yield, by recipe id.
struct BonusPrototypeYaml : Util::SingletonDict<BonusPrototypeYaml, std::string, std::vector<BonusPrototypes>> {};

struct ReformTechSupportTag {
    int MinLevel = 0;
    int MaxLevel = 0;
    SNAKE_FIELDS(MinLevel, MaxLevel)
};

struct ReformTechSupport {
    int RandomNumberPiece = 0;
    OrderedMap<std::string, ReformTechSupportTag> Tags;
    SNAKE_FIELDS(Keyed("r_piece", RandomNumberPiece), Tags)
};

/// By the id of the reform recipe.
struct ReformTechSupportDict : Util::SingletonDict<ReformTechSupportDict, std::string, ReformTechSupport> {};

} // namespace Tarvish::Yaml
