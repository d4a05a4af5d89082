// Chooses the local player's clip, from the motions that features ask for and from its own condition. It plays
// nothing: the move operator reads the choice, which reaches the character and the server as a movement.
//
//     PlayerController::MotionUpdater().Motion("Onehand_Chop", {.Time = 3, .Equip = axe});
#pragma once

#include "actors/animation/PlayerAnimationCondition.h"
#include "actors/player/motions/MotionTables.h"
#include "core/values/ItemColor.h"
#include "core/values/Observable.h"

#include <string_view>

namespace Tarvish {

struct PlayerAnimationClipInfo;

/// How a motion is to be played.
struct MotionRequest {
    /// In seconds; 0 plays it once.
    float Time = 0;
    float PlaybackRate = 1;
    /// Interrupts even a clip of a higher rank.
    bool ForceTransition = false;
    /// It stands in for the idle motion until its clip stops, whatever the time.
    bool OverrideIdleMotion = false;
    /// A model to hold meanwhile.
    std::string Equip;
    ItemColor EquipColor;
};

class LocalMotionUpdater : public Owner {
public:
    enum class RideMotionState { None, Riding, Mount, DisMount };

    LocalMotionUpdater();

    // Requests

    /// `motion` is a state, such as "Stand", or a clip. The newest request comes first; walking off drops them all.
    void Motion(std::string motion, MotionRequest request = {});
    /// Chooses anew, if the target is empty or is the present state or clip.
    void RefreshMotion(std::string_view targetMotion = {}, bool force = false, bool clearReservations = false);
    /// Whether the clip may take over from the current motion now.
    bool IsPlayableMotion(const PlayerAnimationClipInfo& clip, bool force) const;
    void ClearReservedMotions() { _reservedMotions.clear(); }
    /// Has the present clip reported again.
    void ForceUpdate() { _motionUpdated = true; }

    // Conditions

    Observable<bool> IsBattleStand;

    void ConditionChanged();
    void UpdateMovingCondition(bool movedByManual);
    StandStateEnum StandState() const { return _standState; }
    void SetStandState(StandStateEnum state);
    /// "hot", "cold", or anything else for neither.
    void SetFatigueEffect(std::string effect);
    bool IsWaterCarried() const { return _isWaterCarried; }
    void SetIsWaterCarried(bool carried);
    bool IsWaterResist() const { return _isWaterResist; }
    void SetIsWaterResist(bool resists);
    bool IsSleep() const { return _isSleep; }
    void SetIsSleep(bool asleep);
    static bool IsInWater();
    static bool IsSwimming();

    // Riding

    MotionInfo::RideMotionSet RideMotionSet;

    void UpdateRideMotionSet(const std::string& rideMotionSetName);
    void Mount();
    void DisMount(bool immediately);
    float GetDisMountMotionLength() const;

    // The choice

    bool IsState(std::string_view state) const { return _currentMotionState == state; }
    const PlayerAnimationClipInfo* CurrentClipInfo() const { return _currentClipInfo; }
    float PlaybackRate() const { return _playbackRate; }

    // For the move operator, once a frame

    void ProcessMotionTimer();
    void UpdateCurrentMotionClip();
    /// Chooses, and tells whether the clip or its rate has changed since the last call.
    bool GetCurrentMotionClip(std::string& clip);
    static std::uint8_t GetCurrentMotionOption(bool yawSnap);
    void ReserveMotionEquipment() const;

private:
    enum class AnimRefreshStatus { None, Refresh, ForceRefresh };

    struct ReservedMotion {
        std::string Motion;
        MotionRequest Request;
        /// On the game clock; none for a motion that is not timed.
        std::optional<double> PlayUntil;

        bool HasRunOut() const;
    };

    void RequestRefresh(bool force);
    void UpdateStandState();
    void CheckReserveAnimTimer();

    bool CheckReservedMotions();
    std::string ChooseOwnState() const;
    void UpdateRidingMotion();
    PlayerAnimationConditionArguments GetStateConditionArguments() const;
    bool TrySetMotionByState(std::string_view state, const MotionRequest& request);
    bool TrySetMotionByStateClip(std::string_view clip, std::string state, const MotionRequest& request);
    void BeginClip(const PlayerAnimationClipInfo& clip, std::string state, const MotionRequest& request);
    void SetMotionRefreshTime(const PlayerAnimationClipInfo& clip, float rate);

    StandStateEnum _standState = StandStateEnum::None;
    std::string _fatigueEffect;
    bool _isWaterCarried = false;
    bool _isWaterResist = false;
    bool _isSleep = false;
    bool _movedByManual = false;
    RideMotionState _rideState = RideMotionState::None;

    /// The newest last.
    std::vector<ReservedMotion> _reservedMotions;
    AnimRefreshStatus _motionRefreshStatus = AnimRefreshStatus::None;
    /// When the present clip starts to fade out, unless it loops, and what follows it then.
    std::optional<double> _motionRefreshTime;
    std::string _exitTransitionState;
    std::string _exitTransitionClip;

    std::string _currentMotionState = "Stand";
    std::string _currentMotionClip = "Barehand_Stand";
    const PlayerAnimationClipInfo* _currentClipInfo = nullptr;
    float _playbackRate = 1;
    std::string _currentEquip;
    ItemColor _currentEquipColor;
    bool _motionUpdated = false;
};

} // namespace Tarvish
