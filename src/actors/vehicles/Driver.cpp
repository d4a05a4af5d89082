/*
 * Seats a character on a vehicle and takes it off again, keeping the riding flag, the figure's
 * looks, the local player's move lock and the camera in step. Mount remembers the vehicle, lets it
 * attach the figure and raises the riding flag only if that worked. Unmount finishes at once or
 * waits for the local player's dismount clip; both ways end in FinishUnmount, which undoes the
 * ride. A dismount keeps the vehicle remembered, and ReturnVehicle clears it afterwards.
 */
#include "actors/vehicles/Driver.h"
#include "actors/pets/PetAI.h"

#include "actors/character/CharacterBehavior.h"
#include "actors/character/RootMotionMovable.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/model/BoneLookAtTarget.h"
#include "actors/player/PlayerBehavior.h"
#include "core/scene/QUtility.h"
#include "logic/input/InputSystem.h"
#include "render/camera/CameraController.h"

namespace Tarvish {
namespace {

constexpr float CameraMoveSeconds = 0.3f;
constexpr float CameraReturnSeconds = 1;
/// A dismount finishes a little before its clip ends.
constexpr float UnmountLead = 0.1f;
constexpr float SideDistance = 2;

CameraController* Camera() {
    return CameraController::HasInstance() ? CameraController::Instance().Get() : nullptr;
}

} // namespace

DEFINE_COMPONENT(Driver);

void Driver::OnAwake() {
    _lookAtController = GetNode()->Get<BoneLookAtTarget>();
}

// A vehicle that must not outlive its rider, such as the air balloon, is destroyed along with this
// component.
void Driver::OnDestroy() {
    if (_vehicle && _vehicle->IsRemoveWithDriver()) _vehicle->RemoveVehicle();
}

// Changes only this end of the link: the old vehicle still remembers this driver, so vehicle code
// has to compare the driver's Vehicle() with itself. Setting the same vehicle again raises no
// event.
void Driver::SetVehicle(VehicleBase* vehicle) {
    if (_vehicle.Get() == vehicle) return;
    _vehicle = vehicle;
    VehicleChanged.Raise();
}

void Driver::SetVehicle(VehicleBase* target, bool playSpawnMotion) {
    SetVehicle(target);
    if (target) {
        target->SetDriver(this);
        target->SetupSaddle(true, true, IsLocalPlayer());
    }
    if (playSpawnMotion) PlayMotionIfLocalPlayer("Ride_Whistle");
}

const std::string& Driver::DriverName() const {
    if (_driverName.empty()) {
        if (const auto* player = GetNode()->Get<PlayerBehavior>()) _driverName = player->PlayerName;
    }
    return _driverName;
}

bool Driver::IsWarpAllowed() const {
    // Only a pet, which has a body of its own, goes along through a warp.
    return !IsRiding() || (_vehicle && _vehicle->GetNode()->Get<CharacterBehavior>());
}

bool Driver::IsLocalPlayer() const {
    const auto* player = dynamic_cast<const PlayerBehavior*>(GetOwner());
    return player && player->IsLocalPlayer();
}

// On a ride, a camera height of 200 and a pan of (350, 0, 350) turn (0, 0, 0) into (350, 200,
// 350).
Vector3 Driver::CalcCameraOrigin(Vector3 origin) const {
    if (!IsRiding()) return origin;
    return origin + Axis::Up * CameraHeight() + CameraPanOffset();
}

Vector3 Driver::CalcPosBiasForChunkUpdate() const {
    return IsRiding() && _vehicle ? _vehicle->CalcPosBiasForChunkUpdate() : Vector3();
}

Node* Driver::GetBodyPartTransform(Shared::Battle::BodyPart part, bool allowNull, Vector3 nearPos) const {
    const CharacterBehavior* owner = GetOwner();
    return owner ? owner->GetBodyPartTransform(part, allowNull, nearPos) : nullptr;
}

void Driver::PlayMotionIfLocalPlayer(const std::string& motion, bool forceTransition) const {
    if (IsLocalPlayer()) PlayerController::MotionUpdater().Motion(motion, {.ForceTransition = forceTransition});
}

void Driver::ShowRidingLooks(bool riding) {
    if (_lookAtController) {
        if (riding) _lookAtController->SetLookTarget(nullptr);
        _lookAtController->AutoChangeTarget = !riding;
    }
    if (auto* player = dynamic_cast<PlayerBehavior*>(GetOwner())) {
        player->SetEquipmentVisible(!riding);
        player->SetPlaneShadowEnabled(!riding);
    }
}

// onFinishMount runs only once the driver is seated: a null target, a ride already under way or a
// vehicle that cannot seat the driver returns without calling it.
void Driver::Mount(VehicleBase* target, Finished onFinishMount) {
    if (!target || IsRiding()) return;
    SetVehicle(target);
    if (auto* pet = target->GetNode()->Get<PetAI>()) pet->BeginRide();
    const bool isLocal = IsLocalPlayer();
    if (isLocal) {
        if (CameraController* camera = Camera()) camera->Target(target->GetNode(), CameraMoveSeconds);
        PlayerController::MotionUpdater().Mount();
    }
    CharacterBehavior* owner = GetOwner();
    if (owner) owner->GetRootMotionMovable().SetInPlaceMotionMode(true);
    // The vehicle moves the figure onto its seat here while IsRiding is still false, so whatever
    // asks about the ride during this call gets the answer for someone on foot.
    const bool seated = target->AttachDriver(*this);
    if (CameraController* camera = Camera(); camera && isLocal) camera->Target(nullptr, CameraMoveSeconds);
    if (!seated) {
        // Without a saddle there is nothing to ride: the mount ends here, on foot.
        if (owner) owner->GetRootMotionMovable().SetInPlaceMotionMode(false);
        if (isLocal) PlayerController::MotionUpdater().DisMount(true);
        return;
    }
    const float yaw = ToEuler(target->GetNode()->Rotation()).y;
    if (isLocal)
        PlayerController::Instance()->TurnToYaw(yaw, true);
    else if (owner)
        owner->TurnToYaw(yaw, true);
    SetIsRiding(true);
    ShowRidingLooks(true);
    if (onFinishMount) onFinishMount();
}

void Driver::Unmount(Finished onFinishUnmount, bool immediately) {
    // With nothing to dismount from, or a dismount already waiting for its clip, the caller still
    // gets its callback, at once.
    if (!_vehicle || !IsRiding() || IsWaitForUnmountMotionFinish) {
        if (onFinishUnmount) onFinishUnmount();
        return;
    }
    IsWaitForUnmountMotionFinish = false;
    // Stays negative when there is no clip to wait for: an immediate dismount, or a figure that is
    // not the local player's. A clip of 1.5 seconds gives a wait of 1.4.
    float delay = -1;
    if (IsLocalPlayer()) {
        PlayerController::MotionUpdater().DisMount(immediately);
        if (!immediately) {
            if (CameraController* camera = Camera())
                camera->Target(PlayerBehavior::LocalPlayer()->CameraOrigin(), CameraMoveSeconds);
            // The dismount's end lifts it: a figure replaced meanwhile never gets there, and lets it go.
            InputSystem::Instance()->SetMoveLock(true, this);
            delay = PlayerController::MotionUpdater().GetDisMountMotionLength() - UnmountLead;
        }
    }
    // Let go before the wait, so that the vehicle stays where it is instead of following the
    // figure's node through the dismount.
    if (_vehicle->IsMovable() && _vehicle->GetNode()->Parent() == GetNode())
        _vehicle->GetNode()->SetParentKeepingWorld(nullptr);
    if (delay <= 0) return FinishUnmount(immediately, std::move(onFinishUnmount));
    IsWaitForUnmountMotionFinish = true;
    QUtility::DelayedCall(
        this, [this, immediately, onFinishUnmount] { FinishUnmount(immediately, onFinishUnmount); }, delay);
}

void Driver::FinishUnmount(bool immediately, Finished onFinishUnmount) {
    // The vehicle detaches first, which hangs the body back on the figure before StepAside moves
    // that figure away.
    const Ref<VehicleBase> vehicle = _vehicle;
    if (vehicle) vehicle->DetachDriver();
    if (auto* pet = vehicle ? vehicle->GetNode()->Get<PetAI>() : nullptr) pet->EndRide();
    if (IsLocalPlayer()) {
        if (CameraController* camera = Camera()) camera->Target(nullptr, CameraReturnSeconds);
        // An immediate dismount took no move lock, so it lifts none; the balloon lifts its own
        // before it calls Unmount.
        if (!immediately) {
            InputSystem::Instance()->SetMoveLock(false);
            StepAside(vehicle.Get());
        }
    }
    SetIsRiding(false);
    if (CharacterBehavior* owner = GetOwner()) owner->GetRootMotionMovable().SetInPlaceMotionMode(false);
    PlayMotionIfLocalPlayer("Stand", immediately);
    ShowRidingLooks(false);
    if (onFinishUnmount) onFinishUnmount();
    // Lowered after the callback: while that runs, IsRiding is already false but a dismount that
    // waited still counts as unfinished.
    IsWaitForUnmountMotionFinish = false;
}

void Driver::StepAside(const VehicleBase* vehicle) const {
    if (!IsLocalPlayer()) return;
    // A vehicle with a character body, such as a pet, is measured from itself; for others the
    // driver's own figure serves. With both sides blocked the player stays put.
    const CharacterBehavior* beside = vehicle ? vehicle->GetNode()->Get<CharacterBehavior>() : nullptr;
    if (!beside) beside = GetOwner();
    if (!beside) return;
    // The left side first; where something stands there, the right.
    for (const bool left : {true, false}) {
        const Vector3 side = beside->GetSidePos(left, SideDistance);
        if (!PlayerController::Instance()->IsMovablePosition(side)) continue;
        PlayerController::Instance()->Teleport(side, PlayerController::TeleportType::Unknown, true);
        return;
    }
}

bool Driver::ReserveUnmount(Finished onFinishUnmount) {
    if (!_vehicle || !IsRiding() || IsWaitForUnmountMotionFinish) return false;
    return _vehicle->ReserveUnmount(std::move(onFinishUnmount));
}

void Driver::ReturnVehicle(bool playReturnMotion, Finished onReturn) {
    // onReturn runs before the vehicle is cleared, so it can still ask which one is being sent
    // back. On foot this happens at once; a rider hands it to Unmount as the callback.
    const Finished sendBack{this, [this, playReturnMotion, onReturn] {
                                if (playReturnMotion) PlayMotionIfLocalPlayer("Ride_SendBack");
                                if (onReturn) onReturn();
                                SetVehicle(nullptr);
                            }};
    if (IsRiding()) return Unmount(sendBack, false);
    sendBack();
}

void Driver::TransferEvent(Rider& old) {
    Rider::TransferEvent(old);
    if (auto* driver = dynamic_cast<Driver*>(&old)) VehicleChanged.TakeSubscribersOf(driver->VehicleChanged);
}

} // namespace Tarvish
