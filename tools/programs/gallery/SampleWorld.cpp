/*
 * Prepares the parts of the game that samples lean on: tables, precached models, a local player, a
 * world camera and unlocked blueprints. The results live in the game's own shared objects, so the
 * model stages, the player and the camera are made only when there is none yet. LoadModels and
 * AwaitModel step frames themselves while they wait.
 */
#include "SampleWorld.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "app/assets/AssetBundleManager.h"
#include "data/util/Loader.h"
#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Templates.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "net/Connections.h"
#include "net/messages/crafting/Recipes.h"
#include "render/camera/MainCamera.h"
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
    // A failed precache also ends the wait, so returning does not prove that the models are there.
    while (!assets->IsPrecachedAssetsReady() && assets->CurrentStatus() != AssetBundleManager::Status::Failed)
        Frame::Step(0);
}

PlayerBehavior& BeLocalPlayer(const std::string& entityId) {
    // When a player exists already, entityId is ignored.
    if (!PlayerBehavior::LocalPlayer())
        PlayerBehavior::SetLocalPlayer(
            PlayerManager::MakePlayerObject(true, {}, entityId, PlayerBehavior::DefaultMotion, false));
    return *PlayerBehavior::LocalPlayer();
}

void WatchFromAbove(Node& screen) {
    if (MainCamera::HasInstance()) return;
    Node* eye = Node::Create("World Camera", &screen);
    // Unscaled by the interface it hangs under, so that it sees the world as the game's camera does.
    eye->SetLocalScale(Vector3(1) / screen.WorldScale());
    // As far off as the game's narrow camera stands, so that a unit of the world is about a pixel.
    eye->SetPosition({0, 6000, -6000});
    // Height and distance back are equal, so a tilt of 45 degrees aims at the origin.
    eye->SetRotation(AngleAxis(45, Axis::Right));
    Camera& camera = eye->Add<MainCamera>()->GetCamera();
    // The origin lies about 8485 units away, well inside this range.
    camera.Far = 50000;
    camera.SetEnabled(false);
}

void AwaitModel(const Node* viewer) {
    // Gives up silently after 100 tries, about two seconds of sleeping; a null viewer skips the
    // loop.
    for (int tries = 0; tries < 100 && viewer && !viewer->Get<UIModelViewer>()->ArtifactModels(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Frame::Step(0.05);
    }
    for (int frame = 0; frame < 10; ++frame) Frame::Step(0.1);
}

void UnlockBlueprints() {
    Yaml::Util::Loader::Load();
    auto system = RecipeSystem::Instance();
    // The catalogue has to be built before its blueprints are enumerated.
    system->BuildCatalogue();
    Messages::ArtifactBlueprints blueprints;
    system->RecipeContainer().EnumerateBlueprints(
        [&](Building::Blueprint& blueprint) { blueprints.Ids.push_back(blueprint.Id); });
    // Handled like a message from the server.
    Connections::Frontend().Handle(blueprints);
}

} // namespace Tarvish::Gallery
