/*
 * Drives coroutines through the frame: a started routine runs to its first wait, then stays in a
 * shared list until a pass of the wait's phase finds the wait over and resumes it. Its handles,
 * the list and the promises of its nested routines all refer to one state, whose current coroutine
 * moves inward on co_await and back to the caller when the nested one finishes. Stopping a routine
 * while its code executes only marks it; its coroutines are destroyed once that code has
 * suspended.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Guarded.h"
#include "engine/base/Time.h"

#include <vector>

namespace Tarvish {

struct RoutineState {
    Lifetime Life;
    Routine Root;
    /// The innermost of the nested routines.
    Routine::Coroutine Current;
    Wait::Phase Phase = Wait::Phase::Update;
    std::function<bool()> IsOver;
    int WaitingSinceFrame = 0;
    bool IsExecuting = false;
    bool HasEnded = false;

    bool IsRunning() const { return !HasEnded && Life.IsAlive(); }

    void End() {
        HasEnded = true;
        // Destroying the coroutine now would free the frame whose code is calling. Execute calls
        // End again once that code has suspended.
        if (IsExecuting) return;
        IsOver = {};
        Root = {};
    }

    /// Runs the code of the routine, which may stop it meanwhile.
    void Execute(const auto& step) {
        IsExecuting = true;
        const bool survived = Guarded(step);
        IsExecuting = false;
        if (!survived || !IsRunning()) End();
    }

    void Step() {
        Current.resume();
        if (HasEnded) Root.await_resume(); // Throws what the routine threw.
    }
};

namespace {

std::vector<std::shared_ptr<RoutineState>> running;

Wait UntilClockShows(double (*clock)(), double time) {
    return Wait(Wait::Phase::Update, [=] { return clock() >= time; });
}

} // namespace

// The old coroutine goes with the parameter, when this routine already holds the new one.
Routine& Routine::operator=(Routine other) noexcept {
    std::swap(_coroutine, other._coroutine);
    return *this;
}

Routine::~Routine() {
    if (_coroutine) _coroutine.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Coroutine caller) {
    RoutineState* state = caller.promise().State;
    // A stopped routine goes no deeper: the caller stays suspended, and Execute then destroys the
    // chain from its root.
    if (!state->IsRunning()) return std::noop_coroutine();
    _coroutine.promise().State = state;
    _coroutine.promise().Caller = caller;
    return state->Current = _coroutine;
}

void Routine::await_resume() const {
    if (_coroutine && _coroutine.promise().Failure) std::rethrow_exception(_coroutine.promise().Failure);
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Coroutine finished) noexcept {
    const promise_type& promise = finished.promise();
    // A failure is not lost here: the caller's await_resume throws it on, level by level, and Step
    // throws what reaches the root.
    if (promise.Caller && promise.State->IsRunning()) return promise.State->Current = promise.Caller;
    promise.State->HasEnded = true;
    return std::noop_coroutine();
}

Wait::Wait(Phase phase, std::function<bool()> isOver) : _phase(phase), _isOver(std::move(isOver)) {}

void Wait::await_suspend(Routine::Coroutine waiting) {
    RoutineState& state = *waiting.promise().State;
    state.Phase = _phase;
    state.IsOver = _isOver;
    state.WaitingSinceFrame = Time::FrameCount();
}

Wait NextFrame() {
    return Wait();
}

Wait Seconds(double seconds) {
    // The deadline is fixed now: Seconds(0.5) called at clock 2 is over in the first Update pass
    // that reads 2.5 or more.
    return UntilClockShows(Time::Now, Time::Now() + seconds);
}

Wait RealSeconds(double seconds) {
    return UntilClockShows(Time::Real, Time::Real() + seconds);
}

Wait FixedStep() {
    return Wait(Wait::Phase::FixedStep);
}

Wait EndOfFrame() {
    return Wait(Wait::Phase::EndOfFrame);
}

Routine Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

RoutineHandle::RoutineHandle(const Owner* owner, Routine routine) {
    if (!routine._coroutine) return;
    _state = std::make_shared<RoutineState>();
    _state->Life = owner->GetLifetime();
    _state->Current = routine._coroutine;
    // A plain pointer will do, as the state owns the root coroutine and so outlives its promise.
    _state->Current.promise().State = _state.get();
    _state->Root = std::move(routine);
}

void RoutineHandle::Begin() const {
    if (!IsRunning()) return;
    // The routine may stop or drop this very handle while it runs, so a copy keeps the state
    // alive.
    const auto state = _state;
    state->Execute([&] { state->Step(); });
    if (state->IsRunning()) running.push_back(state);
}

bool RoutineHandle::IsRunning() const {
    return _state && _state->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto state = std::exchange(_state, nullptr)) state->End();
}

Routine RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle Routines::Start(const Owner* owner, Routine routine) {
    RoutineHandle handle(owner, std::move(routine));
    handle.Begin();
    return handle;
}

void Routines::Resume(Wait::Phase phase) {
    const std::size_t count = running.size(); // Those started meanwhile wait for the next pass.
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, since a routine started during the pass can make the list reallocate.
        const auto state = running[i];
        // The death of an owner is noticed here, whatever phase the routine waits for.
        if (!state->IsRunning()) state->End();
        if (state->HasEnded || state->Phase != phase) continue;
        // A wait begun in frame 10, before that frame's Update pass, is first looked at in frame
        // 11.
        if (phase == Wait::Phase::Update && state->WaitingSinceFrame == Time::FrameCount()) continue;
        state->Execute([&] {
            if (!state->IsOver || state->IsOver()) state->Step();
        });
    }
    std::erase_if(running, [](const auto& state) { return state->HasEnded; });
}

void Routines::StopAll() {
    for (const auto& state : std::exchange(running, {})) state->End();
}

} // namespace Tarvish
