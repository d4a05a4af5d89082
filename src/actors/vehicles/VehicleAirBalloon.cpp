/*
 * Flies a balloon through one ride, state by state: boarding starts the climb, ReserveUnmount the
 * descent, touchdown lets the rider out, and a last climb ends with the node destroyed. OnUpdate
 * does the moving: it steers the height towards what the state asks for and decides when landing
 * and farewell are over. Zoom, interface and input change for the local player's balloon alone,
 * and whatever ends the flight has to switch them back. AttachDriver lets the base set the driver
 * first, since those switches ask whose balloon it is.
 */
#include "actors/vehicles/VehicleAirBalloon.h"

#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/Driver.h"
#include "app/assets/Asset.h"
#include "app/assets/AssetBundleManager.h"
#include "audio/SoundManager.h"
#include "audio/music/BgmManager.h"
#include "core/maths/Maths.h"
#include "core/scene/LayerHelper.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "logic/estates/EstateSystem.h"
#include "logic/input/InputSystem.h"
#include "logic/input/InputTouch.h"
#include "logic/interaction/InteractionMenuList.h"
#include "logic/interaction/InteractionSystem.h"
#include "render/camera/CameraController.h"
#include "render/screen/CustomColorCorrectionEffect.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/hud/player/PlayerHudGroupBase.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/Util.h"

namespace Tarvish {
namespace {

using Interaction = InteractionData::Interaction;

constexpr auto GetInSound = "sfx_air_balloon_get_in";
constexpr auto HoverKey = "AirBalloon";
constexpr float HudFadeSeconds = 0.2f;
constexpr float NormalZoomMin = 0.7f, NormalZoomMax = 2.2f;
/// Below this share of its altitude a landing balloon has touched down.
constexpr float TouchedDown = 0.05f;
constexpr double FarewellDelay = 1;
constexpr float ProbeRadius = 20, ProbeLow = 20, ProbeHigh = 160;
constexpr float PanBiasRatio = 1.3f;
constexpr float MovingSpeed = 10, MoveBias = 3200 * 0.3f;

} // namespace

DEFINE_COMPONENT(VehicleAirBalloon, _moveSpeed, _localizedName, _airBalloonZoom, _maxAltitude, _rideMotionSetName,
                 _cameraPanOffset, _bounceHeight, _takeoffLandingDuration, _fixInertiaBoneRotation, _gravityForce,
                 _inertiaRatio, _axisObjectTransform);

void VehicleAirBalloon::Spawn(const Owner* owner, std::function<void(VehicleAirBalloon*)> loaded, Vector3 position) {
    const auto arrived = [loaded, position](std::shared_ptr<Prefab> prefab) {
        Node* object = prefab ? prefab->Instantiate() : nullptr;
        auto* balloon = object ? object->Get<VehicleAirBalloon>() : nullptr;
        // Without a prefab, or with one that lacks this component, nothing is left in the scene
        // and the callback is not called.
        if (!balloon) {
            if (object) object->Destroy();
            return;
        }
        object->SetPosition({position.x, 0, position.z});
        object->SetRotation({});
        if (loaded) loaded(balloon);
    };
    AssetBundleManager::Instance()->RequestAsset<Prefab>(TemplatePath, {owner, arrived});
}

std::string VehicleAirBalloon::Name() const {
    return L10N::T::_(_localizedName);
}

float VehicleAirBalloon::Altitude() const {
    return GetNode()->LocalPosition().y;
}

// Moves the balloon only: OnUpdate sinks it again unless the state is one that climbs.
void VehicleAirBalloon::StartInTheAir() {
    Vector3 place = GetNode()->LocalPosition();
    place.y = _maxAltitude;
    GetNode()->SetLocalPosition(place);
}

void VehicleAirBalloon::SetState(AirBalloonState state) {
    _state = state;
    // The landing and farewell limits count from here, so setting the same state again restarts
    // them.
    _stateBegunTime = Time::Now();
    ActionsChanged.Raise();
}

bool VehicleAirBalloon::AttachDriver(Tarvish::Driver& driver, Node* saddle) {
    if (driver.IsLocalPlayer()) {
        SoundManager::PlayEvent(GetInSound, SoundPosition::Fix(GetNode()->Position()));
        PlayerController::MotionUpdater().UpdateRideMotionSet(_rideMotionSetName);
    }
    if (!VehicleProp::AttachDriver(driver, saddle)) return false;
    SetState(AirBalloonState::TakeOff);
    SetAirballoonZoomView(true);
    SetHoveringMode(true);
    return true;
}

// After a regular landing OnUpdate has already ended the hovering, so that part is skipped. The
// farewell waits a second; until then a landed balloon stays down in DoNotReuse, which offers no
// boarding.
void VehicleAirBalloon::DetachDriver() {
    // Left in the air, as when the ride's time runs out: the flight's view, music and input go with the rider.
    if (_isHovering) {
        SetAirballoonZoomView(false);
        SetHoveringMode(false);
        if (BgmManager::HasInstance()) BgmManager::Instance()->LandingAirBalloon();
    }
    VehicleProp::DetachDriver();
    QUtility::DelayedCall(this, [this] { SetState(AirBalloonState::Farewell); }, FarewellDelay);
}

void VehicleAirBalloon::SetAirballoonZoomView(bool on) {
    if (!IsLocalPlayers() || !CameraController::HasInstance()) return;
    CameraController& camera = *CameraController::Instance();
    if (on) {
        _prevZoom = camera.CurrentZoom();
        // Equal limits pin the zoom to one value. With the defaults it goes to 0.3 over 7.5
        // seconds, as long as the climb takes; the zoom saved above comes back with the range of
        // 0.7 to 2.2.
        camera.ZoomRange(_airBalloonZoom, _airBalloonZoom, _takeoffLandingDuration);
        camera.Zoom(_airBalloonZoom, _takeoffLandingDuration);
    } else {
        camera.ZoomRange(NormalZoomMin, NormalZoomMax, _takeoffLandingDuration);
        camera.Zoom(_prevZoom, _takeoffLandingDuration);
    }
    // The grading hazes the world for the altitude and keeps the cloud fog around the player.
    if (CustomColorCorrectionEffect::HasInstance()) CustomColorCorrectionEffect::Instance()->SetAtmosphereEffect(on);
}

void VehicleAirBalloon::SetHoveringMode(bool on) {
    if (!IsLocalPlayers()) return;
    // Set before the rest, so that anything asking IsHovering in response sees the new mode.
    _isHovering = on;
    VisibleController::Hide(VisibleType::HideToHover, on, HoverKey, on ? 0 : HudFadeSeconds);
    // A tap far below would pick what lies under it on the ground.
    InputSystem::Instance()->Touch->IgnoreTouchPicking = on;
    if (CameraController::HasInstance()) CameraController::Instance()->LockZoomControl(on);
    if (InteractionSystem::HasInstance())
        InteractionSystem::Instance()->ToggleIgnoreInteraction(
            InteractionSystem::IgnoreInteractionFlags::HoveringAirBalloon, on);
    if (auto* hud = UIManager::FindScript<PlayerHudGroupBase>()) hud->SetAirballoon(on, this);
    if (auto* menu = UIManager::FindScript<MenuListGroupBase>()) menu->SetAirballoonMode(on);
    HoveringChanged.Raise(on);
}

void VehicleAirBalloon::OnUpdate() {
    // Swings between 0 and the bounce height: at 50, a sine of 0 adds 25.
    const float bob = _bounceHeight * (std::sin(static_cast<float>(Time::Now())) + 1) / 2;
    const bool up = _state == AirBalloonState::TakeOff || _state == AirBalloonState::Farewell;
    const float target = (up ? _maxAltitude : 0) + bob;
    Vector3 place = GetNode()->LocalPosition();
    // The defaults give 1500 / 7.5 = 200 units a second, so a frame of 0.02 seconds moves 4, from
    // 100 to 104 on the climb. Within one step of the target the height is set to it exactly,
    // which avoids jumping past it and lets it follow the slower bob.
    const float step = TakeOffSpeed() * Time::Delta();
    place.y = std::abs(target - place.y) <= step ? target : place.y + std::copysign(step, target - place.y);
    GetNode()->SetLocalPosition(place);
    // Half the altitude gives half the pan, 350 of 700. The clamp matters at the top, where the
    // bob lifts the ratio above 1.
    const float ratio = _maxAltitude > 0 ? place.y / _maxAltitude : 0;
    _curCameraPanOffset = std::clamp(_cameraPanOffset * ratio, 0.0f, _cameraPanOffset);
    ApplyInertia();

    const double inState = Time::Now() - _stateBegunTime;
    if (_state == AirBalloonState::Farewell && inState >= _takeoffLandingDuration) return GetNode()->Destroy();
    // With the defaults, touchdown is below 75, which a descent from 1500 reaches in about 7.1
    // seconds; the time limit ends the landing if the height does not.
    if (_state == AirBalloonState::Landing && (ratio < TouchedDown || inState >= _takeoffLandingDuration) && _driver &&
        _driver->Vehicle() == this && _driver->IsRiding()) {
        // Hovering ends first, so the DetachDriver inside Unmount finds no flight to undo, and
        // DoNotReuse is set before Unmount so that this branch cannot run again. An immediate
        // dismount does not lift the move lock, so it is lifted here.
        SetHoveringMode(false);
        if (IsLocalPlayers()) InputSystem::Instance()->SetMoveLock(false);
        SetState(AirBalloonState::DoNotReuse);
        const Ref<Tarvish::Driver> rider = _driver;
        rider->Unmount(std::exchange(_onFinishUnmount, {}), true);
        // The rider climbs out over the side rather than standing in the basket until it has flown off.
        if (rider) rider->StepAside(this);
    }
    OnLandingArea = !IsProhibitedLandingArea();
}

void VehicleAirBalloon::ApplyInertia() {
    Node* axis = _axisObjectTransform.Get();
    if (!axis) return;
    const bool ridden = _driver && _driver->IsRiding() && _driver->Vehicle() == this && _driver->GetOwner();
    const Vector3 velocity = ridden ? _driver->GetOwner()->CurrentVelocity : Vector3();
    // Points from the axis to a spot below and behind the balloon, so the axis trails the motion.
    // If it sits at the balloon's own position, a level speed of 1000 against a pull of 3000 leans
    // it about 18 degrees.
    const Vector3 aim = GetNode()->Position() - velocity - Axis::Up * _gravityForce - axis->Position();
    if (glm::length(aim) <= 0) return;
    const Quaternion wanted = LookRotation(glm::normalize(aim), -Axis::Right) * FromEuler(_fixInertiaBoneRotation);
    // Turns by a share of what is left: 0.02 seconds at a ratio of 1 covers 2%. The clamp keeps a
    // long frame from overshooting.
    axis->SetRotation(glm::slerp(axis->Rotation(), wanted, Clamp01(_inertiaRatio * Time::Delta())));
}

bool VehicleAirBalloon::ReserveUnmount(Finished onFinishUnmount) {
    // TakeOff lasts for the whole flight, at full altitude too, so a landing can be reserved until
    // the descent begins. False means that nothing was scheduled and the callback was not kept.
    if (_state != AirBalloonState::TakeOff) return false;
    SetState(AirBalloonState::Landing);
    SetAirballoonZoomView(false);
    // The landing lifts the lock as it touches down; a balloon taken away before then takes its lock with it.
    if (IsLocalPlayers()) InputSystem::Instance()->SetMoveLock(true, this);
    _onFinishUnmount = std::move(onFinishUnmount);
    if (BgmManager::HasInstance()) BgmManager::Instance()->LandingAirBalloon();
    return true;
}

bool VehicleAirBalloon::IsCollidable(const Node& hit) const {
    if (hit.IsUnder(GetNode())) return false;
    return !_driver || !hit.IsUnder(_driver->GetNode());
}

// What is unknown counts as prohibited: no terrain, or a tile without a valid biome. The tile is
// tested before the physics query, and an estate rules the place out whoever owns it.
bool VehicleAirBalloon::IsProhibitedLandingArea() const {
    if (!TerrainBase::HasInstance()) return true;
    const TerrainBase& terrain = *TerrainBase::Instance();
    const Vector3 ground = Maths::Make2D(GetNode()->Position());
    const Vector3 world = Terrain::Util::ClientPositionToWorldPosition(ground);
    const auto biome = terrain.GetTileBiome(world);
    if (biome == Shared::Region::Biome::Invalid || Terrain::Util::IsWater(biome)) return true;
    const Capsule probe{ground + Axis::Up * ProbeLow, ground + Axis::Up * ProbeHigh, ProbeRadius};
    for (const PhysicsHit& hit : Physics::CastCapsule(probe, Axis::Up, 0, LayerMask::Of(LayerHelper::PropLayer()))) {
        if (hit.Collider && IsCollidable(*hit.Collider->GetNode())) return true;
    }
    return EstateSystem::GetEstateInfo(Point2(Terrain::Util::WorldPositionToTilePosition(world))) != nullptr;
}

void VehicleAirBalloon::AddInteractionMenus(InteractionMenuList& menuList) {
    VehicleProp::AddInteractionMenus(menuList);
    if (_state == AirBalloonState::Landed && !IsRidingMe())
        menuList.Add(InteractionMenuData(Interaction::MountAirBalloon));
}

void VehicleAirBalloon::ContextActionFinder(std::vector<InteractionMenuData>& result) {
    if (InputSystem::Instance()->MoveLock()) return;
    // From the descent on nothing is offered, so neither a second landing nor a new boarding can
    // be chosen here.
    if (_state == AirBalloonState::Landing || _state == AirBalloonState::DoNotReuse ||
        _state == AirBalloonState::Farewell)
        return;
    if (IsRidingMe()) {
        result.emplace_back(Interaction::DismountAirBalloon);
        result.emplace_back(Interaction::CaptureScreenShot);
    } else {
        result.emplace_back(Interaction::MountAirBalloon);
    }
}

Vector3 VehicleAirBalloon::CalcPosBiasForChunkUpdate() {
    const Vector3 pan = (_driver ? _driver->CameraPanOffset() : Vector3()) * PanBiasRatio;
    const CharacterBehavior* rider = _driver ? _driver->GetOwner() : nullptr;
    const Vector3 velocity = rider ? rider->CurrentVelocity : Vector3();
    // At speed 10 or less the last direction is kept, so the bias does not drop back when the
    // balloon stops. At full altitude a pan of (700, 0, 700) becomes (910, 0, 910), and flying
    // along positive x adds 960 to the first value, making 1870.
    if (glm::length(velocity) > MovingSpeed) _lastPosBiasByMoving = glm::normalize(velocity) * MoveBias;
    return pan + _lastPosBiasByMoving;
}

} // namespace Tarvish
