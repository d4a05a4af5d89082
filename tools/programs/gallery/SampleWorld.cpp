#include "SampleWorld.h"

#include "app/assets/AssetBundleManager.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Templates.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "net/Connections.h"
#include "net/messages/crafting/Recipes.h"
#include "ui/framework/preview/UIModelRenderBuilder.h"
#include "ui/framework/preview/UIModelViewer.h"

#include <chrono>
#include <thread>

namespace Tarvish::Gallery {

void LoadModels() {
    Yaml::Util::Loader::Load();
    if (!UIModelRenderBuilder::HasInstance()) Templates::Instantiate("ui/model_stages");
    const auto assets = AssetBundleManager::Instance();
    assets->Initialize();
    assets->PrecacheAssets();
    while (!assets->IsPrecachedAssetsReady() && assets->CurrentStatus() != AssetBundleManager::Status::Failed)
        Frame::Step(0);
}

void AwaitModel(const Node* viewer) {
    for (int tries = 0; tries < 100 && viewer && !viewer->Get<UIModelViewer>()->ArtifactModels(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Frame::Step(0.05);
    }
    for (int frame = 0; frame < 10; ++frame) Frame::Step(0.1);
}

void UnlockBlueprints() {
    Yaml::Util::Loader::Load();
    auto system = RecipeSystem::Instance();
    system->BuildCatalogue();
    Messages::ArtifactBlueprints blueprints;
    system->RecipeContainer().EnumerateBlueprints(
        [&](Building::Blueprint& blueprint) { blueprints.Ids.push_back(blueprint.Id); });
    Connections::Frontend().Handle(blueprints);
}

} // namespace Tarvish::Gallery
