// A small widget that shows how far a timed action has come, hung over the object that acts. Its run waits for the
// timer's start, fades in, draws the ratio every frame and plays its own ending once the timer stops.
//
//     if (auto* gauge = Timer::Play<IconProgressGauge>(timer)) gauge->SetTarget(tree);
#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "logic/timers/Timer.h"
#include "ui/toolkit/widgets/Box2.h"

#include <optional>
#include <vector>

namespace Tarvish {

class UIWidget;

class ProgressGauge : public Component {
    COMPONENT(ProgressGauge, Component)

public:
    using TimerPtr = Logic::Timer::TimerPtr;
    static constexpr Vector3 DefaultOffset{0, 220, 0};

    /// Keeps its run if one is going on, and shows this timer from then on.
    void Play(TimerPtr timer);
    /// None follows the local player again.
    void SetTarget(Node* target);
    void SetTarget(Node* target, Vector3 offset);
    void SetOffset(Vector3 offset);
    virtual void Reposition();

    float RemainTime() const;
    bool IsTimerAlive() const { return _timer && !_timer->IsStop; }
    UIWidget* Widget();
    void SetFadeInWidget(std::vector<UIWidget*> widgets) { _fadeInWidget = std::move(widgets); }

    const TimerPtr& GetTimer() const { return _timer; }
    /// Clearing it sends a playing gauge into its ending.
    void SetTimer(TimerPtr timer) { _timer = std::move(timer); }
    Node* Target() const { return _target.Get(); }
    /// How far from the camera the ground under the gauge lies; none without a target or a camera.
    std::optional<float> Depth() const;
    /// Around what the gauge draws, in that node's space: its pictures and the printed words of its labels, not the
    /// empty frame they are laid out in. None while it draws nothing.
    std::optional<Box2> DrawnIn(const Node* space);
    bool IsPlaying() const { return _isPlaying; }
    bool IsRunning() const { return _routineRunning; }

    /// Raised once at the end of every run; one listener, which the group sets.
    Callback<void(ProgressGauge*)> Ended;
    Vector3 PositionOffset = DefaultOffset;
    bool IsPooledGauge = false;

protected:
    ProgressGauge() = default;

    virtual void InitGauge() = 0;
    virtual void DrawGauge(float ratio) = 0;
    /// True once the ending is over.
    virtual bool EndedGauge(float time) = 0;
    virtual void OnRunStart() {}
    virtual void OnRunEnd() {}
    virtual void OnPlay() {}
    virtual void OnStop() {}
    virtual void OnChangeTarget(Node* /*target*/) {}

    void OnDisable() override;

private:
    Routine CoGaugeRoutine();
    void SetPlaying(bool playing);
    void SetRunning(bool running);
    void SetFadeAlpha(float alpha);
    void EndRun();

    Ref<UIWidget> _widget;
    std::vector<UIWidget*> _fadeInWidget;
    bool _routineRunning = false;
    bool _hasTarget = false;
    bool _isPlaying = false;
    TimerPtr _timer;
    Ref<Node> _target;
    RoutineHandle _routine;
};

} // namespace Tarvish
