// Runs the timers of timed actions: it stops them when they run out, when the server ends or cancels them, and
// when the local player moves, is hit, dies or is knocked down, as each timer allows.
#pragma once

#include "app/GameSystem.h"
#include "logic/items/ItemIcon.h"
#include "logic/timers/Timer.h"

#include <vector>

namespace Tarvish {

namespace Messages {
struct StartTimer;
}

class TimerSystem : public GameSystem<TimerSystem> {
    COMPONENT(TimerSystem, GameSystem)

public:
    using Timer = Logic::Timer::Timer;
    using TimerPtr = Logic::Timer::TimerPtr;
    using InterruptCondition = Logic::Timer::InterruptCondition;

    static constexpr std::string_view PostProcessSubject = "postprocess";

    /// A timer with a subject stops the entity's other timers with subjects; it is listed once.
    void Register(const TimerPtr& timer);
    /// Null when both are empty or none matches.
    TimerPtr FindTimer(std::string_view entityId, std::string_view subject) const;
    bool Stop(std::string_view entityId, std::string_view subject);
    void StopLocalPlayerTimer(InterruptCondition condition);
    bool HasTimerExceptPostProcess() const;
    const std::vector<TimerPtr>& Timers() const { return _timers; }

    /// A timer of the local player shown as an icon gauge while the avatar plays the motion.
    static TimerPtr SetGaugeAndPlayMotion(float duration, std::string icon, std::string motion, std::string subject,
                                          std::string equip = {});
    /// The same, showing an item's icon in its colours.
    static TimerPtr SetGaugeAndPlayMotion(float duration, const ItemIcon& icon, std::string motion, std::string subject,
                                          std::string equip = {});

    /// A local player's timer with a subject has reached its start.
    Event<const std::string&> StartSubjectProgress;
    /// One has stopped and left the list.
    Event<const std::string&, bool> FinishedSubjectProgress;

private:
    void OnAwake() override;
    void OnMainSceneLoaded();
    void OnUpdate() override;
    void OnStartTimer(const Messages::StartTimer& record);
    static bool IsLocalPlayers(const Timer& timer);

    std::vector<TimerPtr> _timers;
    float _previousTime = 0;
};

} // namespace Tarvish
