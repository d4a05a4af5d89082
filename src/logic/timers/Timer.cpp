/*
 * Keeps a timed action as two points on the clock, from which duration and remaining time are
 * computed when asked. The constructors and the shorter overloads all end in the one full Set,
 * which also clears the marks of an earlier stop. Nothing here watches the clock: a timer has to
 * be registered, as PlayGauge does, for TimerSystem to stop it on time.
 */
#include "logic/timers/Timer.h"

#include "app/GameManager.h"
#include "engine/base/Time.h"
#include "logic/timers/TimerSystem.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"

#include <limits>

namespace Tarvish::Logic::Timer {

Timer::Timer(float since, float until, InterruptCondition condition) {
    Set(since, until, condition);
}

Timer::Timer(float duration, InterruptCondition condition) {
    Set(duration, condition);
}

Timer::Timer(std::optional<std::string> subject, float duration, float ratio, InterruptCondition condition) {
    SetDuration(std::move(subject), duration, ratio, condition);
}

Timer::Timer(std::string entityId, std::optional<std::string> subject, float duration, float ratio,
             InterruptCondition condition) {
    SetDuration(std::move(entityId), std::move(subject), duration, ratio, condition);
}

void Timer::Set(std::string entityId, std::optional<std::string> subject, float since, float until,
                InterruptCondition condition) {
    // Must come before the assignments, which would make the comparison always equal. Restarting
    // the same action keeps its listeners.
    if (entityId != EntityId || subject != Subject) Finished.Clear();
    EntityId = std::move(entityId);
    Subject = std::move(subject);
    Since = since;
    Until = until;
    Condition = condition;
    IsStop = false;
    IsInterrupt = false;
    InterruptAt = 0;
}

void Timer::Set(float duration, InterruptCondition condition) {
    // No entity and no subject: registering such a timer does not stop others.
    Set("", std::nullopt, Now(), Now() + duration, condition);
}

void Timer::Set(float since, float until, InterruptCondition condition) {
    Set("", std::nullopt, since, until, condition);
}

void Timer::Set(Timer& other) {
    Set(other.EntityId, other.Subject, other.Since, other.Until, other.Condition);
    Finished.Clear();
    Finished.TakeSubscribersOf(other.Finished);
}

void Timer::SetDuration(std::string entityId, std::optional<std::string> subject, float duration, float ratio,
                        InterruptCondition condition) {
    const float now = Now();
    // With a duration of 10 and a ratio of 0.3, it began 3 seconds ago and ends in 7.
    Set(std::move(entityId), std::move(subject), now - duration * ratio, now + (1 - ratio) * duration, condition);
}

void Timer::SetDuration(std::optional<std::string> subject, float duration, float ratio, InterruptCondition condition) {
    SetDuration(GameManager::PlayerId, std::move(subject), duration, ratio, condition);
}

void Timer::Stop(bool raiseEvent) {
    if (IsStop) return;
    // Set before Finished is raised, so a handler that calls Stop again returns at once.
    IsStop = true;
    const float now = Now();
    IsInterrupt = now < Until;
    if (raiseEvent && now > Since) Finished.Raise(this);
}

void Timer::StopAfter(float delay) {
    if (delay > 0)
        InterruptAt = Now() + delay;
    else
        Stop(true);
}

float Timer::Duration() const {
    return Until == std::numeric_limits<float>::infinity() ? -1 : Until - Since;
}

float Timer::Remain() const {
    return Until == std::numeric_limits<float>::infinity() ? Until : Until - Now();
}

float Timer::Now() {
    return static_cast<float>(Time::Now());
}

ProgressGauge* Timer::PlayGauge(const ComponentType& gaugeType, const std::shared_ptr<Timer>& timer) {
    // Registered first, so the action runs and ends even where there is no gauge group and null is
    // returned.
    TimerSystem::Instance()->Register(timer);
    auto* group = UIManager::FindScript<ProgressGaugeGroup>();
    return group ? group->Play(gaugeType, timer) : nullptr;
}

} // namespace Tarvish::Logic::Timer
