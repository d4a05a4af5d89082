/*
 * Decides whether an item fits a recipe's slot, whether a workbench will do, and whether the
 * recipes that a recipe depends on are unlocked. The three answers are separate and change
 * nothing; RecipeSystem::CanCraftNow puts them together with the player's items.
 */
#include "logic/crafting/Recipe.h"

#include "actors/structures/Artifact.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/items/ItemData.h"

#include <algorithm>
#include <set>

namespace Tarvish::Crafting {

// The general slot test comes first, then a base needs more: one to modify must have modifications
// left, one to reform must have an unfilled reform slot. With ignoreSubReason, 0 modifications
// left or filled reform slots are let through, but a base without reform slots is still refused.
bool RecipeSlot::IsSuitableItem(const ItemData& item, bool ignoreSubReason) const {
    if (!ItemSlot::IsSuitableItem(item, ignoreSubReason)) return false;
    switch (SlotType) {
    case Type::ModifyBase: return ignoreSubReason || item.ModifiableCount > 0;
    case Type::ReformBase:
        if (item.ReformSlots().empty()) return false;
        return ignoreSubReason || std::ranges::any_of(item.ReformSlots(), [](const auto& slot) {
                   return !slot.RecipeId || slot.RecipeId->empty();
               });
    default: return true;
    }
}

bool Recipe::IsValidWorkbench(const Artifact* workbench) const {
    if (!HasRequiredWorkbench()) return true;
    if (!workbench) return false;
    // A structure without durability comes with a gauge of no nodes; it cannot wear out, so it is never broken.
    const Gauge& durability = workbench->ArtifactState.Durability;
    if (!durability.Determination().empty() && durability.Get() <= durability.Min()) return false;
    return std::ranges::any_of(AllowedWorkbench.Tags, [workbench](const auto& allowed) {
        const Messages::Tag* tag = workbench->GetTag(allowed.Id);
        return tag && tag->Level >= allowed.Level;
    });
}

bool Recipe::HasRequiredRecipe() const {
    return HasRequiredRecipe([](std::string_view id) { return RecipeSystem::GetRecipe(id); });
}

bool Recipe::HasRequiredRecipe(const std::function<const Recipe*(std::string_view)>& find) const {
    // The recipe's own Id counts as met, so a chain of A requiring B requiring A fails when it
    // comes back to A.
    std::set<std::string, std::less<>> met{Id};
    for (std::string required = RequiredRecipe; !required.empty();) {
        if (!met.insert(required).second) return false;
        const Recipe* recipe = find(required);
        if (!recipe || !recipe->Available) return false;
        required = recipe->RequiredRecipe;
    }
    return true;
}

} // namespace Tarvish::Crafting
