/*
 * Reacts to colliders and messages by switching nodes, sending named steps, steering the camera,
 * locking movement, teleporting the player and moving doors. The timed events share one path:
 * BeginEvent changes something and calls EndLater, and EndEvent undoes it after _duration. Doors
 * stand apart from TriggerOnce: they listen to their volume themselves and answer each entry and
 * exit. TriggersManager gives them their targets at the start by matching node names.
 */
#include "prologue/triggers/TriggerActions.h"

#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "audio/SoundManager.h"
#include "core/scene/QUtility.h"
#include "logic/input/InputSystem.h"
#include "prologue/PrologueManager.h"
#include "prologue/script/Glide.h"
#include "prologue/script/ScriptMessage.h"
#include "render/camera/CameraController.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/prologue/guide/ProloguePlayGuideHelperGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(TriggerActivateTarget, _targetObjects, _activateTarget, _delay);
DEFINE_COMPONENT(TriggerCallFunction, _targetObj, _onTriggerEnter, _onTriggerExit);
DEFINE_COMPONENT(TriggerDoorController, _targetDoor, _destAngles, _destSlides, _doorOpenSound, _doorCloseSound,
                 _doorStyle, _duration);
DEFINE_COMPONENT(TriggersManager);
DEFINE_COMPONENT(TriggerTimedEvent, _duration);
DEFINE_COMPONENT(TriggerPanningCamera, _cameraPanningTime, _cameraReturningTime, _fovRatio, _fovTime, _fovReturningTime,
                 _cameraTargetPosRel, _onFinishCmd);
DEFINE_COMPONENT(TriggerPlayerMoveLock);
DEFINE_COMPONENT(TriggerTeleport, _teleportTo);

namespace {

ProloguePlayGuideHelperGroup* GuideHelper() {
    return UIManager::FindScript<ProloguePlayGuideHelperGroup>();
}

} // namespace

bool TriggerTimedEvent::TriggerEntered(Collider&) {
    BeginEvent();
    return true;
}

// Both ends of the event can be called by name, so a script may end it without waiting for the
// timer.
bool TriggerTimedEvent::ReceiveScriptMessage(std::string_view name) {
    if (name == "BeginEvent") return BeginEvent(), true;
    if (name == "EndEvent") return EndEvent(), true;
    return false;
}

// Each BeginEvent has to call this itself; an event that leaves it out ends only by the message
// "EndEvent".
void TriggerTimedEvent::EndLater() {
    QUtility::DelayedCall(this, [this] { EndEvent(); }, _duration);
}

void TriggerPanningCamera::BeginEvent() {
    if (CameraController::HasInstance()) {
        CameraController& camera = *CameraController::Instance();
        // The point is relative to the trigger, not to the player: a trigger at (500, 0, 0) with
        // the default offset aims the camera at (600, 100, 100).
        camera.Target(GetNode()->Position() + _cameraTargetPosRel, _cameraPanningTime);
        camera.ZoomRatio(_fovRatio, _fovTime);
    }
    // Stands outside the camera check, so the event still ends and sends its finishing command
    // when there is no camera.
    EndLater();
}

void TriggerPanningCamera::EndEvent() {
    if (CameraController::HasInstance()) {
        CameraController& camera = *CameraController::Instance();
        // A null target drops the fixed point; the offset and the zoom are then set back as well,
        // the zoom over its own time.
        camera.Target(nullptr, _cameraReturningTime);
        camera.Offset({}, _cameraReturningTime);
        camera.ZoomRatio(1, _fovReturningTime);
    }
    if (!_onFinishCmd.empty() && PrologueManager::HasInstance())
        ScriptMessage::Send(*PrologueManager::Instance()->GetNode(), _onFinishCmd);
}

void TriggerPlayerMoveLock::BeginEvent() {
    InputSystem::Instance()->SetMoveLock(true);
    // The lock is set first, then a walk already under way is stopped.
    if (PlayerController::HasInstance()) PlayerController::Instance()->StopMove();
    if (auto* helper = GuideHelper()) helper->ShowTargetIfEnabled(false);
    EndLater();
}

void TriggerPlayerMoveLock::EndEvent() {
    // Has to mirror BeginEvent: whatever is locked or hidden there must be released here, or the
    // player stays held after the event.
    InputSystem::Instance()->SetMoveLock(false);
    if (auto* helper = GuideHelper()) helper->ShowTargetIfEnabled(true);
}

void TriggerTeleport::OnAwake() {
    TriggerOnce::OnAwake();
    // Zero stands for "not set", so the world's origin itself cannot be chosen as a destination.
    if (_teleportTo == Vector3(0.0f)) _teleportTo = GetNode()->Position();
}

bool TriggerTeleport::TriggerEntered(Collider& other) {
    // The collider may sit on a child of the figure, so the player is looked for up through the
    // parents.
    const auto* player = other.GetNode()->GetInParents<PlayerBehavior>();
    if (!player) return false;
    // Another player's figure also makes the method return true, but only the local one is moved.
    if (player == PlayerBehavior::LocalPlayer() && PlayerController::HasInstance()) {
        PlayerController& controller = *PlayerController::Instance();
        controller.Teleport(_teleportTo, PlayerController::TeleportType::Unknown, true);
        // The walk that led here set out from elsewhere: carried on, it would only lead back into the trigger.
        controller.StopMove();
    }
    return true;
}

bool TriggerActivateTarget::TriggerEntered(Collider&) {
    // An empty list starts no routine, though the entry is still reported as handled.
    if (!_targetObjects.empty()) StartRoutine(Apply(_delay));
    return true;
}

Routine TriggerActivateTarget::Apply(float delay) {
    // Even without a delay the switch waits for the next frame, so no target changes while the
    // collider is still being handled.
    if (delay > 0)
        co_await Seconds(delay);
    else
        co_await NextFrame();
    for (const Ref<Node>& target : _targetObjects)
        if (target) target->SetActive(_activateTarget);
}

bool TriggerCallFunction::TriggerEntered(Collider&) {
    // Without a target or a step name nothing is sent and the entry is reported as not handled.
    if (!_targetObj || _onTriggerEnter.empty()) return false;
    ScriptMessage::Send(*_targetObj, _onTriggerEnter);
    return true;
}

bool TriggerCallFunction::TriggerExited(Collider&) {
    if (!_targetObj || _onTriggerExit.empty()) return false;
    ScriptMessage::Send(*_targetObj, _onTriggerExit);
    return true;
}

void TriggerDoorController::OnAwake() {
    if (_targetDoor) _initDoorPos = _targetDoor->LocalPosition();
    // The door is checked at each event rather than here, since SetTargetDoor may supply it after
    // the listeners are in place.
    PrologueVolumes::Listen(
        this,
        [this](Collider* other) {
            if (_targetDoor && PrologueVolumes::IsPlayer(other)) DoorOpen();
        },
        [this](Collider* other) {
            if (_targetDoor && PrologueVolumes::IsPlayer(other)) DoorClose();
        });
}

// Call it only while the door is closed: one bound while standing 150 along its slide would take
// that as closed and open to 300.
void TriggerDoorController::SetTargetDoor(Node& door) {
    _targetDoor = &door;
    _initDoorPos = door.LocalPosition();
}

void TriggerDoorController::DoorOpen() {
    Move(true);
    if (!_doorOpenSound.Path.empty()) SoundManager::PlayEvent(_doorOpenSound);
}

void TriggerDoorController::DoorClose() {
    Move(false);
    if (!_doorCloseSound.Path.empty()) SoundManager::PlayEvent(_doorCloseSound);
}

// The open flag changes at once, before the door has moved, and even when there is no door.
void TriggerDoorController::Move(bool open) {
    _open = open;
    if (!_targetDoor) return;
    // A visitor may leave while the door is still opening; without this stop, two glides would
    // pull at it at once.
    _motion.Stop();
    // Both ends of the slide are reckoned from the stored closed place, not from where the door is
    // now, so turning back halfway adds no drift. A door closed at x = 20 opens to 170 with the
    // default slide.
    if (_doorStyle == DoorStyle::SlidingDoor) {
        _motion = StartRoutine(
            Glide::LocalTo(_targetDoor, open ? _initDoorPos + _destSlides : _initDoorPos, _duration, Glide::Ease::Out));
    } else {
        // The open angles are absolute in the parent's space, and closed means no local rotation,
        // so a turning door has to be modelled closed at identity.
        const Quaternion turned = open ? FromEuler(_destAngles) : Quaternion(1, 0, 0, 0);
        _motion = StartRoutine(Glide::TurnLocalTo(_targetDoor, turned, _duration, Glide::Ease::Out));
    }
}

void TriggersManager::OnStart() {
    Node* train = PrologueManager::HasInstance() ? PrologueManager::Instance()->TrainModel() : nullptr;
    if (!train) return;
    for (TriggerDoorController* trigger : GetNode()->GetAllInChildren<TriggerDoorController>()) {
        std::string name = trigger->GetNode()->Name;
        // Removes the eight characters of "Trigger_" wherever they occur: "Trigger_Door_A" becomes
        // "Door_A", and "Trigger_Trigger_B" becomes "B".
        for (std::size_t at; (at = name.find("Trigger_")) != std::string::npos;) name.erase(at, 8);
        // Inactive doors are searched too; a trigger whose name matches none keeps the target it
        // had.
        if (Node* door = QUtility::FindObjectByName(train, name, Inactive::Include)) trigger->SetTargetDoor(*door);
    }
}

} // namespace Tarvish
