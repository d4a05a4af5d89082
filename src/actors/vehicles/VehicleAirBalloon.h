// The hot-air balloon: spawned beside the player, it climbs to its flight altitude once boarded, while the local
// player looks down on the island through a wide, locked zoom; it lands only on free, dry ground, and then rises
// away empty and is gone.
#pragma once

#include "actors/vehicles/VehicleBase.h"
#include "engine/base/Event.h"
#include "engine/reflect/Enum.h"

namespace Tarvish {

class VehicleAirBalloon : public VehicleProp {
    COMPONENT(VehicleAirBalloon, VehicleProp)

public:
    NESTED_ENUM(AirBalloonState, Landed = 0, TakeOff = 1, Landing = 2, DoNotReuse = 3, Farewell = 4);
    static constexpr auto TemplatePath = "Models/Prop/vehicle/hot_airballoon/hot_airballoon_01.prefab";

    /// The local player's balloon began or stopped hovering.
    static inline Event<bool> HoveringChanged;

    /// The ground below lets it land; refreshed every frame.
    bool OnLandingArea = false;

    /// Hands over the balloon once its template has arrived, standing on the ground there.
    static void Spawn(const Owner* owner, std::function<void(VehicleAirBalloon*)> loaded, Vector3 position);
    /// At flight altitude at once, for a player who comes into view flying.
    void StartInTheAir();
    AirBalloonState State() const { return _state; }
    void SetState(AirBalloonState state);
    float Altitude() const;
    float TakeOffSpeed() const { return _maxAltitude / _takeoffLandingDuration; }

    std::string Name() const override;
    bool IgnoreWaterFlow() const override { return true; }
    bool IsRemoveWithDriver() const override { return true; }
    bool IsHovering() const override { return _isHovering; }
    float MoveSpeed() const override { return _moveSpeed; }
    void SetMoveSpeed(float speed) override { _moveSpeed = speed; }
    Vector3 CameraPanOffset() const override { return {_curCameraPanOffset, 0, _curCameraPanOffset}; }
    bool IsInteractionMenuVisible() const override { return _state == AirBalloonState::Landed; }
    bool AttachDriver(Tarvish::Driver& driver, Node* saddle = nullptr) override;
    void DetachDriver() override;
    bool ReserveUnmount(Finished onFinishUnmount) override;
    void AddInteractionMenus(InteractionMenuList& menuList) override;
    void ContextActionFinder(std::vector<InteractionMenuData>& result) override;
    Vector3 CalcPosBiasForChunkUpdate() override;

    void SetAirballoonZoomView(bool on);
    void SetHoveringMode(bool on);
    bool IsProhibitedLandingArea() const;
    /// Whether something hit below it keeps it from landing: anything but the balloon and its rider.
    bool IsCollidable(const Node& hit) const;

private:
    void OnUpdate() override;
    void ApplyInertia();

    AirBalloonState _state = AirBalloonState::Landed;
    double _stateBegunTime = 0;
    float _moveSpeed = 1000;
    std::string _localizedName = "열기구";
    float _airBalloonZoom = 0.3f;
    float _prevZoom = 1;
    float _maxAltitude = 1500;
    std::string _rideMotionSetName = "hot_air_balloon";
    float _cameraPanOffset = 700;
    float _bounceHeight = 50;
    float _curCameraPanOffset = 0;
    Vector3 _lastPosBiasByMoving;
    float _takeoffLandingDuration = 7.5f;
    Vector3 _fixInertiaBoneRotation{0, 90, -90};
    float _gravityForce = 3000;
    float _inertiaRatio = 1;
    Ref<Node> _axisObjectTransform;
    Finished _onFinishUnmount;
    bool _isHovering = false;
};

} // namespace Tarvish
