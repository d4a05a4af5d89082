/*
 * Drives the local player by stick, clicks, taps and calls from other code. A walk to a goal is
 * planned as a route of points, which WalkRoute gives to the navigator leg by leg, with
 * RouteLegEnded called back after each leg before the last; the stick skips the route and sets a
 * direction. Once a frame OnUpdate applies a reserved stop or the stick, lets the navigator update
 * its goal, and passes that to the operator, which moves the character. Plans start from the
 * operator's last sent position and floor. Mount, fatigue and ground set the pace.
 */
#include "actors/control/PlayerController.h"
#include "actors/vehicles/Driver.h"

#include "actors/animation/PlayerAnimationClipInfo.h"
#include "actors/character/CharacterBehavior.h"
#include "actors/control/Gangway.h"
#include "actors/control/HouseRoute.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/LocalMoveNavigator.h"
#include "actors/control/LocalMoveOperator.h"
#include "actors/control/ObstacleCorner.h"
#include "actors/movement/Storey.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/modular/EnterableArtifact.h"
#include "actors/structures/parts/BridgeAndStairs.h"
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "audio/AmbientSoundManager.h"
#include "audio/SoundManager.h"
#include "core/maths/Maths.h"
#include "core/scene/LayerHelper.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/window/Screen.h"
#include "logic/combat/CombatSystem.h"
#include "logic/input/InputSystem.h"
#include "logic/input/TouchEvent.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionUtil.h"
#include "logic/inventory/InventorySystem.h"
#include "net/messages/players/Movement.h"
#include "offline/Limits.h"
#include "render/camera/MainCamera.h"
#include "render/particles/ParticleManager.h"
#include "world/environment/OccluderVisibleManager.h"
#include "world/terrain/TerrainBase.h"

namespace Tarvish {
namespace {

using BodyPart = Shared::Battle::BodyPart;

/// In degrees.
constexpr float SimilarDirectionAngle = 10;
constexpr float LeastDragThreshold = 32;
constexpr float DragThresholdInches = 0.1f;
constexpr float MoveCursorScaleOnPC = 0.5f;

} // namespace

DEFINE_COMPONENT(PlayerController, _bushMoveSpeedRatioTiny, _bushMoveSpeedRatioSmall, _bushMoveSpeedRatioMedium,
                 _bushMoveSpeedRatioLarge, _roadMoveSpeedRatio, _dieParticleType, _moveCursorParticle, _dragThreshold);

PlayerController::PlayerController() = default;
PlayerController::~PlayerController() = default;

PlayerBehavior& PlayerController::Player() {
    // Looked up at each call, since the provisional player gives way to the real one; a reference
    // kept across frames may point to the wrong character.
    return *Ref<PlayerBehavior>(PlayerBehavior::LocalPlayer());
}

LocalMoveOperator& PlayerController::MoveOperator() {
    return *Instance()->_localMoveOperator;
}

LocalMotionUpdater& PlayerController::MotionUpdater() {
    return *Instance()->_localMotionUpdater;
}

// Life cycle

void PlayerController::OnAwake() {
    if (!Used) return;
    ParticleManager::Cache(_dieParticleType);
    // The player comes first: the terrain callback below and the input handlers reach it through
    // Player().
    CreateProvisionalPlayer();
    CreateMovement();
    if (!GameManager::IsPrologueMode) TerrainBase::Instance()->OnReady({this, [] { Player().CheckCurrentTile(true); }});

    const auto walkOn = [this](InputCommand command, bool showMoveCursor) {
        InputSystem::Instance()->On(command, this, [this, showMoveCursor](const InputCommandMessage& message) {
            ProcessInputPickingMove(message, showMoveCursor);
        });
    };
    walkOn(InputCommand::MoveToPositionByDragging, false);
    if (Platform::Instance().UsePCUI()) walkOn(InputCommand::MoveToPosition, true);
    InputSystem::Instance()->On(InputCommand::TouchPicking, this, &PlayerController::WalkToTapped);

    if (const auto* listener = Scene::Find<SoundListener>()) SoundManager::SetListenerObject(listener->GetNode());
}

// It stands in until the server announces the real one, which takes over its subscribers.
void PlayerController::CreateProvisionalPlayer() {
    PlayerBehavior& player =
        *PlayerManager::MakePlayerObject(false, {}, GameManager::PlayerId, PlayerBehavior::DefaultMotion, false);
    player.GetNode()->Name = "Player";
    PlayerBehavior::SetLocalPlayer(&player);

    player.Revived.Add(this, &PlayerController::Player_Revived);
    player.Died.Add(this, &PlayerController::Player_Died);
    player.TileChanged.Add(this, &PlayerController::Player_TileChanged);
    player.MotionConditionChanged.Add(this, &PlayerController::Player_MotionConditionChanged);
    // Without a life gauge it has no clips of its own, and the gauge comes a moment after the character.
    player.SurvivalGaugeInitialized.Add(this, &PlayerController::Player_MotionConditionChanged);
}

void PlayerController::CreateMovement() {
    _localMoveNavigator = std::make_unique<LocalMoveNavigator>();
    _localMoveOperator = std::make_unique<LocalMoveOperator>();
    ReplaceMotionUpdater();

    LocalMoveNavigator* navigator = _localMoveNavigator.get();
    // The operator moves and the navigator holds the goal, so blocks, slides and finished turns
    // are reported back to it by these events.
    _localMoveOperator->MovingBlocked.Add(navigator, &LocalMoveNavigator::MoveOperator_MovingBlocked);
    _localMoveOperator->TargetYawReached.Add(navigator, &LocalMoveNavigator::MoveOperator_TargetYawReached);
    _localMoveOperator->CollisionSlideOccurred.Add(navigator, &LocalMoveNavigator::MoveOperator_CollisionSlideOccurred);
}

void PlayerController::ReplaceMotionUpdater() {
    // Runs at waking and again before each reconnect. The old updater is destroyed by this
    // assignment and its subscribers go with it, so the outline has to subscribe anew, and the
    // operator must get the new one before it is used again.
    _localMotionUpdater = std::make_unique<LocalMotionUpdater>();
    _localMotionUpdater->IsBattleStand.Changed.Add(this, &PlayerController::RefreshPlayerOutline);
    _localMoveOperator->SetMotionUpdater(*_localMotionUpdater);
}

void PlayerController::OnStart() {
    ParticleManager::Cache(_moveCursorParticle);
    InputSystem::Instance()->On(InputCommand::Move, this, &PlayerController::InputMoved);
    // Click walks look at the lock only when a message comes in, so one already under way needs
    // this stop.
    InputSystem::Instance()->MoveLocked.Add(this, &PlayerController::StopMove);
    SubscribeActions();
    GameManager::Instance()->PreReconnect.Add(this, &PlayerController::ReplaceMotionUpdater);
    _localMoveOperator->UnitPushArea().SubscribeAnimals();
    GameManager::Leaving.Add(this, [this] { _localMoveOperator->SendPendingMovement(); });
    InventorySystem::Instance()->UseItemStarted.Add(this, &PlayerController::StopMove);
    _occluded.Changed.Add(this, &PlayerController::RefreshPlayerOutline);
}

void PlayerController::OnUpdate() {
    // Until then the node does not follow either, and a reserved stop or a stick direction stays
    // stored for the first full update.
    if (!GameManager::IsPrologueMode && !TerrainBase::IsPlayerInitialized()) return;

    // A stop takes the place of the stick for this frame. Clearing _manualMoveAllowed also keeps a
    // stick that is still held from walking on in the next frame: it has to be let go and pushed
    // anew.
    if (std::exchange(_stopMoveReserved, false)) {
        _localMoveNavigator->Stop();
        _manualMoveAllowed = false;
    } else {
        ProcessInputDirectionalMove();
    }
    _localMoveNavigator->UpdateTargetPosition(_localMoveOperator->LastSentPosition());
    _localMoveOperator->ProcessLocalPlayerMovements(_localMoveNavigator->GetMoveParam(),
                                                    _localMoveNavigator->GetYawParam());
    CheckPickingMoveEnded();

    CheckOcclusion();
    // What follows the player, such as fog and the listener, hangs on this node.
    GetNode()->SetPosition(Player().GetBodyPartTransform(BodyPart::Body)->Position());
}

// Input

void PlayerController::InputMoved(const InputCommandMessage& message) {
    if (Player().IsAlive()) _manualMoveDir = message.MoveDirection;
}

void PlayerController::ProcessInputDirectionalMove() {
    const InputSystem& input = *InputSystem::Instance();
    // Emptied as it is read: a frame without a new Move message counts as a stick let go.
    const Vector3 asked = std::exchange(_manualMoveDir, {});
    const Vector3 direction = input.MovedByManual() ? asked : Vector3();
    if (direction == Vector3() || input.MoveLock()) {
        _lastMoveDir.reset();
        if (direction != Vector3()) TryMoveWhenLocked.Raise();
        return EndDirectionalMove();
    }

    // After IgnoreSimilarMoveDirection, a stick held on at about the same angle does nothing: 3
    // degrees off the last walked direction is ignored, 40 degrees off walks again. Letting go
    // clears _lastMoveDir, so the next push counts whatever its direction.
    if (_ignoreSimilarMoveDir) {
        if (_lastMoveDir && Maths::CheckWithinAngle({}, *_lastMoveDir, direction, SimilarDirectionAngle))
            return EndDirectionalMove();
        _ignoreSimilarMoveDir = false;
        _manualMoveAllowed = true;
    }
    if (!std::exchange(_manualDirectionalMove, true)) {
        MoveStarted.Raise();
        _manualMoveAllowed = true;
        // The stick has taken over the click walk, so CheckPickingMoveEnded must not report an end
        // once that goal is gone.
        _manualPickingMove = false;
    }
    if (!_manualMoveAllowed) return;
    _localMoveNavigator->MoveInDirection(direction);
    _lastMoveDir = direction;
}

void PlayerController::EndDirectionalMove() {
    // This is called in each update without a stick, so it must do nothing unless the stick was
    // steering; otherwise it would stop click walks.
    if (!std::exchange(_manualDirectionalMove, false)) return;
    MoveEnded.Raise();
    _localMoveNavigator->Stop();
}

void PlayerController::ProcessInputPickingMove(const InputCommandMessage& message, bool showMoveCursor) {
    const InputSystem& input = *InputSystem::Instance();
    const TouchEvent* touch = message.PickingTouchEvent;
    if (touch && (touch->IsTesselTouched || touch->IsTesselPressed || touch->IsObjectPressed)) return;
    if (input.DrawMode() && message.MouseButton == KeyCode::Mouse0) return;
    if (!Player().IsAlive() || (_manualDirectionalMove && !input.MovedByManual())) return;
    if (input.MoveLock()) return TryMoveWhenLocked.Raise();

    if (!std::exchange(_manualPickingMove, true)) {
        MoveStarted.Raise();
        _manualMoveAllowed = true;
    }
    MoveToPosition(message.PickingRay, {}, DefaultArrivalDistance, false, showMoveCursor);
}

void PlayerController::WalkToTapped(const InputCommandMessage& message) {
    const TouchEvent* tap = message.PickingTouchEvent;
    if (!tap || CombatSystem::IsInCombat() || InputSystem::Instance()->DrawMode()) return;
    // A finger that moved on was the stick's or the camera's.
    const Vector2 moved = tap->CurrentPos - tap->BeginPos;
    // Squares are compared, which spares a root. At a threshold of 32, a finger moved by (20, 20)
    // gives 800 against 1024 and is a tap; (30, 20) gives 1300 and is not.
    if (glm::dot(moved, moved) > DragThreshold() * DragThreshold()) return;
    bool passedSelected = false;
    if (InteractionUtil::PickingObject(nullptr, message.PickingRay, tap->CurrentPos, passedSelected)) return;
    ProcessInputPickingMove(message, true);
}

// It may have arrived, been blocked or been stopped; the stick taking over is no end of walking.
void PlayerController::CheckPickingMoveEnded() {
    if (!_manualPickingMove || _localMoveNavigator->GetMoveParam().HasGoal()) return;
    _manualPickingMove = false;
    if (!_manualDirectionalMove) MoveEnded.Raise();
}

float PlayerController::DragThreshold() {
    // Worked out once and kept; a value above zero set beforehand wins. At 160 dpi a tenth of an
    // inch is 16, so 32 holds; at 480 dpi it is 48.
    if (_dragThreshold <= 0) _dragThreshold = std::max(LeastDragThreshold, Screen::Dpi() * DragThresholdInches);
    return _dragThreshold;
}

// Steering

// A new goal overrules a stop that was asked for before it.
LocalMoveNavigator& PlayerController::Steer() {
    // The next OnUpdate would otherwise drop the goal set now. The stick needs no such reset,
    // because its branch there runs only when no stop was reserved.
    _stopMoveReserved = false;
    return *_localMoveNavigator;
}

void PlayerController::MoveToPosition(Vector3 position, Callback<> onComplete, float distance, bool completeIfBlocked,
                                      bool showMoveCursor) {
    WalkToPosition(position, FloorOfGoal(position), std::move(onComplete), distance, completeIfBlocked, showMoveCursor);
}

namespace {

/// Whether the point lies on the open top of a house, a storey that the camera sees from above, while the house shows
/// it: one that the player is in shows none above the player's storey, one in the way of the camera none above its
/// ground floor.
bool IsTerrace(Vector3 point, int floor, int playerFloor) {
    const Artifact* house = HouseRoute::HouseAt(point, floor);
    // Without a known roof state the house counts as roofed, and without a known storey count as
    // having one, so it shows no terrace. With two storeys and no roof, floor 1 passes.
    if (!house || house->HasRoof.Value().value_or(true) || house->Stories.Value().value_or(1) != floor + 1)
        return false;
    const auto* enterable = house->GetArtifactComponent<EnterableArtifact>();
    using enum EnterableArtifact::VisibleState;
    return enterable && (enterable->Visible == Normal || (enterable->Visible == PlayerInside && floor <= playerFloor));
}

/// What a click aims at, the nearest to the eye first: the floor of the player's storey where that lies under it, and
/// the open top of any house; past them, the ground.
std::pair<Vector3, int> AimedStorey(const Ray& ray, int floor) {
    // The ray is cut with the level of each storey from the top down, since it meets the higher
    // ones first. For a player on the ground floor only terraces can match here; for one on floor
    // 1, that storey matches in any house under the pointer, roofed or not.
    for (int storey = Offline::Limits::Stories - 1; storey > 0; --storey) {
        const Vector3 point = MainCamera::RayToWorldPos(ray, Storey::BaseOf(storey));
        if ((storey == floor && HouseRoute::HouseAt(point, storey)) || IsTerrace(point, storey, floor))
            return {point, storey};
    }
    return {MainCamera::RayToWorldPos(ray), 0};
}

/// Where a click on the stairs of the house that the player stands in leads: up or down their flight. The first thing
/// to walk on that the pointer meets decides, seen through whatever else stands before it, as the walls of a house
/// that the player is in: their slope, or a floor of a storey or the ground.
std::optional<std::pair<Vector3, int>> AcrossStairs(const Ray& ray, Vector3 feet, int floor) {
    if (!HouseRoute::HouseAt(feet, floor)) return std::nullopt;
    for (const PhysicsHit& hit : Physics::CastRay(ray, Physics::Unlimited, LayerHelper::PropMask())) {
        // Hits without this tag are looked through. The first steppable one decides either way: if
        // it belongs to no stairs, the empty result sends the caller on to AimedStorey.
        if (hit.Collider->GetNode()->Tag != "Steppable") continue;
        const Artifact* artifact = hit.Collider->GetNode()->GetInParents<Artifact>();
        if (!artifact || !artifact->GetArtifactComponent<Stairs>()) return std::nullopt;
        return HouseRoute::AcrossFlight(*artifact, feet, floor);
    }
    return std::nullopt;
}

} // namespace

void PlayerController::MoveToPosition(const Ray& ray, Callback<> onComplete, float distance, bool completeIfBlocked,
                                      bool showMoveCursor) {
    const int floor = _localMoveOperator->LastSentFloor();
    const auto [aim, aimFloor] =
        AcrossStairs(ray, _localMoveOperator->LastSentPosition(), floor).value_or(AimedStorey(ray, floor));
    WalkToPosition(aim, aimFloor, std::move(onComplete), distance, completeIfBlocked, showMoveCursor);
}

void PlayerController::WalkToPosition(Vector3 position, int floor, Callback<> onComplete, float distance,
                                      bool completeIfBlocked, bool showMoveCursor) {
    // The route before it is overwritten together with its callbacks, which are not called here.
    _route = {.Points = PlanRoute(position, floor),
              .OnComplete = std::move(onComplete),
              .Distance = distance,
              .CompleteIfBlocked = completeIfBlocked};
    WalkRoute();
    if (showMoveCursor) ShowMoveCursor(position);
}

void PlayerController::MoveToTarget(Node* target, Callback<> onComplete, float distance, bool completeIfBlocked,
                                    Callback<> onGivenUp) {
    std::vector<Vector3> points;
    // A house itself is reached at its walls, from outside.
    const auto* placed = target ? target->GetInParents<ImmovableBase>() : nullptr;
    const Vector3 there = target ? InteractionObject::GetInteractionPosition(target, true) : Vector3();
    // For the house itself, or for no target, the list stays empty, and WalkRoute heads straight
    // for the target.
    if (target && (!placed || placed != HouseRoute::HouseAt(there))) {
        const auto* character = target->GetInParents<CharacterBehavior>();
        const int floor =
            placed ? placed->Floor().value_or(0) : (character ? character->Floor.Value() : FloorOfGoal(there));
        points = PlanRoute(there, floor);
    }
    // The plan ends at the target's present place. That point is dropped, because the last leg is
    // steered by the node, which may move: door, stairs, target leaves door and stairs.
    if (!points.empty()) points.pop_back();
    _route = {.Points = std::move(points),
              .Target = target,
              .ToTarget = true,
              .OnComplete = std::move(onComplete),
              .Distance = distance,
              .CompleteIfBlocked = completeIfBlocked,
              .OnGivenUp = std::move(onGivenUp)};
    WalkRoute();
}

std::vector<Vector3> PlayerController::PlanRoute(Vector3 to, int toFloor) const {
    // The train has no houses; its cars open onto each other only by the gangways between them, and within a car a walk
    // goes round the corners that would otherwise catch it.
    if (GameManager::IsPrologueMode) {
        const Vector3 from = _localMoveOperator->LastSentPosition();
        // The gangways come first, as the corners are put into the legs that they lay out. The
        // floor plays no part here.
        return ObstacleCorner::Plan(from, Gangway::Plan(from, to));
    }
    return HouseRoute::Plan(_localMoveOperator->LastSentPosition(), to, _localMoveOperator->LastSentFloor(), toFloor);
}

int PlayerController::FloorOfGoal(Vector3 to) const {
    return HouseRoute::FloorAt(to, _localMoveOperator->LastSentFloor());
}

// Each point of the way but the last is a leg of its own, which leads on to the next once it is reached.
void PlayerController::WalkRoute() {
    Route& route = _route;
    // A list for a target holds only the points between, one for a position also the goal; hence
    // none left in one case, and one left in the other. Three points to a position make two legs
    // of their own, and the third carries the caller's distance and callbacks.
    if (route.ToTarget ? route.Points.empty() : route.Points.size() <= 1) {
        if (route.ToTarget)
            Steer().MoveToTarget(route.Target, std::move(route.OnComplete), route.Distance, route.CompleteIfBlocked,
                                 std::move(route.OnGivenUp));
        else if (!route.Points.empty())
            Steer().MoveToPosition(route.Points.front(), std::move(route.OnComplete), route.Distance,
                                   route.CompleteIfBlocked, std::move(route.OnGivenUp));
        _route = {};
        return;
    }
    const Vector3 leg = _route.Points.front();
    _route.Points.erase(_route.Points.begin());
    _routeLeg = leg;
    // Passing true makes a blocked leg call back as well, so RouteLegEnded has to tell from the
    // distance whether the point was reached.
    Steer().MoveToPosition(leg, {this, &PlayerController::RouteLegEnded}, DefaultArrivalDistance, true);
}

void PlayerController::RouteLegEnded() {
    // A leg may end up to a frame's way off its point. At speed 600 and a frame of 0.05 seconds
    // the stride is 30, so 31 units off still counts as reached, even where DefaultArrivalDistance
    // is smaller.
    const float stride = GetCurrentMoveSpeed() * Time::Delta();
    const Vector3 way = Maths::Make2D(_routeLeg - _localMoveOperator->LastSentPosition());
    if (glm::length(way) <= std::max(DefaultArrivalDistance, stride) + 1) return WalkRoute();
    // Stopped on the way.
    const Callback<> onComplete = _route.CompleteIfBlocked ? std::move(_route.OnComplete) : Callback<>();
    const Callback<> onGivenUp = std::move(_route.OnGivenUp);
    // Cleared before the callbacks run, since they may start a new walk, which clearing afterwards
    // would wipe out. With CompleteIfBlocked both are called, completion first.
    _route = {};
    onComplete();
    onGivenUp();
}

void PlayerController::RotateToObject(const Node* target, bool snap) {
    // A turn goes through Steer too, and so also cancels a reserved stop.
    Steer().RotateToObject(target, snap);
}

void PlayerController::RotateToPosition(Vector3 position, bool snap) {
    Steer().RotateToPosition(position, snap);
}

void PlayerController::TurnToYaw(float yaw, bool snap) {
    Steer().SetTargetYaw(yaw, snap);
}

void PlayerController::IgnoreSimilarMoveDirection() {
    StopMove();
    _ignoreSimilarMoveDir = true;
}

void PlayerController::ShowMoveCursor(Vector3 position) const {
    const float scale = Platform::Instance().UsePCUI() ? MoveCursorScaleOnPC : 1;
    ParticleManager::Emit(_moveCursorParticle, position, {}, Vector3(scale));
}

void PlayerController::UpdateLastSentTransform(Vector3 position, float height, float yaw, std::uint8_t floor) {
    _localMoveOperator->UpdateLastSent(position, height, yaw, floor);
}

void PlayerController::SetCutScenePlayMode(bool on) {
    _isCutScenPlayMode = on;
    InputSystem::Instance()->SetMoveLock(on);
}

// Pace

void PlayerController::SetBaseMoveSpeed(const Messages::SetBaseMoveSpeed& speed) {
    _baseMoveSpeed = std::make_unique<Messages::SetBaseMoveSpeed>(speed);
}

float PlayerController::MoveSpeed() const {
    // Until a base speed has been set, the default holds in and out of combat.
    float speed = _baseMoveSpeed ? static_cast<float>(CombatSystem::IsInCombat() ? _baseMoveSpeed->BattleSpeed
                                                                                 : _baseMoveSpeed->NormalSpeed)
                                 : DefaultMoveSpeed;
    // Mount and fatigue replace the speed instead of scaling it. Fatigue does not slow a rider,
    // and one without a Driver keeps the base speed. The cheat factor comes last and so acts on
    // whichever speed was chosen.
    if (!GameManager::IsPrologueMode && Player().IsRiding() && Player().Driver) speed = Player().Driver->MoveSpeed();
    if (!GameManager::IsPrologueMode && !Player().IsRiding() && Player().IsTired()) speed = MoveSpeedTired;
    return speed * CheatMoveSpeedMultiply;
}

float PlayerController::GetCurrentMoveSpeed() const {
    const Vector3 worldPos = Terrain::Util::ClientPositionToWorldPosition(Player().CurrentPosition());
    // The factors multiply: a speed of 400 with a water ratio of 1 on a tile of 0.5 gives 200.
    // RouteLegEnded takes its stride from this.
    return MoveSpeed() * WaterRetardingSpeedRatio * GetTileMoveSpeedRatio(worldPos);
}

float PlayerController::GetTileMoveSpeedRatio(Vector3 worldPos) const {
    if (Player().IsRiding() || !TerrainBase::HasInstance()) return 1;
    using enum TerrainBase::TileMoveType;
    const TerrainBase::TileMoveType type = TerrainBase::Instance()->GetTileMoveType(worldPos);
    // The tag lifts what bushes do, while roads keep their ratio.
    if (type != Road && Player().HasAnimTag(PlayerAnimationClipTag::BushResist)) return 1;
    switch (type) {
    case Road: return _roadMoveSpeedRatio;
    case Tiny: return _bushMoveSpeedRatioTiny;
    case Small: return _bushMoveSpeedRatioSmall;
    case Medium: return _bushMoveSpeedRatioMedium;
    case Large: return _bushMoveSpeedRatioLarge;
    default: return 1;
    }
}

float PlayerController::RotateSpeed() const {
    // MoveMsgGenerator writes this into each movement, so a change of it, as at mounting, starts a
    // new run in what is sent.
    return Player().IsRiding() && Player().Driver ? Player().Driver->RotateSpeed() : _rotateSpeed;
}

// Surroundings

void PlayerController::CheckOcclusion() {
    // When the check is left out, _occluded keeps its last value. A change reaches the outline
    // through _occluded.Changed.
    if (IgnoreOcclusionCheck || !OccluderVisibleManager::HasInstance()) return;
    OccluderVisibleManager& occluders = *OccluderVisibleManager::Instance();
    occluders.PushRayCastPosition(Player().GetBodyPartTransform(BodyPart::Head)->Position());
    _occluded = occluders.IsOccluded();
}

void PlayerController::RefreshPlayerOutline() {
    // Both causes are read together whichever of them changed; a handler that looked at its own
    // alone would put out the outline that the other still needs.
    Player().Select(_localMotionUpdater->IsBattleStand.Value() || _occluded.Value(), Colors::White, 1);
}

void PlayerController::Player_MotionConditionChanged() {
    _localMotionUpdater->ConditionChanged();
}

void PlayerController::Player_TileChanged() {
    if (!AmbientSoundManager::HasInstance()) return;
    // This runs on a change of tile, so the flow audio gets the place of the crossing and not each
    // step.
    AmbientSoundManager::Instance()->SetBiome(Player().GetBiome());
    AmbientSoundManager::Instance()->SetFlowAudio(Player().CurrentPosition());
}

} // namespace Tarvish
