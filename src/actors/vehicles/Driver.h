// The riding component of a player character: it mounts a vehicle, lets it go, sends it back, and answers what
// movement, the camera, the terrain and the screens ask about the ride.
#pragma once

#include "actors/character/Rider.h"
#include "actors/vehicles/VehicleBase.h"
#include "core/shared/Battle.h"

namespace Tarvish {

class BoneLookAtTarget;

class Driver : public Rider {
    COMPONENT(Driver, Rider)

public:
    using Finished = VehicleBase::Finished;
    static constexpr float DefaultSpinePitch = -120;

    Event<> VehicleChanged;
    /// A dismount motion plays, and the dismount has not finished.
    bool IsWaitForUnmountMotionFinish = false;

    VehicleBase* Vehicle() const { return _vehicle.Get(); }
    void SetVehicle(VehicleBase* vehicle);
    /// Sets the vehicle and its saddle; with `playSpawnMotion` the local player whistles for it.
    void SetVehicle(VehicleBase* target, bool playSpawnMotion);
    template <class T>
    bool IsVehicleKindOf() const {
        return dynamic_cast<const T*>(_vehicle.Get()) != nullptr;
    }
    template <class T>
    bool IsRidingKindOf() const {
        return IsRiding() && IsVehicleKindOf<T>();
    }

    // 0 without a vehicle.
    float MoveSpeed() const { return _vehicle ? _vehicle->MoveSpeed() : 0; }
    float RotateSpeed() const { return _vehicle ? _vehicle->RotateSpeed() : 0; }
    float CameraHeight() const { return _vehicle ? _vehicle->CameraHeight() : 0; }
    const std::string& DriverName() const;
    bool IsHovering() const { return IsRiding() && _vehicle && _vehicle->IsHovering(); }
    /// On foot or on a pet.
    bool IsWarpAllowed() const;
    Vector3 CameraPanOffset() const { return IsRiding() && _vehicle ? _vehicle->CameraPanOffset() : Vector3(); }
    bool IsLocalPlayer() const;
    float SpinePitchAtRiding() const { return _vehicle ? _vehicle->SpinePitchAtRiding() : DefaultSpinePitch; }
    Vector3 CalcCameraOrigin(Vector3 origin) const;
    /// -1 without a vehicle.
    float GetVehicleMotionLength() const { return _vehicle ? _vehicle->GetVehicleMotionLength() : -1; }
    Vector3 CalcPosBiasForChunkUpdate() const;
    Node* GetBodyPartTransform(Shared::Battle::BodyPart part, bool allowNull = false, Vector3 nearPos = {}) const;

    void PlayMotionIfLocalPlayer(const std::string& motion, bool forceTransition = false) const;
    void Mount(VehicleBase* target, Finished onFinishMount = {});
    void Unmount(Finished onFinishUnmount = {}, bool immediately = false);
    /// False when nothing waits to be landed first; else the vehicle dismounts the driver when it is ready.
    bool ReserveUnmount(Finished onFinishUnmount);
    void ReturnVehicle(bool playReturnMotion, Finished onReturn = {});
    /// Puts the local player on the ground beside the vehicle, where it is free to stand, as a dismount leaves it.
    void StepAside(const VehicleBase* vehicle) const;

    void TransferEvent(Rider& old) override;

private:
    void OnAwake() override;
    void OnDestroy() override;
    void FinishUnmount(bool immediately, Finished onFinishUnmount);
    void ShowRidingLooks(bool riding);

    Ref<BoneLookAtTarget> _lookAtController;
    Ref<VehicleBase> _vehicle;
    mutable std::string _driverName;
};

} // namespace Tarvish
