/*
 * Treats recipes and blueprints as one indexed run of entries, and applies the server's lists to
 * their flags and to the category's badge. SetAvailableList has to run before SetNewList, because
 * only entries already available can be marked new.
 */
#include "logic/crafting/Category.h"

#include "core/text/LocalizeSystem.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/Recipe.h"

namespace Tarvish::Crafting {

// Name is built from the member, not from the parameter that was moved away; this relies on Id
// being declared before Name.
Category::Category(std::string id) : Id(std::move(id)), Name(LocalizeSystem::Get("#recipe_category_" + Id)) {}

// With five recipes and three blueprints, index 6 is the second blueprint and index 8 gives null.
CategoryItem* Category::GetItem(int index) const {
    if (index < 0 || index >= ItemCount()) return nullptr;
    const int recipes = static_cast<int>(Recipes.size());
    if (index < recipes) return Recipes[index].get();
    return Blueprints[index - recipes].get();
}

std::vector<CategoryItem*> Category::GetItems(Kind kind) const {
    std::vector<CategoryItem*> items;
    if (kind == Kind::Crafting)
        for (const auto& recipe : Recipes) items.push_back(recipe.get());
    if (kind == Kind::Building)
        for (const auto& blueprint : Blueprints) items.push_back(blueprint.get());
    return items;
}

void Category::UpdateNotification() {
    _notification.ClearChild();
    for (int index = 0; index < ItemCount(); ++index) {
        CategoryItem* item = GetItem(index);
        if (item->Available) _notification.AddChild(item->GetNotification());
    }
    _notification.Refresh();
}

void Category::ClearNotification() {
    _notification.BeginSetting();
    for (int index = 0; index < ItemCount(); ++index) GetItem(index)->SetNew(false);
    _notification.EndSetting();
}

bool Category::SetAvailableList(const IdSet* ids, Kind kind) {
    bool changed = false;
    for (CategoryItem* item : GetItems(kind)) {
        const bool available = ids && ids->contains(item->Id);
        changed |= item->Available != available;
        item->Available = available;
    }
    if (changed) UpdateNotification();
    return changed;
}

void Category::SetNewList(const IdSet* ids, Kind kind) {
    // No list leaves the marks as they are, unlike the other two setters, where it clears the
    // flag.
    if (!ids) return;
    for (CategoryItem* item : GetItems(kind)) {
        if (item->Available && ids->contains(item->Id)) item->SetNew(true);
    }
}

void Category::SetLikeList(const IdSet* ids, Kind kind) {
    for (CategoryItem* item : GetItems(kind)) item->Like = ids && ids->contains(item->Id);
}

} // namespace Tarvish::Crafting
