// The catalogue of everything the player can make: the recipes and blueprints of the tables, by category in the order
// the tables first name them, with the server's word on which are unlocked, liked and new.
#pragma once

#include "engine/base/OrderedMap.h"
#include "logic/crafting/Category.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tarvish {
struct BiomeSpriteInfo;
}

namespace Tarvish::Yaml {
struct ArtifactPrototype;
struct Blueprint;
struct Recipe;
} // namespace Tarvish::Yaml

namespace Tarvish::Crafting {

class RecipeContainer : public INotificationable {
public:
    using Kind = CategoryItem::Kind;

    /// The build steps, in this order, once the tables have loaded.
    void InitRecipes(const OrderedMap<std::string, Yaml::Recipe>& recipes);
    void InitBlueprints(const OrderedMap<std::string, Yaml::Blueprint>& blueprints,
                        const OrderedMap<int, Yaml::ArtifactPrototype>& prototypes);
    /// A blueprint for each natural object that may be placed, in the blueprints' own category.
    void InitAbstractNaturalBlueprint(const OrderedMap<int, Tarvish::BiomeSpriteInfo>* sprites);
    void InitNotifications();

    const std::vector<std::unique_ptr<Category>>& Categories() const { return _categoryList; }
    Notification* GetNotification() override { return &_notification; }

    /// The first of that id, categories in order; null for an empty or unknown id.
    Recipe* GetRecipe(std::string_view id, Category** category = nullptr) const;
    Building::Blueprint* GetBlueprint(std::string_view id, Category** category = nullptr) const;
    Building::Blueprint* GetBlueprintOfEntityType(int entityType) const;
    std::vector<Building::Blueprint*> GetAllBlueprints() const;
    void EnumerateRecipes(const std::function<void(Recipe&)>& callback) const;
    void EnumerateBlueprints(const std::function<void(Building::Blueprint&)>& callback) const;

    /// The server's lists; unknown ids are ignored, and a null list of available ids locks every entry of the kind.
    void SetAvailableList(const std::vector<std::string>* available, const std::vector<std::string>* newIds, Kind kind);
    void SetLikeList(const std::vector<std::string>* liked, Kind kind);

private:
    Category& GetOrAddCategory(const std::string& id);

    std::vector<std::unique_ptr<Category>> _categoryList;
    Notification::Container _notification;
};

} // namespace Tarvish::Crafting
