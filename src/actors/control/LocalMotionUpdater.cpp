/*
 * Picks the animation clip that the local player shows and tells the caller when it has changed.
 * Requests, changed conditions and ended clips mostly just mark a refresh in
 * `_motionRefreshStatus`; GetCurrentMotionClip then makes the choice, taking riding first, then
 * the reserved motions, then what the player does of its own accord. Every choice passes through
 * TrySetMotionByStateClip, which may refuse it, and an accepted new clip is recorded by BeginClip
 * together with its end time and its successor. ProcessMotionTimer watches that end time and has
 * to run regularly, or clips that do not loop never hand over.
 */
#include "actors/control/LocalMotionUpdater.h"

#include "actors/vehicles/Driver.h"
#include "logic/status/FatigueSystem.h"

#include "actors/animation/PlayerAnimationClipManager.h"
#include "actors/control/PlayerController.h"
#include "actors/movement/MotionOption.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/motions/MotionMap.h"
#include "app/GameManager.h"
#include "engine/base/Time.h"

namespace Tarvish {
namespace {

using Tag = PlayerAnimationClipTag;
using WaterDepthLevel = TerrainWater::WaterDepthLevel;

// Keys into the table of states that TrySetMotionByState searches, so they have to match its names
// exactly.
constexpr auto StandingState = "Stand";
constexpr auto RunningState = "Run";
constexpr auto LavaWalkState = "Lava_Walk";
constexpr auto SwimmingState = "Water_Swim";
constexpr auto FloatingState = "Water_Idle";

PlayerBehavior& Player() {
    return PlayerController::Player();
}

PlayerAnimationClipManager& Tables() {
    return *PlayerAnimationClipManager::Instance();
}

} // namespace

LocalMotionUpdater::LocalMotionUpdater() {
    IsBattleStand.Changed.Add(this, &LocalMotionUpdater::UpdateStandState);
    FatigueSystem::Instance()->FatigueEffectChanged.Add(
        this, [this] { SetFatigueEffect(FatigueSystem::Instance()->FatigueEffect()); });
    UpdateRideMotionSet({});
}

// Requests

void LocalMotionUpdater::Motion(std::string motion, MotionRequest request) {
    if (motion.empty()) return;
    while (!_reservedMotions.empty() && _reservedMotions.back().Motion == motion) _reservedMotions.pop_back();
    // Read before the request is moved from below, as is its time.
    RequestRefresh(request.ForceTransition);
    std::optional<double> playUntil;
    // Three kinds of reservation come of this: one with an end time stays until then, one that
    // overrides idling stays until the player's animation stops, and any other is used up by its
    // first try in CheckReservedMotions.
    if (request.Time > 0 && !request.OverrideIdleMotion) playUntil = Time::Now() + request.Time;
    _reservedMotions.push_back({std::move(motion), std::move(request), playUntil});
}

// An empty target fits whatever is playing; a named one counts only while it is the current state
// or clip, so a motion already replaced does not disturb its successor.
void LocalMotionUpdater::RefreshMotion(std::string_view targetMotion, bool force, bool clearReservations) {
    if (!targetMotion.empty() && targetMotion != _currentMotionState && targetMotion != _currentMotionClip) return;
    RequestRefresh(force);
    if (clearReservations) ClearReservedMotions();
}

// Overwrites the status, so an unforced call lowers a forced refresh that is still pending.
// Callers that must keep it pass the force on, as ProcessMotionTimer does.
void LocalMotionUpdater::RequestRefresh(bool force) {
    _motionRefreshStatus = force ? AnimRefreshStatus::ForceRefresh : AnimRefreshStatus::Refresh;
}

bool LocalMotionUpdater::ReservedMotion::HasRunOut() const {
    return PlayUntil && *PlayUntil <= Time::Now();
}

// Conditions

void LocalMotionUpdater::ConditionChanged() {
    // A clip that was asked for by name has no state, and does not depend on conditions.
    if (!_currentMotionState.empty() && _motionRefreshStatus == AnimRefreshStatus::None) RequestRefresh(false);
}

void LocalMotionUpdater::UpdateMovingCondition(bool movedByManual) {
    if (std::exchange(_movedByManual, movedByManual) == movedByManual) return;
    // A forced refresh stays one, or the end of a dash would be missed.
    _motionRefreshStatus = std::max(_motionRefreshStatus, AnimRefreshStatus::Refresh);
    // Setting off drops what was reserved, so that the walk shows at once; coming to a halt leaves
    // the reservations alone.
    if (movedByManual) ClearReservedMotions();
}

void LocalMotionUpdater::SetStandState(StandStateEnum state) {
    if (std::exchange(_standState, state) != state) ConditionChanged();
}

void LocalMotionUpdater::SetFatigueEffect(std::string effect) {
    _fatigueEffect = std::move(effect);
    UpdateStandState();
}

void LocalMotionUpdater::UpdateStandState() {
    using enum StandStateEnum;
    // Battle stance outranks fatigue: a hot player in battle stance stands as BattleStand, and
    // goes back to Hot when the stance ends.
    if (IsBattleStand) return SetStandState(BattleStand);
    SetStandState(_fatigueEffect == "hot" ? Hot : _fatigueEffect == "cold" ? Cold : Stand);
}

// Resistance masks the current, so the flag is never set while `_isWaterResist` holds.
void LocalMotionUpdater::SetIsWaterCarried(bool carried) {
    carried = carried && !_isWaterResist;
    if (std::exchange(_isWaterCarried, carried) != carried) ConditionChanged();
}

void LocalMotionUpdater::SetIsWaterResist(bool resists) {
    _isWaterResist = resists;
    // Passes the flag through the mask again, which clears it when resistance begins. The end of
    // resistance does not bring it back; that takes another call with true.
    SetIsWaterCarried(_isWaterCarried);
}

// Falling asleep asks for the resting motion only from the standing state; in other states just
// the flag is kept, for the next choice of a clip. Waking refreshes the state that is playing.
void LocalMotionUpdater::SetIsSleep(bool asleep) {
    if (std::exchange(_isSleep, asleep) == asleep) return;
    if (!asleep)
        ConditionChanged();
    else if (IsState(StandingState))
        Motion("Rest");
}

// Starts one level lower than IsSwimming. At waist depth this is true and IsSwimming false, so a
// moving player swims there while a resting one stands, unless the water carries it.
bool LocalMotionUpdater::IsInWater() {
    return Player().WaterDepthLevel.Value() > WaterDepthLevel::Foot;
}

bool LocalMotionUpdater::IsSwimming() {
    return Player().WaterDepthLevel.Value() > WaterDepthLevel::Waist;
}

// Riding

void LocalMotionUpdater::UpdateRideMotionSet(const std::string& rideMotionSetName) {
    RideMotionSet = MotionInfo::MotionMap::Instance().GetRideMotion(rideMotionSetName);
}

// One who is already seated does not mount again, but a dismount under way turns back into a
// mount.
void LocalMotionUpdater::Mount() {
    if (_rideState != RideMotionState::Riding) _rideState = RideMotionState::Mount;
}

void LocalMotionUpdater::DisMount(bool immediately) {
    if (_rideState == RideMotionState::Riding || _rideState == RideMotionState::Mount)
        _rideState = immediately ? RideMotionState::None : RideMotionState::DisMount;
}

float LocalMotionUpdater::GetDisMountMotionLength() const {
    const auto* clip = Tables().GetPlayerAnimationClipInfo(RideMotionSet.DisMount);
    return clip ? clip->Length : 1;
}

// Runs at each query without waiting for a refresh, since the vehicle's pace may change at any
// time. CheckReserveAnimTimer moves the ride from Mount to Riding and from DisMount to None.
void LocalMotionUpdater::UpdateRidingMotion() {
    const std::string& clip = _rideState == RideMotionState::DisMount ? RideMotionSet.DisMount
                              : _rideState == RideMotionState::Mount  ? RideMotionSet.Mount
                              : _movedByManual                        ? RideMotionSet.RunMount
                                                                      : RideMotionSet.StandMount;
    // Once seated, the clip keeps pace with a vehicle that has a motion of its own.
    float rate = 1;
    const bool seated = _rideState != RideMotionState::DisMount && _rideState != RideMotionState::Mount;
    const float vehicleLength = Player().Driver ? Player().Driver->GetVehicleMotionLength() : -1;
    const auto* info = seated && vehicleLength > 0 ? Tables().GetPlayerAnimationClipInfo(clip) : nullptr;
    // A clip of length 1.2 on a vehicle whose motion lasts 0.8 plays at 1.5, so both complete a
    // cycle together.
    if (info && info->Length > 0) rate = info->Length / vehicleLength;
    // Without this test the forced request would be repeated at every query. Where only the rate
    // differs, the clip goes on and is not begun anew.
    if (clip != _currentMotionClip || rate != _playbackRate)
        TrySetMotionByStateClip(clip, "Ride", {.PlaybackRate = rate, .ForceTransition = true});
}

// Timers

void LocalMotionUpdater::ProcessMotionTimer() {
    const PlayerController& controller = *PlayerController::Instance();
    if (controller.CutScenePlayMode() || controller.IsProhibitAnimRefresh) return;

    // Kept before the calls below overwrite the status.
    const bool isForced = _motionRefreshStatus == AnimRefreshStatus::ForceRefresh;
    if (!_reservedMotions.empty() && _reservedMotions.back().HasRunOut()) {
        // Has to come before the pop, as it is handed a view of the name held in that reservation.
        // It asks for a refresh only if the motion is still the one playing.
        RefreshMotion(_reservedMotions.back().Motion, isForced);
        _reservedMotions.pop_back();
    }
    if (!Player().IsAnimPlaying()) RequestRefresh(isForced);
    CheckReserveAnimTimer();
}

void LocalMotionUpdater::CheckReserveAnimTimer() {
    if (!_motionRefreshTime || Time::Now() < *_motionRefreshTime) return;
    // Cleared before the next clip is tried, because BeginClip sets a new time that a later reset
    // would wipe out.
    _motionRefreshTime.reset();
    if (_rideState == RideMotionState::Mount) _rideState = RideMotionState::Riding;
    if (_rideState == RideMotionState::DisMount) _rideState = RideMotionState::None;

    // A named exit clip goes before an exit state, whose clip is chosen by the conditions of the
    // moment. With neither, a refresh leaves the choice to UpdateCurrentMotionClip, forced only
    // for a living player.
    if (!_exitTransitionClip.empty())
        TrySetMotionByStateClip(_exitTransitionClip, _exitTransitionState, {.ForceTransition = true});
    else if (!_exitTransitionState.empty())
        TrySetMotionByState(_exitTransitionState, {.ForceTransition = true});
    else
        RequestRefresh(Player().IsAlive());
}

// Sets the handover early enough for the fade. A clip of length 2 with a fade of 0.25 at rate 2
// hands over (2 - 0.25) / 2 = 0.875 from now. A negative fade stands for the default, a rate of
// zero or less counts as 1, and a loop has no end time.
void LocalMotionUpdater::SetMotionRefreshTime(const PlayerAnimationClipInfo& clip, float rate) {
    if (clip.IsLoop) return _motionRefreshTime.reset();
    const float fade = clip.FadeOutTime < 0 ? PlayerAnimationClipManager::DefaultTransitionTime : clip.FadeOutTime;
    _motionRefreshTime = Time::Now() + (clip.Length - fade) / (rate > 0 ? rate : 1);
}

// The choice

bool LocalMotionUpdater::GetCurrentMotionClip(std::string& clip) {
    UpdateCurrentMotionClip();
    clip = _currentMotionClip;
    // Reports each change once: reading clears the flag, so a second caller would miss it.
    return std::exchange(_motionUpdated, false);
}

std::uint8_t LocalMotionUpdater::GetCurrentMotionOption(bool yawSnap) {
    using namespace MotionOption;
    return ALIGN_TO_PATH | PC_CLIENTSIDE_MOTION | (yawSnap ? SNAP_ANGLE_BEGIN : NORMAL);
}

void LocalMotionUpdater::ReserveMotionEquipment() const {
    Player().ReserveMotionEquipment(_currentEquip, _currentEquipColor);
}

void LocalMotionUpdater::UpdateCurrentMotionClip() {
    if (Player().IsAlive() && Player().IsRiding() && _rideState != RideMotionState::None) return UpdateRidingMotion();
    // Reservations are looked at only when a refresh is pending, so a single-use one is not spent
    // early.
    if (_motionRefreshStatus == AnimRefreshStatus::None || CheckReservedMotions()) return;

    const std::string ownState = ChooseOwnState();
    // With no state of its own to go to, the player keeps the current state and rate, but the clip
    // within that state is chosen again from the present conditions.
    TrySetMotionByState(ownState.empty() ? _currentMotionState : ownState,
                        {.PlaybackRate = ownState.empty() ? _playbackRate : 1,
                         .ForceTransition = _motionRefreshStatus == AnimRefreshStatus::ForceRefresh});
}

// What the player does when nothing is asked of it; empty to stay as it is.
std::string LocalMotionUpdater::ChooseOwnState() const {
    if (Player().Life.IsNone() || !Player().IsAlive()) return {};
    if (_movedByManual) {
        if (!IsInWater()) return RunningState;
        return Player().GetBiome() == Shared::Region::Biome::Lava ? LavaWalkState : SwimmingState;
    }
    const bool wasWalking = IsState(RunningState) || IsState(LavaWalkState) || IsState(SwimmingState);
    // The status can be None here after CheckReservedMotions had a running clip refused for a
    // player at rest; one who was not walking then stays as it is.
    if (!wasWalking && _motionRefreshStatus == AnimRefreshStatus::None) return {};
    return IsSwimming() || _isWaterCarried ? FloatingState : StandingState;
}

// The list works as a stack: the latest request plays, and an older one that has not run out comes
// back once those above it are gone.
bool LocalMotionUpdater::CheckReservedMotions() {
    const auto isOver = [](const ReservedMotion& reserved) {
        return reserved.HasRunOut() || (reserved.Request.OverrideIdleMotion && !Player().IsAnimPlaying());
    };
    while (!_reservedMotions.empty() && isOver(_reservedMotions.back())) _reservedMotions.pop_back();
    if (_reservedMotions.empty()) return false;

    // A copy, since the pop destroys the entry. A single-use motion is removed before it is tried,
    // so it is gone even if refused.
    const ReservedMotion top = _reservedMotions.back();
    if (!top.PlayUntil && !top.Request.OverrideIdleMotion) _reservedMotions.pop_back();
    // The name is tried as a state first, then as a clip, which leaves the current state empty.
    return TrySetMotionByState(top.Motion, top.Request) || TrySetMotionByStateClip(top.Motion, {}, top.Request);
}

PlayerAnimationConditionArguments LocalMotionUpdater::GetStateConditionArguments() const {
    return {.Framework = Player().CurrentWeaponFramework(),
            .StandState = _standState,
            .IsInWater = IsInWater(),
            .IsMoving = _movedByManual,
            .IsSwimming = IsSwimming(),
            .IsWaterCarried = _isWaterCarried,
            .IsBushWhack = Player().IsBushWhacking,
            .IsTired = Player().IsTired(),
            .IsRoadRunning = Player().IsRoadRunning,
            .IsSleep = _isSleep,
            .IsNovice = GameManager::IsPrologueMode,
            .MoveSpeed = static_cast<int>(PlayerController::Instance()->GetCurrentMoveSpeed())};
}

bool LocalMotionUpdater::TrySetMotionByState(std::string_view state, const MotionRequest& request) {
    const auto* info = Tables().GetPlayerAnimationStateInfo(state);
    const auto* best = info ? info->Get(GetStateConditionArguments()) : nullptr;
    return best && TrySetMotionByStateClip(best->Clip, info->State, request);
}

// True when the request is dealt with, even if by leaving a clip that may not be interrupted.
bool LocalMotionUpdater::TrySetMotionByStateClip(std::string_view clip, std::string state,
                                                 const MotionRequest& request) {
    // While refreshes are barred, an unforced request is dropped, not put off.
    if (PlayerController::Instance()->IsProhibitAnimRefresh && !request.ForceTransition) {
        _motionRefreshStatus = AnimRefreshStatus::None;
        return true;
    }
    // An unknown clip returns false with the refresh still pending, so the caller can try
    // something else.
    const auto* info = Tables().GetPlayerAnimationClipInfo(clip);
    if (!info) return false;

    const bool isOther = info != _currentClipInfo;
    // A new clip must be a running one exactly when the player moves by hand. Even a forced
    // request cannot put a standing clip on a moving player.
    const bool suitsTheLegs = !isOther || info->HasAnimTag(Tag::Run) == _movedByManual;
    if (suitsTheLegs && (!isOther || IsPlayableMotion(*info, request.ForceTransition))) {
        if (isOther) BeginClip(*info, std::move(state), request);
        if (std::exchange(_playbackRate, request.PlaybackRate) != request.PlaybackRate) _motionUpdated = true;
    }
    _motionRefreshStatus = AnimRefreshStatus::None;
    return suitsTheLegs;
}

bool LocalMotionUpdater::IsPlayableMotion(const PlayerAnimationClipInfo& clip, bool force) const {
    // These two checks come before `force`, so no request gives a riding clip to one on foot, or a
    // clip without the Dead tag to the dead.
    if (clip.HasAnimTag(Tag::Riding) && !Player().IsRiding()) return false;
    if (!clip.HasAnimTag(Tag::Dead) && !Player().IsAlive()) return false;
    if (force || !_currentClipInfo) return true;
    // Equal rank is enough to replace a clip. Over a current level of 3, a clip of level 2 has to
    // wait until the living player's animation has stopped, and so does any unforced clip over an
    // irrevocable one.
    const bool ranksHighEnough = Tables().GetTagLevel(&clip) >= Tables().GetTagLevel(_currentClipInfo);
    return (ranksHighEnough && !_currentClipInfo->HasAnimTag(Tag::Irrevocable)) ||
           (Player().IsAlive() && !Player().IsAnimPlaying());
}

void LocalMotionUpdater::BeginClip(const PlayerAnimationClipInfo& clip, std::string state,
                                   const MotionRequest& request) {
    // Looks the state up before it is moved from below.
    if (const auto* entry = Tables().GetPlayerAnimationStateClipInfo(clip.Clip, state)) {
        const auto* exit =
            PlayerAnimationClipManager::GetTransitionCondition(entry->Transitions, TransitionCondition::OnFinished);
        _exitTransitionState = exit ? exit->State : "";
        _exitTransitionClip = exit ? exit->Clip : "";
    }
    SetMotionRefreshTime(clip, request.PlaybackRate);

    _currentMotionState = std::move(state);
    _currentMotionClip = clip.Clip;
    // Points into the clip tables and is compared by address to recognise the same clip, so the
    // entry has to stay in place while it is current.
    _currentClipInfo = &clip;
    _currentEquip = request.Equip;
    _currentEquipColor = request.EquipColor;
    SetIsWaterResist(clip.HasAnimTag(Tag::WaterFlowResist));
    _motionUpdated = true;
}

} // namespace Tarvish
