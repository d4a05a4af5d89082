/*
 * Wraps one Timer whose span is recomputed at each Play so that the bar never jumps back while it
 * runs. The avatar's motion is timed to the same end, and the timer's Finished clears the motion
 * and is passed on as Ended.
 */
#include "logic/timers/PredictTimer.h"

#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"

namespace Tarvish::Logic::Timer {

PredictTimer::PredictTimer(std::string entityId, std::optional<std::string> subject) {
    // Set directly, so that Play's Set sees the same entity and subject and keeps the handler
    // added below.
    _timer->EntityId = std::move(entityId);
    _timer->Subject = std::move(subject);
    _timer->Finished.Add(this, &PredictTimer::OnTimerFinished);
}

void PredictTimer::Play(float duration) {
    const bool wasStopped = _timer->IsStop;
    float ratio = wasStopped ? 0 : GetRatio();
    // A timer that ran past its end without being stopped starts again.
    if (ratio >= 1 || ratio < 0) ratio = 0;
    // Halfway through, Play(3) gives 3 / 0.5 = 6: the timer began 3 seconds ago, ends in 3, and
    // still reads 0.5.
    const float stretched = duration / (1 - ratio);
    const float now = Timer::Now();
    _timer->Set(_timer->EntityId, _timer->Subject, now - ratio * stretched, now + (1 - ratio) * stretched, Condition);
    PlayMotion();
    if (wasStopped) Started.Raise(this);
}

void PredictTimer::Pause() {
    // At 0.5 this makes a span of 2000 seconds, so a second's pause moves the bar by only 0.0005.
    if (!_timer->IsStop) Play(PauseSeconds);
}

float PredictTimer::GetRatio() const {
    if (_timer->IsStop) return 0;
    return (Timer::Now() - _timer->Since) / _timer->Duration();
}

void PredictTimer::SetMotion(std::string motion, std::string equip, ItemColor equipColor, float periodOffset) {
    _motion = std::move(motion);
    _equip = std::move(equip);
    _equipColor = equipColor;
    _motionPeriodOffset = periodOffset;
    _hasMotion = true;
    PlayMotion();
}

void PredictTimer::PlayMotion() const {
    if (!_hasMotion || _timer->IsStop || !PlayerController::HasInstance()) return;
    PlayerController::MotionUpdater().Motion(
        _motion, {.Time = _timer->Remain() + _motionPeriodOffset, .Equip = _equip, .EquipColor = _equipColor});
}

void PredictTimer::OnTimerFinished(Timer* timer) {
    if (_hasMotion && PlayerController::HasInstance())
        PlayerController::MotionUpdater().RefreshMotion({}, false, timer->IsInterrupt);
    // Cleared before Ended, so that a handler can set the next motion.
    _hasMotion = false;
    Ended.Raise(this);
}

} // namespace Tarvish::Logic::Timer
