// The random box's cut-scene, played up to where the box waits for its tape to be pulled, and up to its burst.
#include "SampleWorld.h"
#include "Samples.h"

#include "actors/model/AnimatingModel.h"
#include "app/Preferences.h"
#include "engine/animation/AnimationState.h"
#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "render/cutscene/Loader.h"
#include "render/cutscene/RandomBoxScene.h"
#include "ui/screens/cutscene/CutsceneGroup.h"
#include "ui/screens/shop/RandomBoxCutsceneUI.h"

#include <chrono>
#include <thread>

namespace Tarvish::Gallery {

namespace {

using Cutscene::RandomBoxScene;

constexpr double FrameSeconds = 1.0 / 30;
constexpr int MaxFrames = 300;

AnimationState* BoxState() {
    auto* scene = dynamic_cast<RandomBoxScene*>(Cutscene::Loader::Current());
    return scene && scene->Box() ? scene->Box()->GetCurAnimState() : nullptr;
}

/// The scene's models arrive from the loader's thread, which a busy machine slows: until they do, no frame counts.
void AwaitBox() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!BoxState() && std::chrono::steady_clock::now() < until) {
        Frame::Step(FrameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void PlayUntil(const char* animation) {
    AwaitBox();
    for (int frame = 0; frame < MaxFrames; ++frame) {
        if (const AnimationState* state = BoxState(); state && state->Name == animation) return;
        Frame::Step(FrameSeconds);
    }
}

void Play(Node& screen, RandomBoxScene::BoxType box, bool burst) {
    LoadModels();
    // The scene's own camera draws behind the interface.
    if (Camera* interface = Camera::ForLayer(LayerNamed("UI"))) interface->Clear = CameraClear::Depth;
    // As on a device that has not yet shown how to pull the tape.
    Preferences::SetInt(RandomBoxCutsceneUI::GuideCountKey, 0);
    RandomBoxScene::Load({screen.Get<CutsceneGroup>(), [] {}}, box);
    PlayUntil(RandomBoxScene::UnboxingAnimation);
    // The tape waits for the guide's first pass.
    for (int frame = 0; frame < 20; ++frame) Frame::Step(FrameSeconds);
    if (!burst) return;
    auto* scene = dynamic_cast<RandomBoxScene*>(Cutscene::Loader::Current());
    if (scene) scene->Unbox(scene->TapeLength(), scene->TapeLength() * 0.5f);
    // The gallery lets the picture settle for about a second more: the flaps are open then, and the light risen.
    PlayUntil(RandomBoxScene::EndAnimation);
}

const bool registered =
    AddSample("ui/screens/cutscene/CutsceneGroup",
              [](Node& screen) { Play(screen, RandomBoxScene::BoxType::X1, false); }) &&
    AddSample(
        "ui/screens/cutscene/CutsceneGroup", [](Node& screen) { Play(screen, RandomBoxScene::BoxType::X10, true); },
        "large box bursting");

} // namespace

} // namespace Tarvish::Gallery
