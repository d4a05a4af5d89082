// The base of every behaviour that drives a creature as a state machine. A subclass names what each state does on
// entering, while it lasts and on leaving; one loop runs the current state's routine pass after pass.
//
// A transition changes the state at once, wherever it is asked for, and only raises `IsInterrupted`: a state's
// routine is never stopped from outside, so each one looks at the flag and ends itself.
#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <functional>
#include <glm/geometric.hpp>
#include <map>

namespace Tarvish {

template <class T>
class StateBasedAI : public Component {
public:
    struct StateElem {
        std::function<void()> Entered;
        std::function<Routine()> Doing;
        std::function<void()> Exited;
    };

    /// The object it follows or refers to; may be none.
    Ref<Node> Master;
    bool IsInterrupted = false;

    T CurState() const { return _curState; }
    T PrevState() const { return _prevState; }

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

    /// The master's position, or where it was last seen; zero when it never was.
    Vector3 MasterPos() {
        if (Master) _lastMasterPos = Master->Position();
        return _lastMasterPos;
    }
    float DistanceToMaster() { return glm::length(MasterPos() - GetNode()->Position()); }
    Vector3 GetRandomMasterSurroundingPos(float radius) {
        const float yaw = glm::radians(static_cast<float>(Random::Range(0, 360)));
        Vector3 position = MasterPos() + Vector3(std::sin(yaw), 0, std::cos(yaw)) * radius;
        position.y = 0;
        return position;
    }
    Vector3 CalcMasterNearestPos(float distance) {
        const Vector3 master = MasterPos();
        const Vector3 towards = GetNode()->Position() - master;
        const float length = glm::length(towards);
        Vector3 position = master + (length > 0 ? towards / length : Vector3(0)) * distance;
        position.y = 0;
        return position;
    }

protected:
    virtual T InvalidState() const { return static_cast<T>(-1); }
    virtual void DefineStates() = 0;
    virtual void OnAIAwake() {}
    virtual Routine OnAIStart() { co_return; }
    virtual Routine OnBeforeDoingState() { co_return; }
    virtual Routine OnAfterDoingState() { co_return; }
    virtual bool IsAIEnded() const { return false; }
    virtual bool IsTerminalState(T) const { return false; }

    void AddState(T state, StateElem elem) {
        if (!_states.emplace(state, std::move(elem)).second)
            throw std::logic_error("A state is defined twice");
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
        return found == _states.end() ? nullptr : &found->second;
    }

    Routine Loop() {
        co_await OnAIStart();
        while (!IsAIEnded()) {
            IsInterrupted = false;
            co_await OnBeforeDoingState();
            if (const StateElem* elem = Find(_curState); elem && elem->Doing) {
                co_await elem->Doing();
            } else if (elem) {
                while (!IsInterrupted) co_await NextFrame();
            }
            co_await OnAfterDoingState();
            co_await NextFrame();
        }
    }

    std::map<T, StateElem> _states;
    T _curState{};
    T _prevState{};
    Vector3 _lastMasterPos{0};
};

} // namespace Tarvish
