/*
 * Drives the catapult's show on the client: crew clips, turret turn, throw, magazine and range
 * display. AttachDriver and DetachDriver switch the mounted and unmounted clips and, for the local
 * player, the battle view and the reach on the ground. FireProjectile starts Attack, a coroutine
 * that paces turn, reload and throw by the server times in the record. Clips that follow a mount
 * or dismount run in a second coroutine, which Attack stops so that the two don't fight over the
 * model. Structure and model are looked up through the node when needed, and a missing one ends
 * the step quietly in most places.
 */
#include "actors/vehicles/VehicleCatapult.h"

#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/model/AnimatingModel.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/projectiles/ProjectileController.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/parts/CatapultMagazine.h"
#include "actors/vehicles/Driver.h"
#include "app/assets/Asset.h"
#include "app/assets/AssetBundleManager.h"
#include "audio/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "net/Connections.h"
#include "net/messages/players/Appearance.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/screens/combat/alerts/CatapultRangeView.h"

#include <cmath>
#include <numbers>

namespace Tarvish {
namespace {

constexpr auto InsertSound = "sfx_catapult_insert";
constexpr auto RevolveStartSound = "sfx_catapult_revolve_start";
constexpr auto RevolveEndSound = "sfx_catapult_revolve_end";
/// The shortest flight that a stone is given, for a record that arrives late.
constexpr double ShortestFlight = 0.05;

/// Into (-180, 180].
float Normalized(float degrees) {
    // Shifts by half a turn, wraps and shifts back: 225 becomes 405, wraps to 45 and gives -135.
    // An input of -180 wraps to 0 and comes out as -180, which the next line folds onto 180, so
    // that one heading has one value.
    const float turned = Repeat(degrees + 180, 360) - 180;
    return turned == -180 ? 180 : turned;
}

float YawTowards(Vector3 from, Vector3 to) {
    // X comes first, so yaw is 0 along +Z and 90 along +X. Height plays no part.
    return std::atan2(to.x - from.x, to.z - from.z) * 180 / std::numbers::pi_v<float>;
}

} // namespace

DEFINE_COMPONENT(VehicleCatapult, _transitionToUnmount, _transitionToMount, _standUnmountedMotion, _standMountedMotion,
                 _turnMotion, _prepareAttackMotion, _attackMotion, _attachmentProjectile, _attachmentMagazine,
                 _rideMotionSetName, _bodyTransform, _yawBias, _magazinePrefabPath, _thresholdNumProfectileFullModel);

// Constructor and destructor are defined here because the header only declares
// ProjectileController, and the unique_ptr that holds it needs the full type to delete it.
VehicleCatapult::VehicleCatapult() = default;
VehicleCatapult::~VehicleCatapult() = default;

// Null when there is no artifact node, or when that node has no Artifact, so callers check it.
Artifact* VehicleCatapult::Structure() const {
    Node* object = GetArtifact();
    return object ? object->Get<Artifact>() : nullptr;
}

// Searched for on each call and not kept: a coroutine that has waited asks again, since the model
// it had may be gone.
AnimatingModel* VehicleCatapult::Model() const {
    return GetNode()->GetInChildren<AnimatingModel>();
}

std::string VehicleCatapult::Name() const {
    const Artifact* structure = Structure();
    return structure ? structure->LocalizedName() : std::string();
}

// The vector from the local player to the structure's centre; added to the player's position it
// gives that centre. No pan while either is missing.
Vector3 VehicleCatapult::CameraPanOffset() const {
    const Artifact* structure = Structure();
    const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
    if (!structure || !me) return {};
    return structure->Center() - me->CurrentPosition();
}

// Made on first use and then kept, so OnStart, OnUpdate and Attack share one controller whichever
// of them comes first.
ProjectileController& VehicleCatapult::GetProjectileController() {
    if (!_projectileController) {
        _projectileController = std::make_unique<ProjectileController>(_attachmentProjectile.Get());
        _projectileController->SetWeaponData({.Projectile = "Catapult"});
    }
    return *_projectileController;
}

void VehicleCatapult::OnStart() {
    VehicleProp::OnStart();
    // The stone's model loads now, so that the first throw has it.
    GetProjectileController();
    // With a ride already under way the idle loop is left out, as it would replace the clip that
    // AttachDriver started.
    if (AnimatingModel* model = IsRidingMe() ? nullptr : Model()) model->Play(_standUnmountedMotion, true);
    if (AssetBundleManager::HasInstance())
        AssetBundleManager::Instance()->RequestAsset<Prefab>(_magazinePrefabPath,
                                                             {this, &VehicleCatapult::OnMagazineLoaded});
}

// Arrives some time after OnStart. World position and rotation are set before the parent, which is
// then taken with the world pose kept, so the attachment gives the magazine its place but not its
// rotation. The last call shows the count that could not be shown while there was no magazine.
void VehicleCatapult::OnMagazineLoaded(std::shared_ptr<Prefab> prefab) {
    if (!prefab || !_attachmentMagazine) return;
    Node* magazine = prefab->Instantiate();
    magazine->SetPosition(_attachmentMagazine->Position());
    magazine->SetRotation({});
    magazine->SetParentKeepingWorld(_attachmentMagazine.Get());
    _magazine = magazine->Get<CatapultMagazine>();
    UpdateRemainedProjectiles();
}

void VehicleCatapult::OnUpdate() {
    GetProjectileController().UpdateProjectiles();
}

// The bias is added before wrapping, as in Attack: yaw 120 with a bias of 90 is 210, set as -150.
void VehicleCatapult::TurnToYaw(float yaw) {
    if (_bodyTransform) _bodyTransform->SetLocalRotation(AngleAxis(Normalized(yaw + _yawBias), Axis::Up));
}

Messages::CatapultState VehicleCatapult::GetCatapultState() const {
    const Artifact* structure = Structure();
    if (structure && structure->ArtifactState.Catapult) return *structure->ArtifactState.Catapult;
    Log::Error("CatapultState must be exist in artifact");
    return {};
}

void VehicleCatapult::GetRange(float& range, float& deadzone) const {
    const Messages::CatapultState state = GetCatapultState();
    range = state.AtkRangeMax;
    deadzone = state.AtkRangeMin;
}

void VehicleCatapult::SetState(CatapultState state) {
    // The reach on the ground is that of the catapult the local player mans: another's turns leave it alone.
    if (state == CatapultState::Unmounted || !IsLocalPlayers() || !CatapultRangeView::HasInstance()) return;
    // The wave shows while the crew stands ready and goes off for Turn and Shoot. Unmounted has
    // already returned above; DetachDriver hides the whole view.
    CatapultRangeView::Instance()->ShowWave(state == CatapultState::Stand);
}

void VehicleCatapult::SetBattleZoomView(bool on) {
    if (auto* screen = UIManager::FindScript<CombatGroup>())
        screen->SetBattleView(on ? CombatGroup::BattleViewMode::Mount : CombatGroup::BattleViewMode::Normal);
}

double VehicleCatapult::GetServerTime() {
    return Connections::Frontend().GetBufferedServerTime();
}

void VehicleCatapult::UpdateRemainedProjectiles() {
    const Artifact* structure = Structure();
    // Tests the state itself rather than calling GetCatapultState, which would log an error.
    // Returning before the count is stored means that the first count after the magazine loads
    // still counts as the first.
    if (!structure || !structure->ArtifactState.Catapult || !_magazine) return;
    const int count = structure->ArtifactState.Catapult->RemainedProjectilesSize;
    using Quantity = CatapultMagazine::Quantity;
    // Zero is tested first. With a threshold of 5, counts of 1 to 4 show Many, and 5 or more show
    // Full.
    _magazine->UpdateMagazine(count == 0                                  ? Quantity::None
                              : count >= _thresholdNumProfectileFullModel ? Quantity::Full
                                                                          : Quantity::Many);
    // Needs an earlier count, so the first one is silent. After that 3 to 4 sounds an insert, and
    // 4 to 3, a stone thrown, does not.
    if (_numRemainedProjectiles && count > *_numRemainedProjectiles)
        SoundManager::PlayEvent(InsertSound, SoundPosition::Fix(structure->InteractionPosition()));
    _numRemainedProjectiles = count;
}

// The names are taken by value because the coroutine outlives the call that starts it, and `then`
// is read after the wait.
Routine VehicleCatapult::PlayThen(std::string first, std::string then, bool onlyWhileEnabled) {
    AnimatingModel* model = Model();
    if (!model) co_return;
    const float length = model->Play(first);
    co_await Seconds(length);
    // Tested after the wait, since the node may have been switched off while the first clip ran.
    if (onlyWhileEnabled && !(GetNode()->IsActive() && IsEnabled())) co_return;
    if (AnimatingModel* still = Model()) still->Play(then, true);
}

// The base seats the driver first; when it refuses, no clip, state or view of the catapult has
// changed yet.
bool VehicleCatapult::AttachDriver(Tarvish::Driver& driver, Node* saddle) {
    if (!VehicleProp::AttachDriver(driver, saddle)) return false;
    const bool mine = driver.IsLocalPlayer();
    if (mine) PlayerController::MotionUpdater().UpdateRideMotionSet(_rideMotionSetName);
    SetState(CatapultState::Stand);
    _clipCoroutine.Start(this, PlayThen(_transitionToMount, _standMountedMotion, false));
    if (mine) {
        SetBattleZoomView(true);
        const Artifact* structure = Structure();
        float range = 0, deadzone = 0;
        // GetRange fills the outer reach first, while Show takes the deadzone first. Both are
        // floats, so a swap would compile.
        GetRange(range, deadzone);
        if (structure && CatapultRangeView::HasInstance())
            CatapultRangeView::Instance()->Show(structure->Center(), deadzone, range);
    }
    return true;
}

void VehicleCatapult::DetachDriver() {
    // Read before the base call, which lets the driver go; afterwards there would be no telling
    // whose views to restore.
    const bool mine = IsLocalPlayers();
    VehicleProp::DetachDriver();
    _clipCoroutine.Start(this, PlayThen(_transitionToUnmount, _standUnmountedMotion, true));
    if (!mine) return;
    SetBattleZoomView(false);
    if (CatapultRangeView::HasInstance()) CatapultRangeView::Instance()->Hide();
}

void VehicleCatapult::FireProjectile(const Messages::VehicleProjectileFired& fired) {
    _lastAttackCoroutine.Start(this, Attack(fired));
}

// Takes the record by value, as it must last across the waits. The turn ends at PrepareAnimAt, the
// attack clip starts at FireAnimAt, the stone leaves at ShootAt and lands at DmgAt. A time already
// past makes its wait end at once, so a late record catches up.
Routine VehicleCatapult::Attack(Messages::VehicleProjectileFired fired) {
    const Artifact* structure = Structure();
    if (!structure || !_bodyTransform) co_return;
    AnimatingModel* model = Model();
    const double beginAt = GetServerTime();
    // Starts from the body's present rotation, so a throw that replaces another in mid-turn goes
    // on from there without a jump.
    const Quaternion from = _bodyTransform->LocalRotation();
    const Vector3 target = fired.TargetPosition.ToClientPosition();
    const Vector3 centre = structure->Center();
    const Quaternion to = AngleAxis(Normalized(YawTowards(centre, target) + _yawBias), Axis::Up);
    const auto revolving = SoundManager::PlayEvent(RevolveStartSound, SoundPosition::Fix(centre));
    // Otherwise a mount clip still running would end by looping the stand motion over the turn.
    _clipCoroutine.Stop();
    if (model) model->Play(_turnMotion, true);

    // Also keeps the divisor below positive.
    if (beginAt < fired.PrepareAnimAt) {
        SetState(CatapultState::Turn);
        for (double ratio = 0; ratio < 1;) {
            // Progress comes from the clock, not from counted frames: begun at 10.0 and due at
            // 12.0, the turn is a quarter done at 10.5. The clamp makes the last step land exactly
            // on the target rotation and ends the loop.
            ratio = Clamp01(static_cast<float>((GetServerTime() - beginAt) / (fired.PrepareAnimAt - beginAt)));
            _bodyTransform->SetLocalRotation(glm::slerp(from, to, static_cast<float>(ratio)));
            if (ratio < 1) co_await NextFrame();
        }
    }
    SoundManager::PlayEvent(revolving, RevolveEndSound);
    model = Model();
    if (!model) co_return;
    SetState(CatapultState::Shoot);
    model->Play(_prepareAttackMotion);
    // The waits follow the server's clock, which a slow frame does not hold back.
    co_await Until([at = fired.FireAnimAt] { return GetServerTime() >= at; });

    const float attackLength = model->Play(_attackMotion);
    // Taken before the wait, because it is the part of the attack clip that the wait will use up.
    const double shootDelay = std::max(0.0, fired.ShootAt - GetServerTime());
    co_await Until([at = fired.ShootAt] { return GetServerTime() >= at; });

    // Measured after the wait, so a late frame shortens the flight and raises the speed: 3000
    // units in 1.5 seconds need 2000 per second.
    const double flight = std::max(ShortestFlight, fired.DmgAt - GetServerTime());
    ProjectileController& projectiles = GetProjectileController();
    const Vector3 launch = _attachmentProjectile ? _attachmentProjectile->Position() : centre;
    // The stone's arc spans the distance from the cup to the ground below the target.
    const float distance = glm::length(Vector3(target.x, 0, target.z) - launch);
    projectiles.ModifyProjectileSpeed(static_cast<float>(distance / flight));
    projectiles.SetTarget(target, false);
    projectiles.ShootProjectile();

    // Lets the attack clip run out: 2 seconds long with the throw at 0.5, it has 1.5 left.
    co_await Seconds(std::max(0.0, attackLength - shootDelay));
    if (AnimatingModel* still = Model()) still->Play(_standMountedMotion, true);
    // A rider still seated gets the wave back; Unmounted leaves the range view alone.
    SetState(IsRidingMe() ? CatapultState::Stand : CatapultState::Unmounted);
}

} // namespace Tarvish
