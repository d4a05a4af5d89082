/*
 * Turns the goals of a frame into one step and reports it. ProcessLocalPlayerMovements passes a
 * Step through the stages: walking and turning, or else root motion, then river drift, collision
 * and height. The result goes to the message generator along with a change of clip, and is stored
 * as the last sent place, from which the next frame starts. How the walk fared gathers in
 * _outcome, and ConcludeGoal acts on it last, since its event and callbacks may change the goals.
 */
#include "actors/control/LocalMoveOperator.h"
#include "actors/vehicles/Driver.h"

#include "actors/animation/PlayerAnimationClipInfo.h"
#include "actors/control/HouseRoute.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/movement/Storey.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/maths/Maths.h"
#include "core/maths/VectorExtensions.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TerrainMeta.h"

namespace Tarvish {
namespace {

using Shared::Region::Biome;

/// A turn that is this close to its goal, in degrees, is done.
constexpr float YawTolerance = 1;

PlayerBehavior& Player() {
    return PlayerController::Player();
}

/// How far the playing clip carries the character in this frame, in its own space; none without root motion.
std::optional<Vector3> TryParseRootMotionDelta(const PlayerAnimationClipInfo* clip) {
    if (!clip || !clip->HasAnimTag(PlayerAnimationClipTag::RootMotion)) return std::nullopt;
    const AnimationState* state = Player().Anim()->State(Player().MotionPrefix() + clip->Clip);
    if (!state) return std::nullopt;
    // Zero, unlike none, still counts as root motion, so ProcessOwnMove holds back the turn as
    // well.
    if (!state->Enabled) return Vector3();
    // The animation advances after the updates, so this is the stretch that the frame is about to show.
    return clip->GetRootMotion(Player().IsMale(), state->Time, state->Time + Time::Delta() * state->Speed);
}

bool IsOnLoadedGround(Vector3 position) {
    if (GameManager::IsPrologueMode) return true;
    const Vector2 tile = Terrain::Util::ClientPositionToTilePosition(position);
    const auto tileCount = static_cast<float>(TerrainMeta::TileCount);
    // The bounds come first, so that a biome is looked up only for a tile within the map.
    return std::min(tile.x, tile.y) >= 0 && std::max(tile.x, tile.y) < tileCount &&
           TerrainBase::Instance()->TilePositionToBiome(Point2(tile)) != Biome::Invalid;
}

} // namespace

void LocalMoveOperator::SetMotionUpdater(LocalMotionUpdater& motionUpdater) {
    _motionUpdater = &motionUpdater;
}

Vector3 LocalMoveOperator::LastSentPosition() const {
    return _lastSentPosition.value_or(Player().CurrentPosition());
}

std::uint8_t LocalMoveOperator::LastSentFloor() const {
    return _lastSentFloor.value_or(Player().Floor.Value());
}

float LocalMoveOperator::LastSentYaw() const {
    return _lastSentYaw ? *_lastSentYaw : Player().CurrentYaw();
}

void LocalMoveOperator::UpdateLastSent(Vector3 position, float height, float yaw, std::uint8_t floor) {
    _lastSentPosition = WithY(position, height);
    _lastSentYaw = yaw;
    _lastSentFloor = floor;
}

void LocalMoveOperator::Teleport(Vector3 position, std::uint8_t floor) {
    // The given y counts from the ground but the stored one from the floor: were the floor's base
    // 300, a y of 310 would be kept as 10.
    const float height = position.y - Storey::BaseOf(floor);
    if (LastSentPosition() == WithY(position, height) && LastSentFloor() == floor) return;
    // Otherwise a player who gets stuck in the prologue after this could be put back where it
    // stood before the teleport.
    _lastSafePosition.reset();
    UpdateLastSent(position, height, LastSentYaw(), floor);

    _moveMsgGenerator.UpdateCurrentLocation(false, position, floor, height, LastSentYaw(), true, true);
    _motionUpdater->ConditionChanged();
    _moveMsgGenerator.TrySendMoveMessage();
    Player().ProcessPath();
}

void LocalMoveOperator::ProcessLocalPlayerMovements(const MoveParam& moveParam, const YawParam& yawParam) {
    _movedByManual = false;
    if (PlayerController::Instance()->CutScenePlayMode()) return;

    const Vector3 last = LastSentPosition();
    Step step{.From = Maths::Make2D(last), .Floor = LastSentFloor(), .Height = last.y, .Yaw = LastSentYaw()};
    _motionUpdater->ProcessMotionTimer();

    const Vector3 ownMove = ProcessOwnMove(moveParam, yawParam, step);
    const Vector3 drift = ProcessWaterFlowLocalPlayer(step);
    _motionUpdater->SetIsWaterCarried(drift != Vector3());

    const Vector3 delta = ownMove + drift;
    // Where the ground is not loaded the player stays put but the goal is kept, so the walk is
    // tried again in the next frame.
    step.To = IsOnLoadedGround(step.From + delta) ? ProcessCollisionWithSliding(moveParam, delta, step) : step.From;
    if (!ProcessHeight(step)) {
        step.To = step.From;
        // Or the player would run on the spot for good.
        if (moveParam.HasGoal()) GiveUp();
    }

    Report(step);
    if (!step.IsMoving) _prevSliding = {};
    // Stored before ConcludeGoal, whose callbacks may teleport the player; done afterwards, it
    // would overwrite their place with this step's.
    UpdateLastSent(step.To, step.Height, step.Yaw, step.Floor);
    ConcludeGoal(moveParam);
    _moveMsgGenerator.TrySendMoveMessage();
}

Vector3 LocalMoveOperator::ProcessOwnMove(const MoveParam& moveParam, const YawParam& yawParam, Step& step) {
    const bool canWalk = !Player().HasAnimTag(PlayerAnimationClipTag::Irrevocable);
    // During an irrevocable clip no walk is worked out, so arrival goes unnoticed too, though the
    // clip itself may still carry the player.
    Vector3 walked = canWalk ? ProcessLocomotionLocalPlayer(step.From, moveParam) : Vector3();
    step.IsMoving = _movedByManual = walked != Vector3();
    // By keys, up the screen or down it, a flight of stairs is climbed to its end rather than walked off its side.
    if (_movedByManual && moveParam.MoveType == MoveType::MoveInDirection)
        walked = HouseRoute::AlongFlight(WithY(step.From, step.Height), step.Floor, walked);

    // Walking takes precedence over root motion. While a clip carries the player the yaw goal
    // waits, as this branch returns before ProcessYaw.
    if (const auto carried = _movedByManual ? std::nullopt : TryParseRootMotionDelta(Player().LastPlayerClipInfo())) {
        step.IsMoving = true;
        return Player().GetNode()->Rotation() * *carried;
    }
    ProcessYaw(yawParam, step);
    return walked;
}

Vector3 LocalMoveOperator::ProcessLocomotionLocalPlayer(Vector3 from, const MoveParam& moveParam) {
    if (moveParam.MoveType == MoveType::Stop) return {};
    const float stride = PlayerController::Instance()->GetCurrentMoveSpeed() * Time::Delta();
    // The direction is not normalised here, so its length scales the step.
    if (moveParam.MoveType == MoveType::MoveInDirection) return moveParam.MovingDir * stride;

    const Vector3 way = Maths::Make2D(moveParam.TargetPos - from);
    // Within a stride of the goal the walk ends rather than overshoots. At speed 200 and a frame
    // of 0.05 s the stride is 10: with a threshold of 0, a goal 8 away counts as reached, and
    // those last 8 are not walked.
    if (glm::length(way) >= std::max(moveParam.DistanceThreshold, stride)) return Normalized(way) * stride;
    _outcome = Outcome::Reached;
    return {};
}

// Reads only TargetYaw, so a point to face must have been made into a yaw beforehand, as
// UpdateTargetPosition does.
void LocalMoveOperator::ProcessYaw(const YawParam& yawParam, Step& step) {
    if (yawParam.YawType == YawType::None) return;
    step.IsMoving = true;
    // From 80 to 100 with at most 15 a frame, the yaw goes to 95, then to 100, and the third
    // frame, with no turn left, raises TargetYawReached.
    const float turn = DeltaAngle(step.Yaw, yawParam.TargetYaw);
    step.IsYawSnapped = yawParam.IsSnapYaw || std::abs(turn) <= YawTolerance;
    if (step.IsYawSnapped) {
        // Taken before the event, since yawParam refers to a goal that the event may reset.
        step.Yaw = yawParam.TargetYaw;
        TargetYawReached.Raise();
    } else {
        const float most = PlayerController::Instance()->RotateSpeed() * Time::Delta();
        step.Yaw = Maths::PositiveAngDeg(step.Yaw + MoveTowards(0, turn, most));
        YawUpdated.Raise(step.Yaw);
    }
}

Vector3 LocalMoveOperator::ProcessWaterFlowLocalPlayer(Step& step) {
    if (GameManager::IsPrologueMode || !TerrainBase::IsPlayerInitialized()) return {};
    if (!LocalMotionUpdater::IsInWater() || Player().GetBiome() == Biome::Lava) return {};
    if (_motionUpdater->IsWaterResist() || !PlayerController::Instance()->WaterFlowRegisterSet.empty()) return {};
    const auto* driver = Player().Driver.Get();
    if (driver && driver->IsRiding() && driver->Vehicle() && driver->Vehicle()->IgnoreWaterFlow()) return {};

    const Vector2 flow = TerrainBase::Instance()->GetWaterFlow(Terrain::Util::ClientPositionToWorldPosition(step.From));
    if (flow == Vector2()) return {};
    // Drift counts as moving but not as walking: _movedByManual is left alone, so an idle player
    // in a river is still reported as on the move.
    step.IsMoving = true;
    return Maths::To3DMoveDir(flow) * Time::Delta() * TerrainWater::RiverSpeed() * Player().WaterDepth();
}

void LocalMoveOperator::Report(const Step& step) {
    // The choice of clip below depends on this condition, so it has to be up to date first.
    _motionUpdater->UpdateMovingCondition(_movedByManual);
    std::string clip;
    // A change is told only once, so another call elsewhere in the frame would keep it from being
    // reported here.
    const bool isMotionChanged = _motionUpdater->GetCurrentMotionClip(clip);
    if (isMotionChanged) {
        _motionUpdater->ReserveMotionEquipment();
        _moveMsgGenerator.MotionChanged(std::move(clip), _motionUpdater->PlaybackRate(),
                                        LocalMotionUpdater::GetCurrentMotionOption(step.IsYawSnapped));
    }
    _moveMsgGenerator.UpdateCurrentLocation(step.IsMoving, step.To, step.Floor, step.Height, step.Yaw, _movedByManual,
                                            !step.IsMoving && isMotionChanged);
}

void LocalMoveOperator::GiveUp() {
    _prevSliding = {};
    // CheckCollision may already have found that the obstacle is part of the target; bumping into
    // it then stays an arrival, although the slide gives up.
    if (_outcome != Outcome::Reached) _outcome = Outcome::Blocked;
}

void LocalMoveOperator::ConcludeGoal(const MoveParam& moveParam) {
    // Reset before anything is called, so each outcome is acted on once. A blocked walk with
    // CompleteIfBlocked gets both callbacks, onComplete first; one that has arrived gets only
    // onComplete.
    const Outcome outcome = std::exchange(_outcome, Outcome::Underway);
    if (outcome == Outcome::Underway) return;
    // Taken first, since the event resets the goal.
    const Callback<> onComplete =
        outcome == Outcome::Reached || moveParam.CompleteIfBlocked ? moveParam.OnComplete : nullptr;
    const Callback<> onGivenUp = outcome == Outcome::Blocked ? moveParam.OnGivenUp : nullptr;
    // Raised ahead of the callbacks: a callback may set the next goal, which this event would
    // otherwise wipe out.
    MovingBlocked.Raise();
    onComplete();
    onGivenUp();
}

} // namespace Tarvish
