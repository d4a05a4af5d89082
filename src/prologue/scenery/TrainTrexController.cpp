/*
 * Runs the two scripted attacks as chains of delayed calls, timed by the length of the clips
 * played on one animated rig. Initialize finds and hides the actors; PlayRaptorJump then leads to
 * ActivateRaptorAI, and PlayTrexCutScene to OnFinishCutScene. The steps can be called directly,
 * and some also arrive by name through ReceiveScriptMessage. Flags let each attack start only
 * once, and the delays are kept by the prologue manager, not by this component.
 */
#include "prologue/scenery/TrainTrexController.h"

#include "actors/control/PlayerController.h"
#include "actors/model/BoneLookAtTarget.h"
#include "actors/player/PlayerBehavior.h"
#include "core/scene/QUtility.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "logic/combat/CombatSystem.h"
#include "prologue/PrologueManager.h"
#include "prologue/cutscene/CutsceneCameraController.h"
#include "prologue/guide/PrologueGuideSystem.h"
#include "prologue/scenery/PrologueTunnelController.h"
#include "prologue/script/Glide.h"
#include "render/camera/MainCamera.h"
#include "render/shadows/ContactShadowManager.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/screens/prologue/overlay/PrologueOverlayGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(TrainTrexController, _raptorJumpMotionName, _trexAttackMotionName, _raptorActorName, _trexActorName,
                 _raptorSpawnPos, _raporAIObjectName, _playerMotionMale, _playerMotionFemale, _playerTeleportPosition,
                 _playerTeleportYaw, _playerInterpTime, _collideDoor, _mainDummyName, _finishCutSceneDelay,
                 _thunderMeshes);

namespace {

// The hide in PlayRaptorJump and its release in ActivateRaptorAI must pass the same key.
constexpr auto CutSceneKey = "TrexCutScene";
/// The player turns to the window a moment after the raptor is seen.
constexpr float TurnToRaptorDelay = 2;

// Null when the scene has no tunnel controller, so callers test the result.
PrologueTunnelController* Tunnel() {
    return PrologueTunnelController::HasInstance() ? PrologueTunnelController::Instance().Get() : nullptr;
}

// Dereferences the instance without a test: the guide system must exist before any step that sets
// a guide.
PrologueGuideSystem& Guide() {
    return *PrologueGuideSystem::Instance();
}

} // namespace

void TrainTrexController::Initialize() {
    if (MainCamera::HasInstance() || Scene::Find<MainCamera>()) {
        if (auto* camera = Scene::Find<MainCamera>())
            _cutsceneCameraController = camera->GetNode()->Get<CutsceneCameraController>();
    }
    // Looked up by name in the scene, not under this node as the scripted actors are.
    if ((_raptorAIObject = Scene::FindNamed(_raporAIObjectName))) _raptorAIObject->SetActive(false);
    // Has to come before the lines below, which hide what it finds.
    FillAuto();
    if (_trexActorObject) _trexActorObject->SetActive(false);
    if (_raptorActorObject) _raptorActorObject->SetActive(false);
    if (_collideDoor) _collideDoor->SetActive(false);
    _thunder.Init(_thunderMeshes);
    _thunder.SetIntensity(0);
}

// Inactive nodes are included, so the actors are still found after Initialize has hidden them. The
// rig is the node of the first AnimationPlayer found in the children.
void TrainTrexController::FillAuto() {
    Node* self = GetNode();
    _raptorActorObject = QUtility::FindObjectByName(self, _raptorActorName, Inactive::Include);
    _trexActorObject = QUtility::FindObjectByName(self, _trexActorName, Inactive::Include);
    _animatingProp = self->GetInChildren<AnimationPlayer>(Inactive::Include);
    _trexTrainObject = _animatingProp ? _animatingProp->GetNode() : nullptr;
}

// A second search, for a rig that was not yet there when Initialize ran.
void TrainTrexController::OnStart() {
    if (!_animatingProp) FillAuto();
}

// Returns the clip's length in seconds for the caller to use as a delay, or 0 when the player or
// the clip is missing, which makes the next step due at once.
float TrainTrexController::PlayProp(const std::string& clip) {
    if (!_animatingProp) return 0;
    _animatingProp->Stop();
    _animatingProp->Play(clip);
    const auto played = _animatingProp->GetClip(clip);
    return played ? played->Length : 0;
}

void TrainTrexController::PlayRaptorJump() {
    if (_raptorJumping) return;
    _raptorJumping = true;
    VisibleController::Hide(VisibleType::Base, true, CutSceneKey);
    if (_cutsceneCameraController) _cutsceneCameraController->Begin(*GetNode());
    Guide().SetNextGuide(PrologueGuideSystem::PrologueGuideState::ReturnToSeatSuccess);
    // Held by the callback as a Ref and tested there, since the node may be gone when the delay
    // ends.
    Ref<Node> raptor = _raptorActorObject;
    PrologueManager::Instance()->DelayedCall(
        [raptor] {
            if (raptor && PlayerController::HasInstance()) PlayerController::Instance()->RotateToObject(raptor.Get());
        },
        TurnToRaptorDelay);
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer(); player && player->LookAtController)
        player->LookAtController->SetLookTarget(_raptorActorObject.Get());
    if (!_trexTrainObject) return;
    if (_raptorActorObject) _raptorActorObject->SetActive(true);
    const float length = PlayProp(_raptorJumpMotionName);
    // The manager holds the delayed call and can outlive this component, hence the Ref and the
    // test instead of a bare this.
    Ref<TrainTrexController> self = this;
    PrologueManager::Instance()->DelayedCall(
        [self] {
            if (self) self->ActivateRaptorAI();
        },
        length);
    if (_collideDoor) _collideDoor->SetActive(true);
}

// Swaps the raptors in one step, when the jump clip's time is up: the scripted actor is hidden,
// the fighting one is activated and put at its spawn position, and the player's gaze moves over to
// it. The interface comes back and the cut-scene camera ends here as well.
void TrainTrexController::ActivateRaptorAI() {
    VisibleController::Hide(VisibleType::Base, false, CutSceneKey);
    // The fight's buttons; the train had no use for them before.
    if (auto* combat = UIManager::FindScript<CombatGroup>()) combat->GetNode()->SetActive(true);
    Guide().SetNextGuide(PrologueGuideSystem::PrologueGuideState::AttackRaptor);
    if (_raptorActorObject) _raptorActorObject->SetActive(false);
    if (_raptorAIObject) {
        _raptorAIObject->SetActive(true);
        _raptorAIObject->SetPosition(_raptorSpawnPos);
    }
    if (_cutsceneCameraController) _cutsceneCameraController->End();
    if (PrologueTunnelController* tunnel = Tunnel()) tunnel->BeginLightning();
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer(); player && player->LookAtController && _raptorAIObject)
        player->LookAtController->SetLookTarget(_raptorAIObject.Get(), true);
}

void TrainTrexController::OnBeginAutoBattle() {
    // exchange returns the old value, so the first call passes and later ones return.
    if (std::exchange(_beginAttack, true)) return;
    Guide().SetNextGuide(PrologueGuideSystem::PrologueGuideState::OnBeginAutoBattle);
}

void TrainTrexController::PlayTrexCutScene() {
    // Tested before the flag is set, so a call made without the rig leaves a later one free to try
    // again.
    if (!_trexTrainObject || _trexAttacking) return;
    _trexAttacking = true;
    CombatSystem::Instance()->SetCombatMode(false);
    VisibleController::Hide(VisibleType::Base, true, CutSceneKey);
    if (PrologueTunnelController* tunnel = Tunnel()) tunnel->StopLightning();
    if (_trexActorObject) _trexActorObject->SetActive(true);
    const float length = PlayProp(_trexAttackMotionName);
    if (_raptorActorObject) _raptorActorObject->SetActive(true);
    if (_cutsceneCameraController) _cutsceneCameraController->Begin(*GetNode());
    StartRoutine(ShowPlayerInCar());
    Ref<TrainTrexController> self = this;
    PrologueManager::Instance()->DelayedCall(
        [self] {
            if (self) self->OnFinishCutScene();
        },
        std::min(_finishCutSceneDelay, length));
}

// Moves the player to the set place, then hangs the body under the car so that it follows the rig.
// The order matters: the slide writes world positions, so the body is given its new parent only
// once the slide is over.
Routine TrainTrexController::ShowPlayerInCar() {
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) co_return;
    if (PlayerController::HasInstance()) PlayerController::Instance()->SetCutScenePlayMode(true);
    player->PlayMotionForcely(player->IsMale() ? _playerMotionMale : _playerMotionFemale);
    Ref<Node> body = player->GetNode();
    const Quaternion yaw = AngleAxis(_playerTeleportYaw, Axis::Up);
    // Runs beside the slide below, with the same time and easing, so that the body turns as it
    // moves.
    StartRoutine(Glide::TurnLocalTo(body, yaw, _playerInterpTime, Glide::Ease::Out));
    co_await Glide::To(body, _playerTeleportPosition, _playerInterpTime, Glide::Ease::Out);
    // The player rides the car that the T-rex shakes.
    if (Node* car = QUtility::FindObjectByName(GetNode(), _mainDummyName, Inactive::Include); car && body) {
        Node* floor = Node::Create("PlayerFloor", car);
        // Set in world space, at the origin and without rotation, whatever the car's pose is at
        // that moment; from then on it moves with the car.
        floor->SetPosition({});
        floor->SetRotation(Quaternion(1, 0, 0, 0));
        body->SetParentKeepingWorld(floor);
    }
    if (ContactShadowManager::HasInstance() && body) ContactShadowManager::Instance()->Remove(body.Get());
}

// Reached from the delayed call in PlayTrexCutScene or by a message of the same name; without the
// overlay it does nothing.
void TrainTrexController::OnFinishCutScene() {
    if (auto* overlay = UIManager::FindScript<PrologueOverlayGroup>()) overlay->PlayWhiteOutEffect();
}

// The search includes inactive nodes, as a hidden one could not be shown otherwise. An unknown
// name is ignored.
void TrainTrexController::ShowObject(const std::string& name) {
    if (Node* found = QUtility::FindObjectByName(GetNode(), name, Inactive::Include)) found->SetActive(true);
}

void TrainTrexController::HideObject(const std::string& name) {
    if (Node* found = QUtility::FindObjectByName(GetNode(), name, Inactive::Include)) found->SetActive(false);
}

void TrainTrexController::Lightning() {
    if (PrologueTunnelController* tunnel = Tunnel()) tunnel->ForceLightningOnce();
}

// The comma runs the step and then yields true. Names must match exactly; any other gives false.
bool TrainTrexController::ReceiveScriptMessage(std::string_view name) {
    if (name == "PlayRaptorJump") return PlayRaptorJump(), true;
    if (name == "OnFinishCutScene") return OnFinishCutScene(), true;
    if (name == "Lightning") return Lightning(), true;
    if (name == "PlayTrexCutScene") return PlayTrexCutScene(), true;
    return false;
}

} // namespace Tarvish
