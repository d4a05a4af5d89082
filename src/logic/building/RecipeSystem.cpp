/*
 * Keeps the list of blueprints, built from the loaded data when first asked for, and marks which
 * of them the server makes available, liked or new. The getters build the list if needed, and
 * loading the data again marks it stale. The server's list is asked for once the game is ready and
 * is laid over the built blueprints, after which listeners are told to refresh.
 */
#include "logic/building/RecipeSystem.h"

#include "app/GameManager.h"
#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/Blueprints.h"
#include "net/Connections.h"
#include "net/messages/crafting/Recipes.h"
#include "world/terrain/DataHelper.h"

#include <set>

namespace Tarvish {

DEFINE_COMPONENT(RecipeSystem);

RecipeSystem::RecipeSystem() = default;
RecipeSystem::~RecipeSystem() = default;

void RecipeSystem::OnAwake() {
    auto& frontend = Connections::Frontend();
    frontend.On<Messages::ArtifactBlueprints>(this, &RecipeSystem::ApplyBlueprints);
    if (GameManager::HasInstance()) {
        // Only marks the list as stale; the rebuild waits for the next use.
        GameManager::Instance()->YamlLoaded.Add(this, [this] { _built = false; });
        GameManager::Instance()->AddOnReady(this, &RecipeSystem::OnReady);
    }
}

void RecipeSystem::OnReady() {
    Connections::Frontend().Send(Messages::GetArtifactBlueprints{});
}

// The pointer does not own the blueprint, and a rebuild replaces the list behind it, so it should
// not be kept for long.
const Building::Blueprint* RecipeSystem::GetBlueprint(const std::string& id) {
    auto& system = *Instance();
    system.EnsureBuilt();
    const auto found = system._byId.find(id);
    return found == system._byId.end() ? nullptr : found->second;
}

// Gives the first match in list order, or null.
const Building::Blueprint* RecipeSystem::GetBlueprint(int entityType) {
    for (const auto& blueprint : Instance()->Blueprints()) {
        if (blueprint->EntityType == entityType) return blueprint.get();
    }
    return nullptr;
}

const std::vector<std::shared_ptr<Building::Blueprint>>& RecipeSystem::Blueprints() {
    EnsureBuilt();
    return _blueprints;
}

const Building::RemodelingBlueprints& RecipeSystem::RemodelingBlueprints() {
    EnsureBuilt();
    return _remodelingBlueprints;
}

void RecipeSystem::EnsureBuilt() {
    if (!_built) Build();
}

void RecipeSystem::Build() {
    // A rebuild makes new objects, so availability already received from the server is carried
    // over by id.
    std::set<std::string> available;
    for (const auto& blueprint : _blueprints) {
        if (blueprint->Available) available.insert(blueprint->Id);
    }
    _blueprints.clear();
    _byId.clear();
    for (const auto& [id, record] : Yaml::BlueprintDict::All()) {
        auto blueprint = std::make_shared<Building::Blueprint>(id, record);
        _blueprints.push_back(blueprint);
    }
    for (const auto& [entityType, prototype] : Yaml::ArtifactPrototypeDict::All()) {
        for (const auto& blueprint : _blueprints) {
            if (blueprint->Id == prototype.name) blueprint->SetPrototypeInfo(entityType, prototype);
        }
    }
    // Outside online play, craftable biome sprites join the list as blueprints too.
    if (GameManager::ClusterMode != ClusterMode::Online) {
        for (const auto& [entityType, sprite] : DataHelper::GetBiomeSpriteInfos()) {
            if (sprite.IsCraft) _blueprints.push_back(std::make_shared<Building::Blueprint>(sprite));
        }
    }
    // Runs after the sprites are added, so they can be found by id as well. If an id occurs twice,
    // the later blueprint is the one found.
    for (const auto& blueprint : _blueprints) {
        blueprint->Available = available.contains(blueprint->Id);
        _byId[blueprint->Id] = blueprint.get();
    }
    _remodelingBlueprints.Initialize();
    // An empty result does not count as built, so the next use tries again.
    _built = !_blueprints.empty();
}

void RecipeSystem::ApplyBlueprints(const Messages::ArtifactBlueprints& list) {
    // The flags are set on existing blueprints, so the list has to be there first.
    EnsureBuilt();
    const std::set<std::string> ids(list.Ids.begin(), list.Ids.end());
    const std::set<std::string> liked(list.LikedBlueprintIds.begin(), list.LikedBlueprintIds.end());
    for (const auto& blueprint : _blueprints) {
        // Natural blueprints are available whether or not the server lists them.
        blueprint->Available = ids.contains(blueprint->Id) || blueprint->IsNatural;
        blueprint->Like = liked.contains(blueprint->Id);
    }
    _newBlueprintIds = {list.NewBlueprintIds.begin(), list.NewBlueprintIds.end()};
    RecipeItemsUpdated.Raise(RecipeType::Building);
}

// The server answers with the whole list, which is applied before `onSuccess` runs.
void RecipeSystem::LikeBlueprint(const std::string& id, bool like, Callback<> onSuccess) {
    Connections::Frontend()
        .Send(Messages::SetBlueprintLike{.BlueprintId = id, .Like = like})
        .On<Messages::ArtifactBlueprints>(this, [this, onSuccess](const Messages::ArtifactBlueprints& list) {
            ApplyBlueprints(list);
            if (onSuccess) onSuccess();
        });
}

} // namespace Tarvish
