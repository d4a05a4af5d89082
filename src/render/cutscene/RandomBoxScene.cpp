/*
 * Stages the opening of a random box and lets the player's drag drive its middle part. Play makes
 * the stage, the effects and the camera rig and requests the box; OnBoxArrived connects the
 * locators to the rig's anchors and starts CoMain, which plays the three animations in turn. The
 * middle one starts at rate 0: Unbox moves it and gives it speed, SlowdownUnboxingAnimationSpeed
 * takes that speed away, and CoMain goes on once its time reaches the end. Where a needed part is
 * missing, the ended callback runs early, so the loader can close the scene.
 */
#include "render/cutscene/RandomBoxScene.h"

#include "actors/model/AnimatingModel.h"
#include "app/assets/Asset.h"
#include "app/assets/AssetBundleManager.h"
#include "engine/animation/AnimationState.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/render/Camera.h"
#include "render/camera/MainCamera.h"
#include "render/cutscene/CameraAnimation.h"
#include "render/cutscene/CameraLocator.h"
#include "render/cutscene/CameraWiggle.h"
#include "render/cutscene/Loader.h"
#include "render/cutscene/RandomBox.h"
#include "render/cutscene/TargetLocator.h"
#include "render/materials/Blinker.h"
#include "render/screen/CutScenePostProcess.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/cutscene/CutsceneGroup.h"
#include "ui/screens/shop/RandomBoxCutsceneUI.h"

#include <cmath>

namespace Tarvish::Cutscene {

DEFINE_COMPONENT(RandomBoxScene, _boxPath, _blurInFrame, _blurInDuration, _blurOutFrame, _blurOutDuration,
                 _endAnimaitionExitPoint, _sensitivity, _slowdownValue, _unboxingEndPoint, _unboxingSoundSensitivity,
                 _stagePrefab, _cameraPrefab, _effectPrefab);

namespace {

constexpr float ReferenceFrameRate = 60;
constexpr float LandscapeAspect = 16.0f / 9;

/// Everything the scene makes is drawn by its own camera only.
void PutOnSceneLayer(Node* node, const Node& scene) {
    if (node) node->SetLayerRecursively(scene.Layer);
}

} // namespace

// The box's number travels as the only argument, and Play uses it as an index into _boxPath.
void RandomBoxScene::Load(Callback<> ended, BoxType box) {
    Loader::LoadCutscene(Type::RandomBox, std::move(ended), {static_cast<int>(box)});
}

void RandomBoxScene::SetUnboxingSoundSpeed(float speed) {
    SoundManager::SetRTPC({SoundParameters::BoxOpenSpeed, std::clamp(speed, -SoundScale, SoundScale)});
}

void RandomBoxScene::OnAwake() {
    _cameraWiggle = GetNode()->GetInChildren<CameraWiggle>();
    _cutsceneCamera = GetNode()->GetInChildren<Camera>();
    // Kept apart because OnUpdate overwrites the camera's own value, and widening that again each
    // frame would add up.
    if (_cutsceneCamera) _landscapeFieldOfView = _cutsceneCamera->FieldOfView;
}

void RandomBoxScene::OnUpdate() {
    if (!_cutsceneCamera) return;
    // Taken anew each update, so the scene keeps drawing into the main camera's present texture.
    if (MainCamera::HasInstance()) _cutsceneCamera->Target = MainCamera::Instance()->TargetTexture();
    // A narrower screen sees as much from side to side, and more above and below.
    const float aspect = _cutsceneCamera->Aspect();
    // The tangent of half the angle is scaled, not the angle. At 4:3 the factor is 1.33, and a
    // view of 30 degrees becomes about 39.3; at 16:9 or wider it stays 30.
    const float widen = aspect > 0 && aspect < LandscapeAspect ? LandscapeAspect / aspect : 1;
    _cutsceneCamera->FieldOfView =
        glm::degrees(2 * std::atan(std::tan(glm::radians(_landscapeFieldOfView) / 2) * widen));
}

void RandomBoxScene::OnLateUpdate() {
    SlowdownUnboxingAnimationSpeed();
}

void RandomBoxScene::OnDisable() {
    // The ids gathered by PlaySound are stopped here, so that no sound outlasts a scene skipped
    // half way.
    for (const SoundManager::InstanceId id : _instanceIdList) SoundManager::StopEvent(id);
    _instanceIdList.clear();
}

void RandomBoxScene::Play(Callback<> ended, const Arguments& arguments) {
    const int box = arguments.empty() ? 0 : arguments.front();
    auto* locator = GetNode()->GetInChildren<TargetLocator>();
    // Checked before anything is made, so an unknown box leaves no half-built stage behind.
    if (box < 0 || box >= std::ssize(_boxPath) || !locator || !_cameraPrefab) return ended();

    PutOnSceneLayer(_stagePrefab.Instantiate(GetNode()), *GetNode());
    PutOnSceneLayer(_effectPrefab.Instantiate(GetNode()), *GetNode());
    Node* camera = _cameraPrefab.Instantiate(GetNode());
    PutOnSceneLayer(camera, *GetNode());
    _cameraAnimatingProp = camera ? camera->Get<AnimatingModel>() : nullptr;

    const std::string path = _boxPath[box];
    if (!AssetBundleManager::HasInstance()) return ended();
    // The locator is held by a reference that can turn empty, since the scene may change while the
    // box loads. A missing locator or prefab reaches OnBoxArrived as a null box, which ends the
    // scene there.
    AssetBundleManager::Instance()->RequestAsset<Prefab>(
        path, {this, [this, ended, locator = Ref<TargetLocator>(locator)](std::shared_ptr<Prefab> prefab) {
                   OnBoxArrived(prefab && locator ? prefab->Instantiate(locator->GetNode()) : nullptr, ended);
               }});
}

void RandomBoxScene::OnBoxArrived(Node* box, Callback<> ended) {
    auto* model = box ? box->Get<AnimatingModel>() : nullptr;
    auto* anchors = box ? box->Get<RandomBox>() : nullptr;
    auto* rig = _cameraAnimatingProp ? _cameraAnimatingProp->GetNode()->Get<CameraAnimation>() : nullptr;
    auto* boxLocator = GetNode()->GetInChildren<TargetLocator>();
    auto* cameraLocator = GetNode()->GetInChildren<CameraLocator>();
    // Only the box is destroyed here; the stage, effects and rig were made under the scene's node
    // and go with it.
    if (!model || !anchors || !rig || !boxLocator || !cameraLocator) {
        if (box) box->Destroy();
        return ended();
    }
    PutOnSceneLayer(box, *GetNode());
    _boxAnimatingProp = model;
    _tapeBeginning = anchors->TapeBeginning.Get();
    _tapeEnd = anchors->TapeEnd.Get();
    // The rig's animation moves these anchors, so one camera clip places the box, the camera and
    // the point it looks at.
    boxLocator->Origin = rig->BoxLocation.Get();
    cameraLocator->OriginGameObject = rig->CameraOrigin.Get();
    cameraLocator->TargetGameObject = rig->CameraTarget.Get();
    // A sequence or blur still running would work on the same box and lens as the new one.
    StopAllRoutines();
    StartRoutine(CoMain(std::move(ended)));
}

Routine RandomBoxScene::CoMain(Callback<> ended) {
    auto* group = UIManager::FindScript<CutsceneGroup>();
    auto* overlay = group ? dynamic_cast<RandomBoxCutsceneUI*>(group->CurrentCutsceneUI()) : nullptr;
    if (!overlay) {
        ended();
        co_return;
    }
    // The overlay can disappear during the waits below, so it is tested again before each use.
    const Ref<RandomBoxCutsceneUI> ui = overlay;

    // The begin: the box drops in through a short blur.
    Blur(0.1f, _blurInFrame, _blurInDuration);
    // Both blurs start now and each waits out its own delay. With the default values the first
    // runs from 0.2 to 0.5 seconds and the second from 0.9 to 1.3, so they do not overlap.
    Blur(0, _blurOutFrame, _blurOutDuration);
    PlaySound(CutsceneBeginning);
    PlayCameraAnimation(BeginningAnimatioin);
    co_await CoPlayAnimation(_boxAnimatingProp, BeginningAnimatioin, false, 0, 1, 1);

    // The tape: the box holds still until the player drags along it.
    CalculateTapeLength();
    if (ui) ui->StartGuide();
    if (_cameraWiggle) _cameraWiggle->Play(true);
    PlaySound(UnboxingSound);
    PlayCameraAnimation(UnboxingAnimation);
    // At rate 0 the animation does not advance by itself, so this wait lasts as long as the player
    // takes.
    co_await CoPlayAnimation(_boxAnimatingProp, UnboxingAnimation, false, 0, 0, 1);

    // The end: the box bursts open, and its glint, which drew the eye to it while it waited, has done its work.
    if (ui) ui->StopGuide();
    if (auto* glint = _boxAnimatingProp ? _boxAnimatingProp->GetNode()->Get<Blinker>() : nullptr)
        glint->SetEnabled(false);
    if (_cameraWiggle) _cameraWiggle->Play(false);
    PlaySound(UnboxingEndSound);
    SetUnboxingSoundSpeed(0);
    PlayCameraAnimation(EndAnimation);
    // With the default exit point of 0.8 the scene ends while the last fifth of the animation is
    // still to play.
    co_await CoPlayAnimation(_boxAnimatingProp, EndAnimation, false, 0, 1, _endAnimaitionExitPoint);
    ended();
}

Routine RandomBoxScene::CoPlayAnimation(Ref<AnimatingModel> target, std::string name, bool loop, float beginTime,
                                        float rate, float exitPoint) {
    if (!target) co_return;
    const float length = target->Play(name, loop, beginTime, rate);
    // Held by reference, so the wait below ends if the state disappears.
    const Ref<AnimationState> state = target->GetCurAnimState();
    if (!state) co_return;
    if (!loop) state->Wrap = WrapMode::Hold;
    // The wait follows the animation's own time, not the clock: a clip of 2 seconds with an exit
    // point of 0.8 is left at 1.6, however long a changed speed makes that take.
    const float exitTime = length * Clamp01(exitPoint);
    while (state && state->Time < exitTime) co_await NextFrame();
}

void RandomBoxScene::PlayCameraAnimation(const std::string& name) {
    if (!_cameraAnimatingProp) return;
    _cameraAnimatingProp->Play(name, false, 0, 1);
    if (AnimationState* state = _cameraAnimatingProp->GetCurAnimState()) state->Wrap = WrapMode::Hold;
}

// Measures the tape in screen pixels, the unit of the drags that Unbox divides by it. CoMain calls
// it after the first animation, when the box has landed; until then the length is 0 and Unbox does
// nothing.
void RandomBoxScene::CalculateTapeLength() {
    if (!_cutsceneCamera || !_tapeBeginning || !_tapeEnd) return;
    const Vector3 from = _cutsceneCamera->WorldToScreen(_tapeBeginning->Position());
    const Vector3 to = _cutsceneCamera->WorldToScreen(_tapeEnd->Position());
    _tapeLength = glm::length(Vector2(to) - Vector2(from));
}

AnimationState* RandomBoxScene::UnboxingState() const {
    if (!_boxAnimatingProp) return nullptr;
    AnimationState* state = _boxAnimatingProp->GetCurAnimState();
    // The name test limits drags and slowing to the tape's phase; during the other two animations
    // this gives null.
    return state && state->Name == UnboxingAnimation ? state : nullptr;
}

void RandomBoxScene::Unbox(float dx, float dy) {
    AnimationState* state = UnboxingState();
    // A drag whose two movements have opposite signs runs across the tape.
    if (!state || dx * dy < 0 || _tapeLength <= 0) return;
    const float direction = dx > 0 ? 1.0f : -1.0f;
    // A drag is measured as a share of the tape. With a sensitivity of 1 and a tape of 400 pixels,
    // a move of 30 and 40 is 50 pixels long and advances the animation by 0.125.
    const float step = _sensitivity * (std::hypot(dx, dy) / _tapeLength) * direction;
    // Heard as the tape leaves its very start, and again if it was pulled all the way back first.
    if (step > 0 && state->NormalizedTime() <= 0) PlaySound(UnboxingBeginningSound);
    SetUnboxingSoundSpeed(step * SoundScale * _unboxingSoundSensitivity);
    state->SetNormalizedTime(Clamp01(state->NormalizedTime() + step));
    // The animation runs on in the drag's direction after the finger stops, until the slowing
    // wears it down.
    state->Speed = direction;
}

// Lets the tape coast to a halt after a drag. With a slowdown of 0.08, a frame of 1/60 second
// keeps 0.92 of the speed and one of 1/30 keeps 0.92 squared, about 0.85, the same as two short
// frames.
void RandomBoxScene::SlowdownUnboxingAnimationSpeed() {
    AnimationState* state = UnboxingState();
    // Past this point the speed is no longer reduced, so a tape pulled far enough opens the rest
    // of the way by itself.
    if (!state || state->NormalizedTime() > _unboxingEndPoint) return;
    SetUnboxingSoundSpeed(state->Speed);
    // The share is lost each frame of 60 a second, so that the tape runs as far on a slow device.
    state->Speed *= std::pow(1 - Clamp01(_slowdownValue), Time::Delta() * ReferenceFrameRate);
}

void RandomBoxScene::Blur(float size, float delay, float duration) {
    StartRoutine(CoBlur(size, delay, duration));
}

Routine RandomBoxScene::CoBlur(float size, float delay, float duration) {
    co_await Seconds(delay);
    auto* post = _cameraWiggle ? _cameraWiggle->GetNode()->Get<CutScenePostProcess>() : nullptr;
    if (!post) co_return;
    const Ref<CutScenePostProcess> process = post;
    // Read after the delay, so this blur starts from whatever an earlier one has left.
    const float start = process->BlurSize();
    for (float t = 0; t <= duration; t += Time::Delta()) {
        if (!process) co_return;
        process->SetBlurSize(start + (size - start) * t / duration);
        co_await NextFrame();
    }
    // The last frame of the loop seldom falls exactly on the duration, so the final size is set
    // outright.
    if (process) process->SetBlurSize(size);
}

void RandomBoxScene::PlaySound(std::string_view name) {
    _instanceIdList.push_back(SoundManager::PlayEvent(name, SoundPosition{}));
}

} // namespace Tarvish::Cutscene
