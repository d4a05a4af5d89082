/*
 * Runs a gauge as one coroutine that reads the shared _timer and _target afresh on each pass, so
 * both can be swapped during a run. Play starts it, the subclass draws through InitGauge,
 * DrawGauge and EndedGauge, and EndRun closes it, whether the ending finished, the timer was
 * stopped before its start, the target vanished or the component was disabled. Reposition can
 * itself end the run, so the coroutine looks at _routineRunning before it goes on.
 */
#include "ui/screens/hud/gauges/ProgressGauge.h"

#include "actors/player/PlayerBehavior.h"
#include "engine/base/Time.h"
#include "render/camera/MainCamera.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ProgressGauge, PositionOffset);

void ProgressGauge::Play(TimerPtr timer) {
    _timer = std::move(timer);
    if (_routineRunning) return;
    // The player as a fallback does not set _hasTarget, so losing that node does not by itself end
    // the run.
    if (!_target)
        if (PlayerBehavior* player = PlayerBehavior::LocalPlayer()) _target = player->GetNode();
    SetFadeInWidget({Widget()});
    _routine = StartRoutine(CoGaugeRoutine());
}

// Null clears _hasTarget along with the target, so Reposition leaves the gauge where it stands
// instead of ending the run.
void ProgressGauge::SetTarget(Node* target) {
    _hasTarget = target != nullptr;
    _target = target;
    Reposition();
    OnChangeTarget(target);
}

void ProgressGauge::SetTarget(Node* target, Vector3 offset) {
    SetTarget(target);
    PositionOffset = offset;
    Reposition();
}

void ProgressGauge::SetOffset(Vector3 offset) {
    PositionOffset = offset;
    Reposition();
}

std::optional<float> ProgressGauge::Depth() const {
    const Node* target = _target.Get();
    if (!target || !MainCamera::HasInstance()) return std::nullopt;
    return MainCamera::WorldToScreenPos(target->Position() + Vector3(PositionOffset.x, 0, PositionOffset.z)).z;
}

std::optional<Box2> ProgressGauge::DrawnIn(const Node* space) {
    std::optional<Box2> drawn;
    for (const UIWidget* part : GetNode()->GetAllInChildren<UIWidget>()) {
        if (part == Widget() || !part->IsActiveAndEnabled()) continue;
        Box2 box = part->BoxIn(space);
        if (const auto* label = dynamic_cast<const UILabel*>(part)) {
            if (label->GetText().empty()) continue;
            // A 200 by 40 frame holding words printed 80 by 20 counts as an 80 by 20 box on the
            // same centre.
            box = Box2::Around(box.Center(), glm::min(box.Size(), label->PrintedSize()));
        }
        drawn = drawn ? drawn->Joined(box) : box;
    }
    return drawn;
}

void ProgressGauge::Reposition() {
    if (Node* target = _target.Get()) {
        if (MainCamera::HasInstance())
            GetNode()->SetLocalPosition(MainCamera::WorldToTesselPos(target->Position() + PositionOffset));
    } else if (_hasTarget) {
        // What it followed is gone.
        EndRun();
    }
}

float ProgressGauge::RemainTime() const {
    // Goes below zero once the duration has passed: 10 seconds begun 12 seconds ago give -2.
    return _timer ? _timer->Duration() - (Logic::Timer::Timer::Now() - _timer->Since) : 0;
}

UIWidget* ProgressGauge::Widget() {
    if (!_widget) _widget = GetNode()->GetOrAdd<UIWidget>();
    return _widget.Get();
}

void ProgressGauge::OnDisable() {
    SetPlaying(false);
    EndRun();
    Component::OnDisable();
}

void ProgressGauge::SetPlaying(bool playing) {
    if (std::exchange(_isPlaying, playing) == playing) return;
    if (playing)
        OnPlay();
    else
        OnStop();
}

void ProgressGauge::SetRunning(bool running) {
    _routineRunning = running;
    if (running) OnRunStart();
}

void ProgressGauge::SetFadeAlpha(float alpha) {
    for (UIWidget* widget : _fadeInWidget)
        if (widget) widget->SetAlpha(alpha);
}

void ProgressGauge::EndRun() {
    // The exchange lets one call through per run. Ended comes last, with the state already reset,
    // because its listener may pool the gauge and switch its node off, which leads back here
    // through OnDisable.
    if (!std::exchange(_routineRunning, false)) return;
    _target = nullptr;
    _hasTarget = false;
    PositionOffset = DefaultOffset;
    OnRunEnd();
    _routine.Stop();
    Ended(this);
}

Routine ProgressGauge::CoGaugeRoutine() {
    SetRunning(true);
    InitGauge();
    Reposition();
    SetFadeAlpha(0);
    if (!IsTimerAlive()) {
        co_await NextFrame();
    } else {
        while (_timer && Logic::Timer::Timer::Now() < _timer->Since) {
            co_await NextFrame();
            // A timer stopped before its start gets neither OnPlay nor an ending.
            if (_timer && _timer->IsStop) {
                EndRun();
                co_return;
            }
        }
        co_await NextFrame();
    }
    if (!_routineRunning) co_return;

    SetPlaying(true);
    float fadeClock = 0;
    // A timer that stops during a frame is still drawn once more; one taken away is not.
    if (IsTimerAlive()) {
        while (_timer) {
            fadeClock += Time::Delta();
            SetFadeAlpha(std::clamp(2 * fadeClock, 0.0f, 1.0f));
            const float duration = _timer->Duration();
            // A timer of 8 seconds begun 2 seconds ago draws 0.25; a zero duration draws 0 instead
            // of dividing by it.
            DrawGauge(duration > 0 ? (Logic::Timer::Timer::Now() - _timer->Since) / duration : 0);
            Reposition();
            if (!_routineRunning) co_return;
            if (!IsTimerAlive()) break;
            co_await NextFrame();
        }
    }

    SetPlaying(false);
    float endingClock = 0;
    while (true) {
        // EndedGauge sees 0 first, then the seconds since the ending began.
        const bool done = EndedGauge(endingClock);
        Reposition();
        if (done || !_routineRunning) break;
        co_await NextFrame();
        endingClock += Time::Delta();
    }
    EndRun();
}

} // namespace Tarvish
