// One craft category of the catalogue: its recipes, then its blueprints, in table order, and the badge that sums the
// new marks of its unlocked entries.
#pragma once

#include "logic/crafting/CategoryItem.h"
#include "logic/notification/NotificationContainer.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tarvish::Building {
class Blueprint;
}

namespace Tarvish::Crafting {

class Recipe;

class Category : public INotificationable {
public:
    using Kind = CategoryItem::Kind;
    using IdSet = std::set<std::string, std::less<>>;

    explicit Category(std::string id);

    std::string Id;
    std::string Name;
    std::vector<std::shared_ptr<Recipe>> Recipes;
    std::vector<std::shared_ptr<Building::Blueprint>> Blueprints;

    int ItemCount() const { return static_cast<int>(Recipes.size() + Blueprints.size()); }
    /// Recipe i below the recipe count, else blueprint (i - recipe count).
    CategoryItem* GetItem(int index) const;
    std::vector<CategoryItem*> GetItems(Kind kind) const;

    Notification* GetNotification() override { return &_notification; }
    void UpdateNotification();
    /// The player has looked: every new mark goes off.
    void ClearNotification();

    /// A null list makes every entry of that kind unavailable. Returns whether any availability changed.
    bool SetAvailableList(const IdSet* ids, Kind kind);
    void SetNewList(const IdSet* ids, Kind kind);
    void SetLikeList(const IdSet* ids, Kind kind);

private:
    Notification::Container _notification;
};

} // namespace Tarvish::Crafting
