/*
 * Drives one player's character, local or remote, through each frame. SetFramework puts a model
 * under the node and finds its bones; OnUpdate then moves the player along the received path, and
 * OnLateUpdate finishes the pose once the animation has run. Received moves and drawn lines are
 * held and played back against the server clock, remote ones with a delay. Changes in water depth,
 * life and surroundings all lead to OnMotionConditionChanged. One file-wide reference names the
 * local player, and SetLocalPlayer hands the old character's subscribers to the new one.
 */
#include "actors/player/PlayerBehavior.h"

#include "logic/progression/StatisticsSystem.h"

#include "actors/player/PlayerBehaviorParts.h"
#include "logic/status/FatigueSystem.h"

#include "actors/animation/events/AnimationEventController.h"
#include "actors/character/Rider.h"
#include "actors/character/RootMotionMovable.h"
#include "actors/control/PlayerController.h"
#include "actors/model/BoneFlinchingController.h"
#include "actors/model/BoneLookAtTarget.h"
#include "actors/model/JiggleBonesController.h"
#include "actors/player/ChatablePlayer.h"
#include "actors/player/RidingStabilizer.h"
#include "actors/player/WorldLineRenderer.h"
#include "actors/vehicles/Driver.h"
#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "core/collections/Collections.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Time.h"
#include "engine/render/renderers/Renderer.h"
#include "logic/combat/DamageableEntity.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "net/messages/social/Emotions.h"
#include "render/materials/Outline.h"
#include "render/particles/WaterRipple.h"
#include "render/shadows/ContactShadowManager.h"
#include "render/shadows/ContactShadowModel.h"
#include "render/shadows/PlaneShadows.h"
#include "world/terrain/TerrainBase.h"

namespace Tarvish {
namespace {

constexpr Vector3 CameraOriginOffset{0, 100, 0};
// Limits TurnToYaw when it does not snap; a half turn takes 0.36 seconds.
constexpr float TurnDegreesPerSecond = 500;
/// How far under a low head the plate's place is taken, so that the plate clears the head by about as much as it clears
/// a standing player's, and the height under which the head, rather than the feet, places the name plate: a player
/// lying down carries it down with their head.
constexpr float StandingHeadHeight = 140;
constexpr float LowHeadHeight = 100;
/// Clear of a room's flooring.
constexpr float IndoorShadowHeight = 10;
/// Far more than anyone draws in the seconds that a point waits; beyond it the oldest are dropped.
constexpr std::size_t MostBufferedPoints = 2048;

// Written by SetLocalPlayer alone, and null until its first call, so users of LocalPlayer() have
// to test it.
Ref<PlayerBehavior> localPlayer;

bool IsFinite(Vector3 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

} // namespace

DEFINE_COMPONENT(PlayerBehavior, _isMale, _framework, _bodyPartTransforms);

PlayerBehavior::PlayerBehavior()
    : _parts(std::make_unique<Parts>(*this)), _currentWeaponFramework(WeaponFramework::NONE) {}
// Defined here because destroying the unique_ptr needs the complete Parts, which
// PlayerBehaviorParts.h provides.
PlayerBehavior::~PlayerBehavior() = default;

PathMovable& PlayerBehavior::GetPathMovable() {
    return _parts->Path;
}

BoneMergeable& PlayerBehavior::GetBoneMergeable() {
    return _parts->BoneMerge;
}

// Needs both the costume and a first motion; with either one missing the player does not count as
// loaded.
bool PlayerBehavior::IsLoaded() const {
    return _parts->Costume.IsCostumeLoaded() && _motionStarted;
}

PlayerBehavior* PlayerBehavior::LocalPlayer() {
    return localPlayer;
}

// Null is ignored, so this cannot be used to clear the local player. The subscribers are moved
// while the old character is still the local one. The options and model copies are refreshed after
// the switch, so that code asking LocalPlayer() during the refresh gets the new character.
void PlayerBehavior::SetLocalPlayer(PlayerBehavior* player) {
    if (!player || player == localPlayer) return;
    if (localPlayer) player->TransferEvent(*localPlayer);
    PlayerBehavior* const before = localPlayer.Get();
    localPlayer = player;
    if (player->_shadows) player->_shadows->RefreshOption();
    // The old character is refreshed as well, since it has just stopped being the local player.
    if (before) before->RefreshModelCopies();
    player->RefreshModelCopies();
}

// Called on the new character with the old one as argument. Subscribers are taken over, not
// copied, so whoever listened to the old character follows the new one without subscribing again.
void PlayerBehavior::TransferEvent(PlayerBehavior& old) {
    // The old character's subscription to its own water level is not one to inherit.
    old.WaterDepthLevel.Changed.RemoveAll(&old);
    CharacterBehavior::TransferEvent(old);
    Started.TakeSubscribersOf(old.Started);
    MotionConditionChanged.TakeSubscribersOf(old.MotionConditionChanged);
    VisibleChanged.TakeSubscribersOf(old.VisibleChanged);
    IsIndoorChanged.TakeSubscribersOf(old.IsIndoorChanged);
    // Both characters need a Driver; otherwise subscriptions to the old one's driver stay behind.
    if (Driver && old.Driver) Driver->TransferEvent(*old.Driver);
}

// Life cycle

void PlayerBehavior::OnAwake() {
    CharacterBehavior::OnAwake();
    Node& node = *GetNode();
    // Without a framework prefab the player wakes with no model and stays so until SetFramework is
    // called.
    if (Node* framework = _framework ? _framework.Instantiate() : nullptr) {
        framework->Name = "Reference";
        SetFramework(*framework);
    }
    node.GetOrAdd<WorldLineRenderer>();
    Driver = node.Get<Tarvish::Driver>();
    LookAtController = node.Get<BoneLookAtTarget>();
    _ridingStabilizer = node.Get<RidingStabilizer>();
    _boneFlinchingController = node.Get<BoneFlinchingController>();
    _ripples.push_back(std::make_unique<WaterRipple>("Particle/FX_WaterRipple_Moving_01.prefab", true));
    _ripples.push_back(std::make_unique<WaterRipple>("Particle/FX_WaterRipple_standing_01.prefab", false));

    // Registered under this, the key by which TransferEvent later removes the old character's own
    // handler with RemoveAll(&old).
    WaterDepthLevel.Changed.Add(this, &PlayerBehavior::OnMotionConditionChanged);
    _parts->Path.MovementProcessed.Add(this, &PlayerBehavior::MovementProcessed);
    _parts->Held.Changed.Add(this, &PlayerBehavior::OnEquipmentModelChanged);
    if (auto* events = node.Get<AnimationEventController>())
        events->AnimEventMotionChanged.Add(this, &PlayerBehavior::RefreshEquipmentModel);
}

// Replaces the whole model. Every other direct child of the node is destroyed, so nothing that
// must outlive a change of model may be parented there. Passing the current framework again does
// nothing.
void PlayerBehavior::SetFramework(Node& framework) {
    if (&framework == _meshObjectTransform) return;
    for (Node* child : GetNode()->Children()) {
        if (child != &framework) child->DestroyNow();
    }
    framework.SetParent(GetNode());
    framework.SetLayerRecursively(GetNode()->Layer);

    _meshObjectTransform = &framework;
    _anim = framework.GetInChildren<AnimationPlayer>();
    if (_anim) {
        _anim->Wrap = WrapMode::Default;
        // Lets the animation go on posing the bones while the body is out of view.
        _anim->PosesOnlyWhenVisible = false;
    }
    // The node named "Body" decides visibility: a model without one, or without a renderer on it,
    // makes WillBeRendered false, and OnLateUpdate then skips most of its work.
    const Node* body = QUtility::FindObjectByName(&framework, "Body");
    _mainRenderer = body ? body->Get<Renderer>() : nullptr;
    _parts->BoneMerge = BoneMergeable(GetNode(), &framework, Hierarchy::FindRootBone(framework));

    // The bones of the former model are gone, so everything that holds a bone is resolved again
    // from the new nodes, and before the costume is set up on them.
    const auto nodes = Hierarchy::ByName(framework);
    auto* jiggle = GetNode()->Get<JiggleBonesController>();
    if (jiggle) jiggle->UpdateFramework(&nodes);
    _aimBasis.Resolve(nodes);
    _bip001Transform.Resolve(nodes);
    for (auto& part : _bodyPartTransforms) part.Resolve(nodes);

    _parts->Costume.Init(_isMale, framework, jiggle, _shadows);
    _parts->Costume.ModelChanged.Add(this, &PlayerBehavior::OnCostumeModelChanged);
}

void PlayerBehavior::OnStart() {
    CharacterBehavior::OnStart();
    if (_outline && IsLocalPlayer()) _outline->SetRendererQueueOffset(-1);
    RefreshDetail();
    GetRootMotionMovable().SetLocalRootMotionYawMode(true);
    // A preview never raises Started, and OnUpdate leaves it alone too.
    if (!IsPreview) Started.Raise();
}

// The path is processed before the velocity, which is measured from the distance moved. The
// ripples come after it because they read the IsMoving it sets.
void PlayerBehavior::OnUpdate() {
    if (IsPreview) return;
    // Only the lines of other players are played back from the buffer.
    if (!IsLocalPlayer()) ProcessDrawLines();
    if (!IsCutScenePlaying()) ProcessPath();
    UpdateVelocity();
    if (WillBeRendered()) ProcessWaterRipple();
    CheckMotionState();
    if (IsLocalPlayer()) ProcessAffectNearObject();
    if (_parts->CurrentPerformance && !IsPlayingMusic()) StopMusic();
}

void PlayerBehavior::OnLateUpdate() {
    if (!WillBeRendered()) {
        // A dead player out of view still gets the motion update, but none of the steps below.
        if (!IsAlive()) LateMotionUpdate();
        return;
    }
    LateMotionUpdate();
    UpdateBodyScale();
    if (_boneFlinchingController) _boneFlinchingController->ForceUpdateFirst();
    // Comes after the body scale and the flinching, so that merged bones follow the final pose of
    // this frame.
    _parts->BoneMerge.UpdateBoneMergeSet();
    if (!IsPreview) ProcessRootMotionMovements();
}

void PlayerBehavior::OnDisable() {
    for (const auto& ripple : _ripples) ripple->Stop();
}

bool PlayerBehavior::IsCutScenePlaying() {
    return PlayerController::HasInstance() && PlayerController::Instance()->CutScenePlayMode();
}

void PlayerBehavior::UpdateVelocity() {
    const Vector3 displacement = CurrentPosition() - std::exchange(_prevPosition, CurrentPosition());
    const auto sampledAt = std::exchange(_prevMoveTime, Time::Now());
    const double seconds = sampledAt ? Time::Now() - *sampledAt : 0;
    CurrentVelocity = seconds > 0 ? displacement / static_cast<float>(seconds) : Vector3();
    IsMoving = CurrentVelocity != Vector3();
}

void PlayerBehavior::ProcessWaterRipple() {
    for (const auto& ripple : _ripples) {
        // Both ripples are for a player standing on their own feet; moving or riding stops them.
        if (IsMoving.Value() || IsRiding())
            ripple->Stop();
        else
            ripple->Process(GetBiome(), WaterDepthLevel.Value(), CurrentPosition());
    }
}

// Identity and state

std::string PlayerBehavior::GetName() const {
    return PlayerName.empty() ? L10N::T::_("알수없음") : PlayerName;
}

std::unique_ptr<ChatableBase> PlayerBehavior::CreateChatableBase() {
    return std::make_unique<ChatablePlayer>(this);
}

bool PlayerBehavior::IsTired() const {
    // The fatigue system reads the local player's own gauge.
    return IsLocalPlayer() && !Fatigue().IsNone() &&
           FatigueSystem::Instance()->GetFatigue().GetState() == Logic::Fatigue::State::Danger;
}

// The local player's Swimming value is a percentage: 80 gives 0.8. Other players, and the local
// one before the statistics arrive, get 1, the same as a value of 100.
float PlayerBehavior::SwimmableDepthRatio() const {
    constexpr float PercentToRatio = 0.01f;
    if (!IsLocalPlayer() || !StatisticsSystem::HasInstance() || !StatisticsSystem::Instance()->HasStatistics())
        return 1;
    return StatisticsSystem::Instance()->GetDeriveds(Shared::Ability::Derived::Swimming, 100) * PercentToRatio;
}

bool PlayerBehavior::IsRiding() const {
    return Driver && Driver->IsRiding();
}

void PlayerBehavior::SetIsIndoor(bool isIndoor) {
    // A hovering player counts as outdoors wherever they are.
    if (Driver && Driver->IsHovering()) isIndoor = false;
    // Stores the new value and returns when it equals the old one, so shadows, sound and listeners
    // are touched on a real change only.
    if (std::exchange(_isIndoor, isIndoor) == isIndoor) return;
    if (_shadows) UseContactShadow(isIndoor);
    SoundManager::SetState({SoundStates::Interior, isIndoor ? SoundStates::InteriorEnter : SoundStates::InteriorLeave});
    IsIndoorChanged.Raise();
}

// Swaps the ordinary shadows for a contact shadow or back. It uses _shadows without a test, so the
// caller has to make sure there is one.
void PlayerBehavior::UseContactShadow(bool use) {
    _shadows->SetVisible(!use, VisibleObject::Mask::Inside);
    const auto manager = ContactShadowManager::Instance();
    if (!use) return manager->Remove(GetNode());
    if (ContactShadowModel* shadow = manager->Create(GetNode(), IsLocalPlayer(), !IsLocalPlayer()))
        shadow->FootShadowOffset.y = shadow->CenterShadowOffset.y = IndoorShadowHeight;
}

// A player who is dead after the hit neither cries out nor looks at the attacker, but still
// flinches. Damage of zero causes no cry and no flinch, yet a living player turns to look.
void PlayerBehavior::OnTakeDamage(const Messages::Damage& damage, const Attacker& attacker) {
    CharacterBehavior::OnTakeDamage(damage, attacker);
    if (IsAlive()) {
        if (IsLocalPlayer() && damage.Value > 0) Say("v_damage_exception");
        if (attacker && LookAtController) LookAtController->SetLookTarget(attacker->SceneObject(), true);
    }
    if (damage.Value > 0) TakeBoneFlinching(damage.Part);
}

void PlayerBehavior::TakeBoneFlinching(BodyPart) {
    // The flinch starts from the back whatever part was hit.
    if (_boneFlinchingController) _boneFlinchingController->TakeBoneFlinching(GetBodyPartTransform(BodyPart::Back));
}

void PlayerBehavior::OnRevive() {
    CharacterBehavior::OnRevive();
    OnMotionConditionChanged();
}

// With fromInit set the player was already dead when set up, so there is no death cry, though the
// motion is still brought up to date.
void PlayerBehavior::OnDie(bool fromInit) {
    CharacterBehavior::OnDie(fromInit);
    OnMotionConditionChanged();
    if (!fromInit) Say("v_die_exception");
    // The attacker may be unknown or have no scene object; then nobody is told of the kill.
    const Node* killer = LastAttacker() ? LastAttacker()->SceneObject() : nullptr;
    if (auto* character = killer ? killer->Get<CharacterBehavior>() : nullptr) character->OnKilledPlayer(this);
}

void PlayerBehavior::Say(std::string_view soundEvent) {
    SoundManager::PlayEvent(soundEvent, SoundPosition::Chase(GetNode()), VoiceSoundSwitch);
}

// Place

void PlayerBehavior::SetCurrentPosition(Vector3 position) {
    // Writing the same position again is skipped together with the tile check, which only a move
    // can make necessary.
    if (position == CurrentPosition()) return;
    GetNode()->SetLocalPosition(position);
    CheckCurrentTile();
}

Vector3 PlayerBehavior::CameraOrigin() const {
    const Vector3 origin = CurrentPosition() + CameraOriginOffset;
    return IsRiding() ? Driver->CalcCameraOrigin(origin) : origin;
}

// A rider's plate goes by the vehicle. On foot it stands at the feet unless the head is below 100:
// a head 40 above the feet and 60 to the side gives a place 60 to the side and 100 under the feet,
// as 40 - 140 is -100.
Vector3 PlayerBehavior::FloatingUIPosition() const {
    const VehicleBase* vehicle = IsRiding() ? Driver->Vehicle() : nullptr;
    if (vehicle) return vehicle->GetNode()->Position();
    const Vector3 feet = CurrentPosition();
    // Asks for null when there is no head, since the fallback to the own node would look like a
    // head at height zero.
    const Node* head = GetBodyPartTransform(BodyPart::Head, true);
    if (!head) return feet;
    const Vector3 offset = head->Position() - GetNode()->Position();
    if (offset.y >= LowHeadHeight) return feet;
    return feet + Vector3(offset.x, offset.y - StandingHeadHeight, offset.z);
}

void PlayerBehavior::TurnToYaw(float yaw, bool snap) {
    // DeltaAngle takes the short way round. From 350 to 10 the difference is 20, and a frame of
    // 0.02 seconds allows 10 of it, so the yaw becomes 360 and the rest follows in later frames.
    if (!snap) yaw = CurrentYaw() + MoveTowards(0, DeltaAngle(CurrentYaw(), yaw), TurnDegreesPerSecond * Time::Delta());
    GetNode()->SetLocalRotation(AngleAxis(yaw, Axis::Up));
}

// The local player moves at the predicted server time. Others are shown behind the clock by their
// own buffer time, so that their next moves have arrived before they are due.
double PlayerBehavior::GetMoveServerTime() const {
    if (GameManager::IsPrologueMode) return CharacterBehavior::GetMoveServerTime();
    if (IsLocalPlayer()) return Connections::Frontend().GetPredictedServerTime();
    return CharacterBehavior::GetMoveServerTime() - _parts->BufferTime.BufferTime();
}

void PlayerBehavior::HandleMoveMsg(const Messages::Move& move) {
    // The buffer time learns of the move before the path takes it up.
    _parts->BufferTime.MoveReceived(move, Connections::Frontend().GetBufferedServerTime());
    _parts->Path.HandleMoveMsg(move);
}

void PlayerBehavior::ProcessPath() {
    if (!_parts->Path.HasMovingPath()) return;
    // The clock stands still within a frame, and a step that was recorded in this one is to be shown in it.
    _parts->Path.Process(std::nextafter(GetMoveServerTime(), std::numeric_limits<double>::infinity()));
}

void PlayerBehavior::OnTileChanged(Point2, Point2 current) {
    _currentBiome = TerrainBase::HasInstance() ? TerrainBase::Instance()->TilePositionToBiome(current)
                                               : Shared::Region::Biome::Invalid;
}

TileObject* PlayerBehavior::GetTileObject() const {
    // Never kept: the chunk that owns it may be given to another part of the island.
    return TerrainBase::HasInstance() ? TerrainBase::Instance()->GetTileObject(CurrentTile()) : nullptr;
}

void PlayerBehavior::ProcessAffectNearObject() {
    // While hovering, the bush and road flags keep the values they had.
    if (Driver && Driver->IsHovering()) return;
    const std::pair before(IsBushWhacking, IsRoadRunning);
    CharacterBehavior::ProcessAffectNearObject();
    if (before != std::pair(IsBushWhacking, IsRoadRunning)) OnMotionConditionChanged();
}

// Points with an infinite or NaN coordinate are dropped before they can reach the line renderer.
void PlayerBehavior::AddDrawLineBuffer(std::span<const Messages::DrawLineBase> points) {
    for (const auto& point : points) {
        if (!IsFinite(point.Position)) continue;
        if (_parts->DrawLineBuffer.size() == MostBufferedPoints) _parts->DrawLineBuffer.pop_front();
        _parts->DrawLineBuffer.push_back({point.Position, point.Time});
    }
}

void PlayerBehavior::ProcessDrawLines() {
    if (_parts->DrawLineBuffer.empty()) return;
    // Points are due by whole seconds: at 12.9 those stamped 12 are drawn and those stamped 13
    // wait. The loop stops at the first that is not due, so a point behind it waits as well.
    const double now = std::floor(Connections::Frontend().GetBufferedServerTime());
    WorldLineRenderer& lines = GetWorldLineRenderer();
    while (!_parts->DrawLineBuffer.empty() && static_cast<double>(_parts->DrawLineBuffer.front().Time) <= now) {
        const Vector3 point = _parts->DrawLineBuffer.front().Position;
        _parts->DrawLineBuffer.pop_front();
        // A point at exactly the origin is no place but the sign to begin a new line segment, so
        // it is tested before the conversion to client coordinates.
        if (point == Vector3())
            lines.AddLineSegment();
        else
            lines.AddLinePoint(Terrain::Util::WorldPositionToClientPosition(point));
    }
}

WorldLineRenderer& PlayerBehavior::GetWorldLineRenderer() const {
    return *GetNode()->GetOrAdd<WorldLineRenderer>();
}

// Model

Node* PlayerBehavior::GetBodyPartTransform(BodyPart part, bool allowNull, Vector3) const {
    const TransformResolver* resolver = Collections::TryGet(_bodyPartTransforms, static_cast<int>(part));
    if (resolver && resolver->IsValid()) return resolver->Get();
    return allowNull ? nullptr : GetNode();
}

// Depends on the body's renderer alone; it is false as long as no model with a body is set.
bool PlayerBehavior::WillBeRendered() const {
    return _mainRenderer && _mainRenderer->IsVisible();
}

} // namespace Tarvish
