// The base of every behaviour that drives a creature or a character as a state machine.
//
// Each state has an action on entering, a routine for what it does and an action on leaving. A transition swaps the
// state at once and runs the leaving and entering actions where it is asked for; the loop runs the current state's
// routine to its end, pass after pass. Nothing stops a routine from outside: a transition raises IsInterrupted, and
// a routine that must react to it ends itself when it sees it.
#pragma once

#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <map>
#include <stdexcept>

namespace Tarvish {

/// What makes a component class known as a state machine.
class StateBasedAIBase : public Component {
    COMPONENT(StateBasedAIBase, Component)

public:
    /// The object that the behaviour keeps to, such as a pet's master; may be none.
    Ref<Node> Master;
    /// Raised by transitions, lowered at the top of each pass of the loop.
    bool IsInterrupted = false;

    /// The master's position, or where it was last seen; zero before it ever was.
    Vector3 MasterPos() {
        if (Master) _lastMasterPos = Master->Position();
        return _lastMasterPos;
    }
    float DistanceToMaster() { return glm::length(MasterPos() - GetNode()->Position()); }
    /// A random point on the circle of that radius about the master, on the ground.
    Vector3 GetRandomMasterSurroundingPos(float radius) {
        const float yaw = static_cast<float>(Random::Range(0, 360));
        Vector3 point = MasterPos() + AngleAxis(yaw, Axis::Up) * Axis::Forward * radius;
        point.y = 0;
        return point;
    }
    /// The point that far from the master toward this object, on the ground.
    Vector3 CalcMasterNearestPos(float distance) {
        const Vector3 master = MasterPos();
        const Vector3 toward = GetNode()->Position() - master;
        const float length = glm::length(toward);
        Vector3 point = master + (length > 0 ? toward / length : Vector3()) * distance;
        point.y = 0;
        return point;
    }

protected:
    StateBasedAIBase() = default;

private:
    Vector3 _lastMasterPos{0.0f};
};

template <class T>
class StateBasedAI : public StateBasedAIBase {
public:
    struct StateElem {
        std::function<void()> Entered;
        std::function<Routine()> Doing;
        std::function<void()> Exited;
    };

    T CurState() const { return _curState; }
    T PrevState() const { return _prevState; }
    void SetCurState(T state) { TransitionTo(state); }

    /// Unforced, it is ignored once the behaviour has ended, and leaves a terminal state as it is.
    void TransitionTo(T next, bool force = false) {
        if (!force && IsAIEnded()) return;
        IsInterrupted = force || !IsTerminalState(_curState);
        if (!force && IsTerminalState(_curState)) return;
        _prevState = _curState;
        _curState = next;
        if (_prevState != InvalidState()) {
            if (const StateElem* left = Find(_prevState); left && left->Exited) left->Exited();
        }
        if (_curState == InvalidState()) return;
        if (const StateElem* entered = Find(_curState); entered && entered->Entered) entered->Entered();
    }

protected:
    virtual T InvalidState() const = 0;
    /// How many real states there are.
    virtual int StateEnumCount() const = 0;
    /// Registers every state through AddState; once, when the component wakes.
    virtual void DefineStates() = 0;
    /// The subclass's part of waking, after the states are defined.
    virtual void OnAIAwake() {}
    /// Runs once before the first pass of the loop.
    virtual Routine OnAIStart() { co_return; }
    virtual Routine OnBeforeDoingState() { co_return; }
    virtual Routine OnAfterDoingState() { co_return; }
    /// True ends the loop for good, and turns unforced transitions away.
    virtual bool IsAIEnded() = 0;
    /// A state that only a forced transition may leave.
    virtual bool IsTerminalState(T state) = 0;

    void AddState(T state, StateElem elem) {
        if (!_states.emplace(state, std::move(elem)).second) throw std::logic_error("a state is defined twice");
    }

    void OnAwake() override {
        _curState = _prevState = InvalidState();
        DefineStates();
        OnAIAwake();
    }

    void OnStart() override { StartRoutine(Loop()); }

private:
    const StateElem* Find(T state) const {
        const auto found = _states.find(state);
        return found != _states.end() ? &found->second : nullptr;
    }

    Routine Loop() {
        co_await OnAIStart();
        while (!IsAIEnded()) {
            IsInterrupted = false;
            co_await OnBeforeDoingState();
            if (const StateElem* elem = Find(_curState)) {
                if (elem->Doing) {
                    co_await elem->Doing();
                } else {
                    while (!IsInterrupted) co_await NextFrame();
                }
            }
            co_await OnAfterDoingState();
            co_await NextFrame();
        }
    }

    std::map<T, StateElem> _states;
    T _curState{};
    T _prevState{};
};

} // namespace Tarvish
