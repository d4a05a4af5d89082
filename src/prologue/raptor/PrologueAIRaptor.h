// The raptor that the player fights in the rear car. The prologue has no server, so this plays the server's part: it
// moves the raptor, leaps at the player, rolls each attack and reports it as the server's damage record; the player's
// blows come back to it and make it flinch, reel back or fall, and its fall brings the T-rex.
#pragma once

#include "actors/ai/StateBasedAI.h"
#include "core/shared/Battle.h"
#include "engine/reflect/Enum.h"

#include <string>
#include <vector>

namespace Tarvish {

class AnimalBehavior;
class BoneLookAtTarget;

namespace Messages {
struct Damage;
}

ENUM(PrologueRaptorState, Invalid = -1, WaitForBattleBegin, WaitForPreparePlayer, Normal, Chase, Flinch, Blow, Leap,
     Roaming, Dead, Count);

class PrologueAIRaptor : public StateBasedAI<PrologueRaptorState> {
    COMPONENT(PrologueAIRaptor, StateBasedAI)

public:
    using State = PrologueRaptorState;

    /// The raptor's entity id: every record about it names it, and the guide knows it by it.
    static constexpr auto FakeEntityId = "666";
    /// Ground distance from which a leap misses, whatever the roll.
    static constexpr float AttackReach = 300;

    /// One way of roaming, drawn by weight.
    struct MoveInfo {
        float Weight = 0;
        std::string Motion;
        float MoveSpeed = 0;
    };

    /// What an attack did to the player.
    struct Outcome {
        Shared::Battle::DamageResult Result{};
        int Value = 0;
        Shared::Battle::DamageEffects Effects{};
    };

    /// The player has picked the raptor as target: the fight begins.
    void SetAiActivated();
    /// The player's blow; `isDead` when it was the last.
    void OnTakeDamage(const Messages::Damage& damage, bool isDead);
    void EventFlinch();
    void EventBlow();
    void EventDead();
    AnimalBehavior* TargetAnimal();

    /// An attack's outcome, after so many, from two draws in [0, 1) and the ordinary damage drawn.
    Outcome RollAttack(int attacksBefore, float groundDistance, float hitDraw, float criticalDraw,
                       int ordinaryDamage) const;
    int CalcDamage(bool isCriticalHit) const;
    Vector3 ClampPos(Vector3 destination) const;
    /// Towards the player by at most the longest leap.
    Vector3 LeapGoal(Vector3 from, Vector3 player) const;
    /// The first whose weight brings the draw, scaled by the total, to 0 or below.
    static const MoveInfo* SelectMove(const std::vector<MoveInfo>& candidates, float draw);
    int AttackCount() const { return _attackCount; }

private:
    State InvalidState() const override { return State::Invalid; }
    int StateEnumCount() const override { return 9; }
    void DefineStates() override;
    Routine OnAIStart() override;
    Routine OnBeforeDoingState() override;
    bool IsAIEnded() override { return _isDeadPhase; }
    bool IsTerminalState(State state) override { return state == State::Dead; }

    Routine WaitForBattleBegin();
    Routine WaitForPreparePlayer();
    Routine Normal();
    Routine Chase();
    Routine Flinch();
    Routine Blow();
    Routine Leap();
    Routine Roaming();
    Routine Dead();
    void EnterBlow();
    void EnterDead();
    void CheckAndMakeDamageToPlayer();
    void TurnTowards(Vector3 point);
    void PinUpRootBone();
    void UnPinUpRootBone();
    void BeginFinalCutScene();
    float ClipLength() const;
    Vector3 VictimPosition() const;

    std::string _standMotion = "Raptor_Stand";
    std::string _walkMotion = "Raptor_Walk";
    float _walkSpeed = 120;
    float _moveWalkRatio = 0.33f;
    std::string _runMotion = "Raptor_Run";
    float _runSpeed = 360;
    float _moveRunRatio = 0.33f;
    std::string _limpMotion = "Raptor_Limp";
    float _limpSpeed = 120;
    float _moveLimpRatio = 0.33f;
    float _attackCoolTime = 4;
    float _engageDistance = 300;
    float _hitRatio = 0.5f;
    float _criticalRatio = 0.1f;
    int _damageMin = 1;
    int _damageMax = 20;
    int _damageCritical = 100;
    std::string _leapMotion = "Raptor_Attack_Jump";
    std::string _flinchMotion = "Raptor_Flinch";
    std::string _blowMotion = "Raptor_DamageBlow";
    std::string _threatMotion = "Raptor_Threat";
    Vector3 _minArea{0.0f};
    Vector3 _maxArea{0.0f};
    Vector3 _deadDestPos{0.0f};
    Vector3 _deadDestPosOriginOffset{0, 0, 3000};
    float _roamingRadiusFromPlayer = 500;
    float _maxLeapDist = 500;
    float _playTrexCutSceneDelay = 1;
    float _deadYaw = -90;
    float _blowDistance = 500;
    float _blowTime = 0.3f;

    /// Shared by every raptor once the first roams.
    static inline std::vector<MoveInfo> _randomMoveCandidates;

    double _attackCooldownEnd = 0;
    Ref<Node> _victim;
    Ref<AnimalBehavior> _targetAnimal;
    int _attackCount = 0;
    bool _isDeadPhase = false;
    double _flinchEndTime = 0;
    bool _threatedFlagForGuide = false;
    RoutineHandle _slide;
};

} // namespace Tarvish
