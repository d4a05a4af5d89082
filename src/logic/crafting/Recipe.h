// A crafting recipe of the catalogue: what it makes, from which material slots, at which workbench and with which
// tool, and what must be unlocked first. Its three kinds make a new item, modify one, or fill a reform slot.
#pragma once

#include "core/shared/Ability.h"
#include "core/shared/Item.h"
#include "logic/crafting/CategoryItem.h"
#include "logic/items/ItemSlot.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {
class Artifact;
class ItemData;
} // namespace Tarvish

namespace Tarvish::Crafting {

class RecipeSlot : public ItemSlot {
public:
    NESTED_ENUM(Type, General, ModifyBase, ReformBase);

    int CountMax = 0;
    Type SlotType = Type::General;

    bool IsBase() const { return Id == "base"; }
    bool IsSuitableItem(const ItemData& item, bool ignoreSubReason) const override;
};

class Recipe : public CategoryItem {
public:
    int Count = 0;
    bool DeductModifiableCount = false;
    std::string Subcategory;
    std::string Description;
    Shared::Item::CraftType Type = Shared::Item::CraftType::Invalid;
    int MinLevel = 0;
    int MaxLevel = 0;
    bool Entrusts = false;
    float DurationWait = 0;
    std::optional<Shared::Ability::Derived> RequiredAbility;
    std::string RequiredRecipe;
    OrTagFilter AllowedWorkbench;
    OrTagFilter AllowedTool;
    std::vector<RecipeSlot> Slots;

    Kind GetKind() const override { return Kind::Crafting; }

    bool HasRequiredWorkbench() const { return AllowedWorkbench.Count() > 0; }
    bool HasRequiredTool() const { return AllowedTool.Count() > 0; }
    /// True when none is needed; false for none, or one that is broken or lacks the tags.
    bool IsValidWorkbench(const Artifact* workbench) const;
    /// Follows the chain of required recipes, which must all be known and unlocked. A chain that comes back to a
    /// recipe it has met fails: a served table may hold such a loop.
    bool HasRequiredRecipe() const;
    bool HasRequiredRecipe(const std::function<const Recipe*(std::string_view)>& find) const;
};

class RecipeCraft final : public Recipe {
public:
    std::string PrototypeId;
    std::string_view ClassName() const override { return "RecipeCraft"; }
};

class RecipeModify final : public Recipe {
public:
    float AddColorRate = 0;
    std::string_view ClassName() const override { return "RecipeModify"; }
};

class RecipeReform final : public Recipe {
public:
    std::string RecipeNameForSlot;
    std::string_view ClassName() const override { return "RecipeReform"; }
};

} // namespace Tarvish::Crafting
