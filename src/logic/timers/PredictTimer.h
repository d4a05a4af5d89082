// A local player's action shown at once, for a guessed span, before the server says how long it takes. When the
// server's duration comes, Play again keeps the progress already shown and stretches the rest over it.
#pragma once

#include "core/values/ItemColor.h"
#include "logic/timers/Timer.h"

namespace Tarvish::Logic::Timer {

class PredictTimer : public Owner {
public:
    PredictTimer(std::string entityId, std::optional<std::string> subject);

    /// The rest of the bar takes `duration` from now; a stopped timer starts afresh and raises Started.
    void Play(float duration);
    /// The bar stands almost still until the next Play or Stop.
    void Pause();
    void Stop(bool raiseEvent) { _timer->Stop(raiseEvent); }
    /// 0 when stopped; not clamped.
    float GetRatio() const;

    /// Played on the local player for as long as the timer runs.
    void SetMotion(std::string motion, std::string equip = {}, ItemColor equipColor = {}, float periodOffset = 0);
    void PlayMotion() const;

    const TimerPtr& GetTimer() const { return _timer; }

    Event<PredictTimer*> Started;
    Event<PredictTimer*> Ended;
    InterruptCondition Condition = InterruptCondition::All;

private:
    static constexpr float PauseSeconds = 1000;

    void OnTimerFinished(Timer* timer);

    TimerPtr _timer = std::make_shared<Timer>();
    bool _hasMotion = false;
    std::string _motion;
    std::string _equip;
    ItemColor _equipColor;
    float _motionPeriodOffset = 0;
};

} // namespace Tarvish::Logic::Timer
