/*
 * Derives a countdown from the accelerator's state and shows it as a gauge over the structure.
 * Each state update goes through UpdateTimer, which decides whether the local player should see a
 * wait, and SetWaitTimer, which starts, adjusts or stops the one timer.
 */
#include "actors/structures/parts/WarpAccelerator.h"

#include "app/GameManager.h"
#include "logic/timers/Timer.h"
#include "net/Connections.h"
#include "ui/screens/hud/gauges/TimerProgressGauge.h"

#include <algorithm>

namespace Tarvish {

using Logic::Timer::InterruptCondition;

bool WarpAccelerator::OnUpdateState(double eventTime) {
    UpdateTimer();
    return ArtifactComponent::OnUpdateState(eventTime);
}

void WarpAccelerator::UpdateTimer() {
    const auto& accelerator = Artifact->ArtifactState.Warpaccelerator;
    // An end of 0 lies before the current server time, so this call stops a running timer.
    if (!accelerator) return SetWaitTimer(0, 0);
    // No list of participants is a call to everyone; a list, even an empty one, names who waits.
    const auto& participants = accelerator->Participants;
    if (participants && std::ranges::find(*participants, GameManager::PlayerId) == participants->end())
        return SetWaitTimer(0, 0);
    if (accelerator->Status != Shared::Accelerator::AcceleratorStatus::Waiting) return SetWaitTimer(0, 0);
    SetWaitTimer(accelerator->StatusSince.value_or(0), accelerator->StatusUntil.value_or(0));
}

void WarpAccelerator::SetWaitTimer(double since, double until) {
    const double now = Connections::Frontend().GetPredictedServerTime();
    // With now at 110, a wait from 100 to 160 has a duration of 60 and starts at a ratio of 10 /
    // 60, about 0.17. Without a start it counts from now: duration 50, ratio 0.
    const double start = since > 0 ? since : now;
    if (until <= now || until <= start) {
        if (_waitTimer) _waitTimer->Stop(true);
        return;
    }
    const auto duration = static_cast<float>(until - start);
    const auto ratio = static_cast<float>((now - start) / duration);
    // A running timer is adjusted in place and keeps its gauge; a new timer and gauge are made
    // only when there is none or the last one has stopped.
    if (_waitTimer && !_waitTimer->IsStop) {
        _waitTimer->SetDuration(EntityId(), WaitSubject, duration, ratio, InterruptCondition::All);
        return;
    }
    _waitTimer =
        std::make_shared<Logic::Timer::Timer>(EntityId(), WaitSubject, duration, ratio, InterruptCondition::All);
    if (auto* gauge = Logic::Timer::Timer::Play<TimerProgressGauge>(_waitTimer))
        gauge->SetTarget(Artifact->GetNode(), Vector3(Size().x * 100.0f, 200, Size().y * 100.0f));
}

} // namespace Tarvish
