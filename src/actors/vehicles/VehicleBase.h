// The base of everything that a character can ride: a tamed pet, the air balloon, a catapult. While ridden, a vehicle
// that moves with its driver hangs under the driver's root, and the driver's body hangs from its saddle.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Tarvish {

class Driver;
class InteractionMenuList;
struct InteractionMenuData;

class VehicleBase : public Component {
    COMPONENT(VehicleBase, Component)

public:
    /// Lapses with its owner, as every stored callback does.
    using Finished = Callback<>;

    /// What it offers the HUD's action bar has changed.
    Event<> ActionsChanged;

    virtual std::string EntityId() const { return {}; }
    /// Whether it moves with its driver.
    virtual bool IsMovable() const { return true; }
    virtual bool IsRemoveWithDriver() const { return false; }
    virtual float MoveSpeed() const { return _moveSpeed; }
    virtual void SetMoveSpeed(float speed) { _moveSpeed = speed; }
    virtual bool IsAlive() const { return true; }
    /// As menus show it.
    virtual std::string Name() const = 0;
    virtual bool IgnoreWaterFlow() const = 0;
    virtual bool IsHovering() const { return false; }
    virtual Vector3 CameraPanOffset() const { return {}; }
    virtual void SetDriver(Tarvish::Driver* driver);
    /// True when no saddle can be made, and the driver must not be attached.
    virtual bool SetupSaddle(bool setupSaddle, bool setupHelmet, bool hasRope) { return false; }
    /// False when the driver could not be seated, for want of a saddle.
    virtual bool AttachDriver(Tarvish::Driver& driver, Node* saddle = nullptr);
    virtual void DetachDriver();
    virtual bool EnableRidingStabilizer() const { return true; }
    virtual float GetVehicleMotionLength() const { return 0; }
    virtual void AddInteractionMenus(InteractionMenuList& menuList);
    /// False: it cannot put off a dismount until it is ready.
    virtual bool ReserveUnmount(Finished onFinishUnmount) { return false; }
    /// Moves the centre of the chunks that are loaded, ahead of a fast ride.
    virtual Vector3 CalcPosBiasForChunkUpdate() { return {}; }
    /// Appends the codes of the actions that it offers now.
    virtual void ContextActionFinder(std::vector<InteractionMenuData>& result) = 0;

    float RotateSpeed() const { return _rotateSpeed; }
    float CameraHeight() const { return _cameraHeight; }
    float SpinePitchAtRiding() const { return _spinePitchAtRiding; }
    Tarvish::Driver* GetDriver() const;
    /// The driver's name, which a pet shows with its own.
    std::string OwnerName() const;
    bool IsLocalPlayers() const;
    bool IsRidingMe() const;

    /// The interaction system has touched it: its menu is filled a moment later, and the camera follows it.
    void InteractionTouched();
    void RemoveVehicle();
    /// Asks the server to let the local player off, and lets it off here too when `immediately`; the callback runs
    /// when that is done, or at once.
    static void RequestUnmountIfRiding(bool immediately, Finished onFinishUnmount);

protected:
    float _rotateSpeed = 200;
    float _cameraHeight = 300;
    std::string _attachmentName = "Attachment_Mount_01";
    float _moveSpeed = 0;
    Ref<Tarvish::Driver> _driver;
    float _spinePitchAtRiding = -120;

private:
    void MakeInteractionMenuList();

    /// Where the rider's body hung before it was put in the saddle.
    Ref<Node> _riderBodyHome;
};

/// A vehicle that belongs to a structure or to a prop spawned for it.
class VehicleProp : public VehicleBase {
    COMPONENT(VehicleProp, VehicleBase)

public:
    std::string EntityId() const override;
    virtual bool IsInteractionMenuVisible() const = 0;
    Node* GetArtifact() const;

protected:
    void OnDestroy() override;

private:
    mutable bool _isFoundArtifact = false;
    mutable Ref<Node> _artifact;
};

} // namespace Tarvish
