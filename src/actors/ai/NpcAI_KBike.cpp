/*
 * Plays K's bike scene as three routines on one node. CoOpening starts by itself, places K by the
 * player and plays the arrival with its sound and camera moves, or goes straight to standing by
 * when restoring. BeginCPR and EventRun start the other two from outside, for bringing the player
 * round and for riding off, which destroys the node. They share _animalBehavior, which CoOpening
 * sets, so both do nothing if started before it.
 */
#include "actors/ai/NpcAI_KBike.h"

#include "actors/ai/GuideCharacters.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/model/BoneLookAtTarget.h"
#include "actors/player/PlayerBehavior.h"
#include "audio/SoundManager.h"
#include "core/scene/QUtility.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "render/camera/CameraController.h"
#include "world/environment/NightLight.h"
#include "world/environment/OccluderVisibleManager.h"
#include "world/environment/TimeGauge.h"
#include "world/terrain/TerrainBase.h"

namespace Tarvish {

DEFINE_COMPONENT(NpcAI_KBike, _beginMotion, _cprLoopMotion, _getUpMotion, _duringMotion, _endMotion, _bikeAppearAudio,
                 _bikeLeaveAudio, _cameraTarget, _cameraChaseBeginDelay, _cprDuration, _bikeLight, _nightLight,
                 _introPosFromPlayer, _introYaw, bikeSceneZoomBeginTime, bikeSceneZoomRatio, bikeSceneZoomingTime);

namespace {

/// From 18 o'clock to 4 the bike's lamp is lit.
constexpr float LampOnHour = 18;
constexpr float LampOffHour = 4;
constexpr float CameraMove = 0.3f;
constexpr float ArrivalZoom = 0.7f;
constexpr Vector3 ZoomingOffset{0, -70, 0};
constexpr float HiddenBeforeGone = 3;
constexpr auto BikeBone = "Bike";

} // namespace

// Searched by name on first use and then kept; null when the model has no such bone.
Node* NpcAI_KBike::Head() {
    if (!_head) _head = QUtility::FindObjectByName(GetNode(), "Bip001_Head");
    return _head.Get();
}

Node* NpcAI_KBike::Pelvis() {
    if (!_pelvis) _pelvis = QUtility::FindObjectByName(GetNode(), "Bip001_Pelvis");
    return _pelvis.Get();
}

// Takes x and z from the chest plus the offset and sets the height to 0: a chest at (100, 90, 200)
// with the offset (50, 0, -30) gives (150, 0, 170). Without a player or that bone, K stays where
// he is.
void NpcAI_KBike::RepositionToIntro() {
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    Node* chest = player ? QUtility::FindObjectByName(player->GetNode(), "Bip001_Spine2") : nullptr;
    if (!chest) return;
    const Vector3 place = chest->Position() + _introPosFromPlayer;
    GetNode()->SetPosition({place.x, 0, place.z});
    GetNode()->SetRotation(AngleAxis(_introYaw, Axis::Up));
}

void NpcAI_KBike::OnStart() {
    // The lamp rides with the bike: its template places it from the bike's bone, which the model brings.
    Node* bike = _bikeLight ? QUtility::FindObjectByName(GetNode(), BikeBone, Inactive::Include) : nullptr;
    if (bike) _bikeLight->SetParent(bike);
    StartRoutine(CoOpening());
}

void NpcAI_KBike::OnUpdate() {
    if (Node* pelvis = Pelvis(); pelvis && OccluderVisibleManager::HasInstance())
        OccluderVisibleManager::Instance()->PushRayCastPosition(pelvis->Position());
}

Routine NpcAI_KBike::CoOpening() {
    _animalBehavior = GetNode()->Get<AnimalBehavior>();
    if (_animalBehavior) _animalBehavior->EntityId = GuideCharacters::EntityId;
    while (!TerrainBase::IsPlayerInitialized()) co_await NextFrame();
    if (TimeGauge::CheckTime(LampOnHour, LampOffHour)) {
        if (_bikeLight) _bikeLight->SetActive(true);
    } else if (_nightLight) {
        // Reached only by day; at night the night light is left as it was.
        _nightLight->SetLightOn(false);
    }
    RepositionToIntro();
    while (!PlayerBehavior::LocalPlayer()) co_await Seconds(1);
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    _playerTarget = player->GetNode();
    if (auto* look = GetNode()->Get<BoneLookAtTarget>()) {
        look->AutoChangeTarget = false;
        look->SetLookTarget(player->GetNode(), true);
    }
    if (!_animalBehavior) co_return;
    // K is seen from afar as he rides up, so he is posed also off screen.
    if (AnimationPlayer* anim = _animalBehavior->Anim()) anim->PosesOnlyWhenVisible = false;
    _animalBehavior->SetActivateRootMotion(false);
    // Read once, here, so the flag has to be set before the opening gets this far. It skips the
    // arrival motions, the sound and the camera.
    if (_isRestoringStandingKCutScene) {
        _animalBehavior->Play(_duringMotion, true, 0, 1);
        co_return;
    }
    _animalBehavior->Play(_beginMotion, false, 0, 1);
    if (AnimationPlayer* anim = player->Anim()) anim->Stop();
    player->PlayMotionForcely(PlayerArrivalMotion, 1, false);
    PlayFollowing(_bikeAppearAudio);
    // One frame hidden, so that the first pose of the arrival is what shows.
    ShowRenderers(false);
    co_await NextFrame();
    ShowRenderers(true);
    co_await Seconds(_cameraChaseBeginDelay);
    // The camera comes last, so without a controller the arrival still plays in full.
    if (!CameraController::HasInstance()) co_return;
    CameraController::Instance()
        ->Target(_cameraTarget.Get(), CameraMove)
        .Zoom(ArrivalZoom, CameraMove)
        .Delay(bikeSceneZoomBeginTime)
        .Target(nullptr, bikeSceneZoomingTime)
        .Offset(ZoomingOffset, bikeSceneZoomingTime)
        .Zoom(bikeSceneZoomRatio, bikeSceneZoomingTime, EaseType::EaseInQuart);
}

// K works on the player for _cprDuration, gets up, and goes over to the standing by loop. The
// guide's StandUp command is given as his getting up begins, not after it.
Routine NpcAI_KBike::CoCPR() {
    if (!_animalBehavior) co_return;
    _animalBehavior->Play(_cprLoopMotion, true, 0, 1);
    if (PlayerController::HasInstance())
        PlayerController::MotionUpdater().Motion(PlayerCPRMotion, {.ForceTransition = true});
    co_await Seconds(_cprDuration);
    _animalBehavior->Play(_getUpMotion, true, 0, 1);
    using Logic::PlayGuide::PlayGuideSystem;
    if (PlayGuideSystem::HasInstance() && PlayGuideSystem::Instance()->Command)
        PlayGuideSystem::Instance()->Command->StandUp();
    // Read after Play, so that it is the length of the new clip. That clip is played as a loop,
    // and the wait cuts it off after one round.
    co_await Seconds(CurrentClipLength());
    _animalBehavior->Play(_duringMotion, true, 0, 1);
}

Routine NpcAI_KBike::CoRun() {
    if (!_animalBehavior) co_return;
    _animalBehavior->Play(_endMotion, false, 0, 1);
    co_await Seconds(CurrentClipLength());
    ShowRenderers(false);
    // The hidden node lives on for these 3 seconds, so a sound that chases it still has something
    // to follow.
    co_await Seconds(HiddenBeforeGone);
    GetNode()->Destroy();
}

void NpcAI_KBike::OnPlayLeaveSound() {
    PlayFollowing(_bikeLeaveAudio);
}

// Lets a clip call OnPlayLeaveSound by name; other commands are ignored, and the argument is not
// used.
void NpcAI_KBike::OnAnimationCommand(std::string_view name, const std::string&) {
    if (name == "OnPlayLeaveSound") OnPlayLeaveSound();
}

// An event with an empty path means no sound.
void NpcAI_KBike::PlayFollowing(const SoundEventType& sound) {
    if (!sound.Path.empty() && _animalBehavior)
        SoundManager::PlayEvent(sound.Path, SoundPosition::Chase(Ref<Node>(_animalBehavior->GetNode())));
}

// Switches skinned meshes only, those on inactive nodes included; the lamp's node is not switched
// off by this.
void NpcAI_KBike::ShowRenderers(bool show) {
    for (SkinnedMeshRenderer* renderer : GetNode()->GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include))
        renderer->SetEnabled(show);
}

// Gives 0 when nothing plays, so the routines that wait for a clip go on instead of hanging.
float NpcAI_KBike::CurrentClipLength() const {
    const AnimationState* playing = _animalBehavior ? _animalBehavior->GetCurAnimState() : nullptr;
    return playing ? playing->Length() : 0;
}

} // namespace Tarvish
