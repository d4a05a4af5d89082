// Timed sequences as coroutines. They take parameters by value and are never capturing lambdas.
//
//     Routine Sign::Blink(float seconds) {
//         Hide();
//         co_await Seconds(seconds);
//         co_await FadeIn();   // another Routine
//     }
#pragma once

#include "engine/base/Owner.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Tarvish {

struct RoutineState;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine finished) noexcept;
    };
    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        RoutineState* State = nullptr;
        Coroutine Caller;
        std::exception_ptr Failure;
    };

    /// A routine that does nothing.
    Routine() = default;
    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    bool await_ready() const { return !_coroutine; }
    std::coroutine_handle<> await_suspend(Coroutine caller);
    void await_resume() const;

private:
    friend class RoutineHandle;
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// What a routine waits for. Every wait lasts at least until the next pass of its phase.
class Wait : public std::suspend_always {
public:
    enum class Phase { Update, FixedStep, EndOfFrame };

    explicit Wait(Phase phase = Phase::Update, std::function<bool()> isOver = {});
    void await_suspend(Routine::Coroutine waiting);

private:
    Phase _phase;
    std::function<bool()> _isOver;
};

Wait NextFrame();
Wait Seconds(double seconds);
/// Whatever the time scale.
Wait RealSeconds(double seconds);
Wait FixedStep();
/// After rendering.
Wait EndOfFrame();
/// Does not wait at all if the condition holds already.
Routine Until(std::function<bool()> condition);

/// A started routine. Dropping the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    /// Ties the routine to an owner, with which it ends; it runs once Begin is called.
    RoutineHandle(const Owner* owner, Routine routine);
    void Begin() const;

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();
    /// `co_await handle` waits for its end.
    Routine operator co_await() const;

private:
    std::shared_ptr<RoutineState> _state;
};

namespace Routines {

/// Starts a routine for an owner that is not a component.
RoutineHandle Start(const Owner* owner, Routine routine);
/// Resumes those whose wait is over; the frame does this.
void Resume(Wait::Phase phase);
void StopAll();

} // namespace Routines
} // namespace Tarvish
