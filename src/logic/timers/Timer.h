// One action that takes time (crafting, gathering, washing, a structure's work), as when it began and when it ends
// on the engine's frame clock. It never stops by itself: the timer system stops it when it runs out or is
// interrupted, and progress gauges draw it until then.
//
//     auto timer = std::make_shared<Timer>("wash", 5.0f, 0.0f);
//     if (auto* gauge = Timer::Play<IconProgressGauge>(timer)) gauge->AddIcon("act_wash");
#pragma once

#include "engine/base/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace Tarvish {

class ComponentType;
class ProgressGauge;

namespace Logic::Timer {

/// What stops a local player's timer early.
enum class InterruptCondition : int { None = 0, MoveStart = 1, TakeDamage = 2, Dead = 4, Blow = 8, All = -1 };

constexpr bool Shares(InterruptCondition a, InterruptCondition b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

class Timer {
public:
    /// Stopped.
    Timer() = default;
    Timer(float since, float until, InterruptCondition condition = InterruptCondition::All);
    Timer(float duration, InterruptCondition condition);
    /// The local player's, `ratio` of `duration` having passed already.
    Timer(std::optional<std::string> subject, float duration, float ratio,
          InterruptCondition condition = InterruptCondition::All);
    Timer(std::string entityId, std::optional<std::string> subject, float duration, float ratio,
          InterruptCondition condition = InterruptCondition::All);

    /// (Re)starts it. Another entity or subject drops the handlers of Finished.
    void Set(std::string entityId, std::optional<std::string> subject, float since, float until,
             InterruptCondition condition);
    void Set(float duration, InterruptCondition condition);
    void Set(float since, float until, InterruptCondition condition);
    /// Copies the other, and takes its handlers in place of these.
    void Set(Timer& other);
    void SetDuration(std::string entityId, std::optional<std::string> subject, float duration, float ratio,
                     InterruptCondition condition);
    void SetDuration(std::optional<std::string> subject, float duration, float ratio, InterruptCondition condition);

    /// Raises Finished only when asked and once the clock is past Since.
    void Stop(bool raiseEvent);
    /// After so many seconds, or at once.
    void StopAfter(float delay);

    /// -1 for an endless timer.
    float Duration() const;
    /// Not clamped: negative after Until.
    float Remain() const;
    static float Now();

    /// Registers it with the timer system, then shows it on a gauge of that kind if there is one.
    template <class T>
    static T* Play(const std::shared_ptr<Timer>& timer) {
        return static_cast<T*>(PlayGauge(T::Type, timer));
    }
    static ProgressGauge* PlayGauge(const ComponentType& gaugeType, const std::shared_ptr<Timer>& timer);

    Event<Timer*> Finished;
    InterruptCondition Condition = InterruptCondition::None;
    bool IsStop = true;
    std::string EntityId;
    std::optional<std::string> Subject;
    float Since = 0;
    float Until = 0;
    /// It stopped before Until.
    bool IsInterrupt = false;
    /// A scheduled stop; 0 for none.
    float InterruptAt = 0;
};

using TimerPtr = std::shared_ptr<Timer>;

} // namespace Logic::Timer
} // namespace Tarvish
