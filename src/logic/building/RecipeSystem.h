// What the player can make: the building blueprints by category, which of them the server has unlocked, marked as
// new or liked, and their remodelling variants.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "logic/building/Blueprint.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tarvish {

namespace Messages {
struct ArtifactBlueprints;
}

class RecipeSystem : public GameSystem<RecipeSystem> {
    COMPONENT(RecipeSystem, GameSystem)
public:
    NESTED_ENUM(RecipeType, None, Crafting, Building);

    /// After the server's list of recipes or of blueprints was applied.
    Event<RecipeType> RecipeItemsUpdated;

    RecipeSystem();
    ~RecipeSystem() override;

    /// None for an id, or entity type, that names no blueprint.
    static const Building::Blueprint* GetBlueprint(const std::string& id);
    static const Building::Blueprint* GetBlueprint(int entityType);
    /// Every blueprint, in the table's order; natural objects that may be planted come last outside online worlds.
    const std::vector<std::shared_ptr<Building::Blueprint>>& Blueprints();
    const Building::RemodelingBlueprints& RemodelingBlueprints();

    /// Sends the like, and applies the answer as a pushed list.
    void LikeBlueprint(const std::string& id, bool like, Callback<> onSuccess = {});

    // TODO(crafting): the crafting recipes, their likes, the tracked recipe, material checks and near workbenches

private:
    void OnAwake() override;
    void OnReady();
    void Build();
    void EnsureBuilt();
    void ApplyBlueprints(const Messages::ArtifactBlueprints& list);

    bool _built = false;
    std::vector<std::shared_ptr<Building::Blueprint>> _blueprints;
    OrderedMap<std::string, Building::Blueprint*> _byId;
    Building::RemodelingBlueprints _remodelingBlueprints;
    std::set<std::string> _newBlueprintIds;
};

} // namespace Tarvish
