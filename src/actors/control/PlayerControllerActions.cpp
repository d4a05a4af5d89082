// What the local player does by itself, other than walking and the use of items and objects.
#include "actors/animation/PlayerAnimationClipInfo.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/LocalMoveOperator.h"
#include "actors/control/PlayerController.h"
#include "actors/model/props/InstrumentModelController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/WorldLineRenderer.h"
#include "actors/vehicles/Driver.h"
#include "app/GameManager.h"
#include "core/logging/Debug.h"
#include "core/maths/Maths.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "engine/scene/Scene.h"
#include "logic/combat/CombatSystem.h"
#include "logic/input/InputDraw.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "net/Connections.h"
#include "net/messages/players/Revival.h"
#include "net/messages/social/Emotions.h"
#include "render/particles/ParticleManager.h"
#include "render/screen/CustomColorCorrectionEffect.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/curtains/TeleportLoadingCurtain.h"
#include "ui/screens/hud/player/PlayerHudGroupBase.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "world/terrain/TerrainBase.h"

namespace Tarvish {
namespace {

using TeleportType = PlayerController::TeleportType;

// Reserved motions are dropped first, so that none of them follows this one once it has played.
// The transition is forced, so the motion takes over from whatever clip is running.
void PlayInsteadOfAll(std::string motion) {
    PlayerController::MotionUpdater().ClearReservedMotions();
    PlayerController::MotionUpdater().Motion(std::move(motion), {.ForceTransition = true});
}

// Only these four kinds of teleport end with the arrival clip. With any other type, such as
// Unknown, the call does nothing and the player keeps its current motion.
void PlayArrival(TeleportType type) {
    using enum TeleportType;
    if (type == Returning || type == Warp || type == WarpBack || type == Visit) PlayInsteadOfAll("Warp_End");
}

/// The dead see the world as by night.
void SetNightEffectMin(float strength) {
    // Without an instance the strength is dropped, not kept for an effect that appears later.
    if (CustomColorCorrectionEffect::HasInstance()) CustomColorCorrectionEffect::Instance()->NightEffectMin = strength;
}

// The renderer is fetched through Player() on each call, since the player object can be replaced
// while these subscriptions stay.
void InputDrawLineSegmentAdded() {
    PlayerController::Player().GetWorldLineRenderer().AddLineSegment();
}

void InputDrawLinePointAdded(Vector3 point) {
    PlayerController::Player().GetWorldLineRenderer().AddLinePoint(point);
}

// Sends the whole drawing in one message, while the two handlers above build the local line piece
// by piece. The Draw command's message has to carry the buffer that is read here.
void InputDrawed(const InputCommandMessage& message) {
    Connections::Frontend().Send(
        Messages::PlayerDrawLine{.PlayerId = GameManager::PlayerId, .DrawCommands = *message.DrawLineBuffer});
}

/// For developers: every instrument in sight rings at once, to see how its parts move.
void InputTestInstrumented() {
    if (!Debug::IsDebugBuild()) return;
    for (InstrumentModelController* instrument : Scene::FindAll<InstrumentModelController>()) instrument->Test();
}

} // namespace

void PlayerController::SubscribeActions() {
    InputSystem& input = *InputSystem::Instance();
    input.On(InputCommand::PlayerJump, this, &PlayerController::InputPlayerJumped);
    // One command serves both ways: a player who is riding gets off, and one who is not gets on.
    // Without a driver component or a vehicle it ends in the system message.
    input.On(InputCommand::Mount, this, [] {
        const Driver* driver = Player().Driver.Get();
        if (!driver || !driver->Vehicle()) return UIManager::SystemMsg(L10N::T::_("가까이에 탈 것이 없습니다."));
        InteractionSystem::Instance()->ExecuteInteraction(driver->IsRiding() ? InteractionData::Interaction::Dismount
                                                                             : InteractionData::Interaction::Mount);
    });
    input.On(InputCommand::Draw, this, InputDrawed);
    input.On(InputCommand::TestInstrument, this, InputTestInstrumented);
    input.Draw->DrawLineSegmentAdded.Add(this, InputDrawLineSegmentAdded);
    input.Draw->DrawLinePointAdded.Add(this, InputDrawLinePointAdded);
}

// Teleports

void PlayerController::Teleport(Vector3 position, std::uint8_t floor, TeleportType type, bool instance) {
    const Callback<> move{this, [this, position, floor] { _localMoveOperator->Teleport(position, floor); }};
    // A curtain that is already up is not followed by a second one: the move is then made at once,
    // as with `instance`.
    const bool isAtOnce = instance || UIManager::IsLoadingCurtain();
    if (auto* curtain = isAtOnce ? nullptr : UIManager::ShowLoadingCurtain<TeleportLoadingCurtain>()) {
        // The arrival clip waits until the curtain has gone, so that it is seen. The immediate
        // path below plays none.
        UIManager::OnLoadingCurtainHidden({this, [type] { PlayArrival(type); }}, LoadingState::Closing);
        curtain->SetReadyToTeleport(move);
    } else {
        // Also reached when no curtain could be shown, so the teleport still takes place.
        move();
    }
    // Raised on both paths. Behind a curtain the move is left to the curtain, so a listener must
    // not take this event as a sign that the player is already at the new position.
    MoveEnded.Raise();
}

void PlayerController::SnapToTarget(const Node& target) {
    // The yaw loses its fraction towards zero: 123.7 becomes 123, and -45.9 becomes -45.
    TurnToYaw(std::trunc(Maths::CalcYaw(target)), true);
    Teleport(target.Position(), Player().Floor, TeleportType::Unknown, true);
}

// The depth is looked up by tile and the collision by world position, so the client position is
// converted twice. Both tests must pass: nothing collidable there, and water no deeper than this
// player can swim.
bool PlayerController::IsMovablePosition(Vector3 clientPos) const {
    const TerrainBase& terrain = *TerrainBase::Instance();
    const float depth = terrain.GetTileDepth(Terrain::Util::ClientPositionToTilePosition(clientPos));
    return !terrain.IsCollidableMasked(Terrain::Util::ClientPositionToWorldPosition(clientPos)) &&
           !TerrainWater::IsTooDeepToSwim(depth, Player().SwimmableDepthRatio());
}

// The dash

void PlayerController::InputPlayerJumped() {
    if (CanTryJump()) TryJump();
}

// Needs a walk by stick or keys that is really moving the player; a walk to a tapped point does
// not count. Stamina is not looked at here but in TryJump, which can tell the player about the
// shortage.
bool PlayerController::CanTryJump() const {
    const PlayerBehavior& player = Player();
    return !GameManager::IsPrologueMode && !CombatSystem::IsInCombat() && _manualDirectionalMove &&
           player.IsMoving.Value() && player.IsAlive() && !LocalMotionUpdater::IsInWater() && !player.IsRiding() &&
           !player.IsTired();
}

// Does not repeat the tests of CanTryJump, so a caller that needs them must make them first.
void PlayerController::TryJump() {
    const PlayerAnimationClipInfo* clip = _localMotionUpdater->CurrentClipInfo();
    // Leaves without a message, and before the stamina test, so the gauge does not shake during a
    // clip that may not be broken off.
    if (clip && clip->HasAnimTag(PlayerAnimationClipTag::Irrevocable)) return;
    const Gauge& stamina = Player().Stamina();
    // Exactly enough is enough: at a cost of 30, a stamina of 29.5 is refused and 30 passes.
    if (stamina.IsNone() || stamina.Get() < static_cast<float>(Yaml::Constants::Instance()->Dash.Stamina)) {
        // The stamina bar shakes, to show which gauge ran short.
        if (auto* hud = UIManager::FindScript<PlayerHudGroupBase>()) hud->VibrateStaminaGauge();
        return UIManager::SystemMsg(L10N::T::_("스태미나가 부족합니다."));
    }
    // The clip starts without waiting for the server.
    _localMotionUpdater->Motion("Jump");
    // An online server spends the dash's stamina; the local server keeps no count of it.
    if (GameManager::ClusterMode == ClusterMode::Online) Connections::Frontend().Send(Messages::Dashed{});
}

// Life and death

void PlayerController::PrepareCPR(const CharacterBehavior& target) {
    // If the spot beside the target is blocked or too deep, the player stays put and only turns.
    // The teleport is immediate, because the yaw below is worked out from where the player stands.
    if (const Vector3 side = target.GetSidePos(true); IsMovablePosition(side))
        Teleport(side, TeleportType::Unknown, true);
    TurnToYaw(Maths::CalcYawWithTarget(target.InteractionPosition(), Player().CurrentPosition()), true);
    _localMotionUpdater->Motion("Barehand_CPR");
}

// The revival comes as a notice: a refusal or a time-out still tells the dead player, who can ask again.
void PlayerController::ResurrectionRequest(std::optional<Point2> warpholeTile) {
    Connections::Frontend().Send(Messages::Revive{warpholeTile}).Awaited(this);
}

// The voucher is optional, and its absence is passed on to the server as it is.
void PlayerController::RequestReviveImmediately(std::optional<std::string> voucherId) {
    Connections::Frontend().Send(Messages::ReviveImmediately{std::move(voucherId)}).Awaited(this);
}

void PlayerController::Player_Died() {
    // Ends the effect of an earlier death before its id is overwritten; after that it could no
    // longer be stopped.
    ParticleManager::Stop(_dieParticleId);
    SetNightEffectMin(1);
    _dieParticleId = ParticleManager::Emit(_dieParticleType, Player().CurrentPosition());
    // Only reserves the stop, which takes effect in the next frame.
    StopMove();
    // At once: the dead play no clip of the living, so a dismount would only hold the fall back by its length.
    if (Player().IsRiding()) return Player().Driver->Unmount({this, [] { PlayInsteadOfAll("Die"); }}, true);
    PlayInsteadOfAll("Die");
}

void PlayerController::Player_Revived() {
    if (MessageBox* box = UIManager::GetMessageBox()) box->Hide();
    SetNightEffectMin(0);
    _localMotionUpdater->RefreshMotion({}, true, true);
    // The id is reset as it is used, so the next death does not stop this effect a second time.
    ParticleManager::Stop(std::exchange(_dieParticleId, ParticleManager::InvalidId));
}

// One flag drives both: the outline is off for as long as the player sleeps.
void PlayerController::Sleep(bool sleep) {
    Player().SetOutlineEnabled(!sleep);
    _localMotionUpdater->SetIsSleep(sleep);
}

} // namespace Tarvish
