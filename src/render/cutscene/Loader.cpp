/*
 * Carries one cut-scene through a chain of callbacks. LoadCutscene requests the template,
 * OnArrived makes the scene and opens the overlay, and OnOverlayOpened switches the world off and
 * plays; UnloadCutscene then closes the overlay, and OnOverlayClosed reports the end and restores
 * the world. The scene held in _current marks the loader as busy, and _closing marks the time
 * between the request to close and the overlay's answer. A load that fails calls the ended
 * callback at once and leaves the camera and HUD alone.
 */
#include "render/cutscene/Loader.h"

#include "app/assets/Asset.h"
#include "app/assets/AssetBundleManager.h"
#include "engine/render/Camera.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/cutscene/CutsceneGroup.h"

namespace Tarvish::Cutscene {

namespace {

void SetWorldCameraEnabled(bool enabled) {
    if (MainCamera::HasInstance()) MainCamera::Instance()->GetCamera().SetEnabled(enabled);
}

void HideHud(bool hide) {
    VisibleController::HideExceptFor(VisibleType::VisibleOnCutScene, hide, Loader::HideKey);
    // The screen under the cut-scene may have blurred the world; the cut-scene's picture stays sharp.
    if (UIManager* screens = UIManager::Instance().Get()) screens->OnCurrentScreenChanged();
}

} // namespace

SceneBase* Loader::Current() {
    Loader* loader = Instance();
    return loader ? loader->_current.Get() : nullptr;
}

bool Loader::IsPlaying() {
    return Current() != nullptr;
}

void Loader::LoadCutscene(Type type, Callback<> ended, SceneBase::Arguments arguments) {
    Loader* loader = Instance();
    if (!loader) return ended();
    if (loader->_current) return;
    const auto index = static_cast<std::size_t>(type);
    // The type's number is the position of its path in the list, so a type without a path ends at
    // once.
    if (index >= loader->_cutscenePath.size() || !AssetBundleManager::HasInstance()) return ended();
    AssetBundleManager::Instance()->RequestAsset<Prefab>(
        loader->_cutscenePath[index], {loader, [loader, ended, type, arguments](std::shared_ptr<Prefab> prefab) {
                                           loader->OnArrived(prefab ? prefab->Instantiate() : nullptr, ended, type,
                                                             arguments);
                                       }});
}

void Loader::OnArrived(Node* instance, Callback<> ended, Type type, SceneBase::Arguments arguments) {
    if (_current) {
        // Another request came first.
        if (instance) instance->Destroy();
        return;
    }
    SceneBase* scene = instance ? instance->Get<SceneBase>() : nullptr;
    if (!scene) {
        if (instance) instance->Destroy();
        return ended();
    }
    _cutsceneEnded = std::move(ended);
    _current = scene;
    _closing = false;
    auto opened = Callback<>{this, [this, arguments] { OnOverlayOpened(arguments); }};
    // Without an overlay group the callback runs directly, and the scene plays with no overlay.
    if (auto* group = UIManager::FindScript<CutsceneGroup>())
        group->Open(type, std::move(opened));
    else
        opened();
}

void Loader::OnOverlayOpened(SceneBase::Arguments arguments) {
    // The scene may be gone, or already closing, by the time the overlay has opened.
    if (!_current || _closing) return;
    SetWorldCameraEnabled(false);
    HideHud(true);
    // The scene's own end takes the same way out as a skip.
    _current->Play({this, [] { UnloadCutscene(); }}, arguments);
}

void Loader::UnloadCutscene() {
    Loader* loader = Instance();
    // A skip while the overlay closes, or the scene's end after a skip, finds _closing set and
    // does nothing more.
    if (!loader || !loader->_current || loader->_closing) return;
    loader->_closing = true;
    auto closed = Callback<>{loader, [loader] { loader->OnOverlayClosed(); }};
    if (auto* group = UIManager::FindScript<CutsceneGroup>())
        group->Close(std::move(closed));
    else
        closed();
}

void Loader::OnOverlayClosed() {
    _closing = false;
    // The member is emptied before the call, so the callback cannot run twice. The scene is still
    // current at this moment, so IsPlaying still gives true inside the callback.
    if (auto ended = std::exchange(_cutsceneEnded, {})) ended();
    if (SceneBase* scene = _current.Get()) scene->GetNode()->Destroy();
    _current = nullptr;
    SetWorldCameraEnabled(true);
    HideHud(false);
}

} // namespace Tarvish::Cutscene
