// K on foot: he appears a little way from the player, stands and watches them, runs after them whenever they get
// too far, and once told to go runs back to where he appeared and is gone. He has no server identity.
#pragma once

#include "actors/ai/StateBasedAI.h"
#include "engine/reflect/Enum.h"

namespace Tarvish {

class AnimalBehavior;

ENUM(NpcAIKState, Invalid = -1, Normal, Chase, Run, Count);

class NpcAIK : public StateBasedAI<NpcAIKState> {
    COMPONENT(NpcAIK, StateBasedAI)

public:
    using State = NpcAIKState;

    /// K stops whatever he does and leaves.
    void EventRun() { SetCurState(State::Run); }
    AnimalBehavior* TargetAnimal();
    Vector3 InitialPos() const { return _initialPos; }

private:
    State InvalidState() const override { return State::Invalid; }
    int StateEnumCount() const override { return static_cast<int>(State::Count); }
    bool IsAIEnded() override { return false; }
    bool IsTerminalState(State) override { return false; }
    void DefineStates() override;
    Routine OnAIStart() override;
    Routine OnBeforeDoingState() override;

    Routine Standing();
    /// Runs straight at the goal until within the engage distance of it, which ends the run.
    Routine RunTowards(bool leaving);
    /// Flat: the player's height does not count.
    float FlatDistanceTo(Vector3 point);

    std::string _standMotion = "F_Barehand_Stand";
    std::string _moveMotion = "F_Barehand_Run";
    float _engageDistance = 450;
    float _moveSpeed = 500;
    float _appearDiatanceFromPlayer = 1000;
    Vector3 _initialPos{0.0f};
    Ref<Node> _victim;
    Ref<AnimalBehavior> _targetAnimal;
};

} // namespace Tarvish
