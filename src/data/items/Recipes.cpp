/*
 * Registers the recipe tables and turns the recipes' add-ons into an index from blueprint to
 * decorations.
 */
#include "data/items/Recipes.h"

#include "core/collections/Collections.h"
#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(RecipeDict, "/assets/item/recipes");
REGISTER_TABLE(BonusPrototypeYaml, "/assets/item/bonus_prototypes");
REGISTER_TABLE(ReformTechSupportDict, "/assets/item/tech_support");

const std::vector<Decoration>* RecipeDict::GetDecorations(const std::string& blueprintId) {
    return Instance() ? Collections::TryGet(Instance()->_decorations, blueprintId) : nullptr;
}

void RecipeDict::OnInitalized() {
    for (const auto& [id, recipe] : Rows) {
        // A blueprint gets its entry together with its first decoration, so a list that is found
        // is never empty and HasDecoration need only test for null.
        for (const auto& [blueprintId, decoration] : recipe.add_on) _decorations[blueprintId].push_back(decoration);
    }
}

} // namespace Tarvish::Yaml
