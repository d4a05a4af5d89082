#include "prologue/raptor/PrologueAIRaptor.h"

#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "actors/model/BoneLookAtTarget.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/maths/Maths.h"
#include "core/values/Gauge.h"
#include "engine/animation/AnimationState.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "prologue/PrologueManager.h"
#include "prologue/guide/PrologueGuideSystem.h"
#include "prologue/scenery/TrainTrexController.h"
#include "prologue/script/Glide.h"
#include "render/particles/ParticleManager.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(PrologueAIRaptor, _standMotion, _walkMotion, _walkSpeed, _moveWalkRatio, _runMotion, _runSpeed,
                 _moveRunRatio, _limpMotion, _limpSpeed, _moveLimpRatio, _attackCoolTime, _engageDistance, _hitRatio,
                 _criticalRatio, _damageMin, _damageMax, _damageCritical, _leapMotion, _flinchMotion, _blowMotion,
                 _threatMotion, _minArea, _maxArea, _deadDestPos, _deadDestPosOriginOffset, _roamingRadiusFromPlayer,
                 _maxLeapDist, _playTrexCutSceneDelay, _deadYaw, _blowDistance, _blowTime);

namespace {

using Shared::Battle::DamageEffects;
using Shared::Battle::DamageResult;

constexpr float CrossFadeTime = 0.1f;
constexpr float ThreatSeconds = 1.5f;
constexpr float NormalPause = 0.3f;
/// From the start of a leap to its bite.
constexpr float LeapBiteDelay = 0.6f;
/// A roaming goal nearer than this is reached.
constexpr float ReachedDistance = 50;
constexpr auto LeapEffect = "Particle/FX_SkillActivated_Common_01.prefab";
constexpr float FullLife = 100;

Vector3 Ground(Vector3 v) {
    return {v.x, 0, v.z};
}

} // namespace

void PrologueAIRaptor::DefineStates() {
    const auto stand = [this] {
        if (AnimalBehavior* animal = TargetAnimal()) animal->CrossFade(_standMotion, CrossFadeTime, true);
    };
    AddState(State::WaitForBattleBegin, {.Entered = stand, .Doing = [this] { return WaitForBattleBegin(); }});
    AddState(State::WaitForPreparePlayer, {.Doing = [this] { return WaitForPreparePlayer(); }});
    AddState(State::Normal, {.Entered = stand, .Doing = [this] { return Normal(); }});
    AddState(State::Chase, {.Doing = [this] { return Chase(); }});
    AddState(State::Flinch, {.Entered =
                                 [this] {
                                     if (AnimalBehavior* animal = TargetAnimal()) animal->Play(_flinchMotion);
                                     _flinchEndTime = Time::Now() + ClipLength();
                                 },
                             .Doing = [this] { return Flinch(); }});
    AddState(State::Blow, {.Entered = [this] { EnterBlow(); }, .Doing = [this] { return Blow(); }});
    AddState(State::Leap, {.Entered = [this] { _attackCooldownEnd = Time::Now() + _attackCoolTime; },
                           .Doing = [this] { return Leap(); }});
    AddState(State::Roaming, {.Doing = [this] { return Roaming(); }});
    AddState(State::Dead, {.Entered = [this] { EnterDead(); },
                           .Doing = [this] { return Dead(); },
                           .Exited = [this] { UnPinUpRootBone(); }});
}

AnimalBehavior* PrologueAIRaptor::TargetAnimal() {
    if (!_targetAnimal) {
        _targetAnimal = GetNode()->Get<AnimalBehavior>();
        if (_targetAnimal) _targetAnimal->SetSurvivalGauge(Gauge::Constant(FullLife, 0, FullLife), std::nullopt);
    }
    return _targetAnimal.Get();
}

Routine PrologueAIRaptor::OnAIStart() {
    if (AnimalBehavior* animal = TargetAnimal()) {
        if (AnimalManager::HasInstance()) AnimalManager::Instance()->ForceAddAnimal(FakeEntityId, *animal);
        animal->EntityId = FakeEntityId;
    }
    TransitionTo(State::WaitForBattleBegin);
    if (auto* look = GetNode()->Get<BoneLookAtTarget>()) look->AutoChangeTarget = false;
    if (AnimalBehavior* animal = TargetAnimal()) animal->Play(_standMotion, true);
    _deadDestPos += _deadDestPosOriginOffset;
    PinUpRootBone();
    co_return;
}

Routine PrologueAIRaptor::OnBeforeDoingState() {
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    _victim = player ? player->GetNode() : nullptr;
    if (!_victim) {
        co_await Seconds(1);
        co_return;
    }
    if (auto* look = GetNode()->Get<BoneLookAtTarget>()) look->SetLookTarget(_victim.Get());
}

void PrologueAIRaptor::SetAiActivated() {
    TransitionTo(State::WaitForPreparePlayer);
}

void PrologueAIRaptor::EventFlinch() {
    TransitionTo(State::Flinch);
}

void PrologueAIRaptor::EventBlow() {
    TransitionTo(State::Blow);
}

void PrologueAIRaptor::EventDead() {
    TransitionTo(State::Dead);
    _isDeadPhase = true;
}

void PrologueAIRaptor::OnTakeDamage(const Messages::Damage& damage, bool isDead) {
    if (damage.Value < 1 || _isDeadPhase) return;
    if (isDead) {
        EventDead();
        if (PlayerBehavior* player = PlayerBehavior::LocalPlayer()) player->OnKilledAnimal(TargetAnimal());
    } else if (HasFlag(damage.Effects, DamageEffects::Blow)) {
        EventBlow();
    } else if (HasFlag(damage.Effects, DamageEffects::KnockBack)) {
        EventFlinch();
    }
}

int PrologueAIRaptor::CalcDamage(bool isCriticalHit) const {
    return isCriticalHit ? _damageCritical : Random::Range(_damageMin, _damageMax);
}

Vector3 PrologueAIRaptor::ClampPos(Vector3 destination) const {
    return {std::clamp(destination.x, _minArea.x, _maxArea.x), destination.y,
            std::clamp(destination.z, _minArea.z, _maxArea.z)};
}

Vector3 PrologueAIRaptor::LeapGoal(Vector3 from, Vector3 player) const {
    const Vector3 toward = player - from;
    const float length = glm::length(toward);
    return length <= _maxLeapDist || length <= 0 ? player : from + toward / length * _maxLeapDist;
}

const PrologueAIRaptor::MoveInfo* PrologueAIRaptor::SelectMove(const std::vector<MoveInfo>& candidates, float draw) {
    float total = 0;
    for (const MoveInfo& move : candidates) total += move.Weight;
    float left = total * draw;
    for (const MoveInfo& move : candidates) {
        left -= move.Weight;
        if (left <= 0) return &move;
    }
    return nullptr;
}

PrologueAIRaptor::Outcome PrologueAIRaptor::RollAttack(int attacksBefore, float groundDistance, float hitDraw,
                                                       float criticalDraw, int ordinaryDamage) const {
    // The first leap teaches the dodge, and always misses.
    if (attacksBefore == 0) return {DamageResult::Dodged, 0, DamageEffects::None};
    if (groundDistance >= AttackReach || hitDraw >= _hitRatio) return {DamageResult::Missed, 0, DamageEffects::None};
    if (criticalDraw < _criticalRatio)
        return {DamageResult::Hit, _damageCritical, DamageEffects::Critical | DamageEffects::Blow};
    return {DamageResult::Hit, ordinaryDamage, DamageEffects::Blow};
}

void PrologueAIRaptor::CheckAndMakeDamageToPlayer() {
    const float distance = glm::length(Ground(VictimPosition() - GetNode()->Position()));
    const float hitDraw = Random::Range(0.f, 0.9999f);
    const float criticalDraw = Random::Range(0.f, 0.9999f);
    const Outcome outcome = RollAttack(_attackCount, distance, hitDraw, criticalDraw, CalcDamage(false));
    ++_attackCount;
    using namespace Shared::Battle;
    Connections::Frontend().PushPacket(Messages::Damaged{.VictimId = GameManager::PlayerId,
                                                         .AttackerId = FakeEntityId,
                                                         .Damage = {.Result = outcome.Result,
                                                                    .Value = outcome.Value,
                                                                    .Part = BodyPart::Body,
                                                                    .Direction = DamageDirection::Front,
                                                                    .AttackType = AttackType::SmallTear,
                                                                    .Effects = outcome.Effects},
                                                         .EventAt = 0});
}

Vector3 PrologueAIRaptor::VictimPosition() const {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    return player ? player->GetNode()->Position() : GetNode()->Position();
}

void PrologueAIRaptor::TurnTowards(Vector3 point) {
    if (AnimalBehavior* animal = TargetAnimal())
        animal->TurnToYaw(Maths::CalcYawWithTarget(point, GetNode()->Position()), false);
}

void PrologueAIRaptor::PinUpRootBone() {
    if (AnimalBehavior* animal = TargetAnimal()) animal->SetActivateRootMotion(true);
}

void PrologueAIRaptor::UnPinUpRootBone() {
    AnimalBehavior* animal = TargetAnimal();
    if (!animal) return;
    animal->SetActivateRootMotion(false);
    if (Node* mesh = animal->MeshObjectTransform()) mesh->SetLocalPosition({});
}

float PrologueAIRaptor::ClipLength() const {
    const AnimalBehavior* animal = _targetAnimal.Get();
    const AnimationState* state = animal ? const_cast<AnimalBehavior*>(animal)->GetCurAnimState() : nullptr;
    return state ? state->Length() : 0;
}

Routine PrologueAIRaptor::WaitForBattleBegin() {
    co_await NextFrame();
}

Routine PrologueAIRaptor::WaitForPreparePlayer() {
    if (AnimalBehavior* animal = TargetAnimal()) animal->CrossFade(_threatMotion, -1, true);
    co_await Seconds(ThreatSeconds);
    TransitionTo(State::Normal);
}

Routine PrologueAIRaptor::Normal() {
    if (_victim) {
        const float distance = glm::length(_victim->Position() - GetNode()->Position());
        if (distance > _engageDistance)
            TransitionTo(State::Chase);
        else
            TransitionTo(Time::Now() > _attackCooldownEnd ? State::Leap : State::Roaming);
    }
    co_await Seconds(NormalPause);
}

Routine PrologueAIRaptor::Chase() {
    if (AnimalBehavior* animal = TargetAnimal()) animal->CrossFade(_walkMotion, CrossFadeTime, true);
    while (_victim && !IsInterrupted) {
        const Vector3 toward = Ground(_victim->Position() - GetNode()->Position());
        if (glm::length(toward) <= _engageDistance) {
            TransitionTo(Time::Now() > _attackCooldownEnd ? State::Leap : State::Roaming);
            co_return;
        }
        TurnTowards(_victim->Position());
        Vector3 next = GetNode()->Position() + glm::normalize(toward) * _walkSpeed * Time::Delta();
        next = ClampPos(next);
        next.y = 0;
        GetNode()->SetPosition(next);
        co_await NextFrame();
    }
}

Routine PrologueAIRaptor::Leap() {
    const Vector3 goal = LeapGoal(GetNode()->Position(), VictimPosition());
    TurnTowards(goal);
    UnPinUpRootBone();
    if (AnimalBehavior* animal = TargetAnimal()) animal->Play(_threatMotion);
    ParticleManager::Emit(LeapEffect, GetNode()->Position());
    co_await Seconds(ClipLength());
    if (IsInterrupted) co_return;
    if (!std::exchange(_threatedFlagForGuide, true))
        PrologueGuideSystem::Instance()->SetNextGuide(PrologueGuideSystem::PrologueGuideState::LearnDodge);
    co_await Seconds(0.01);

    PinUpRootBone();
    if (AnimalBehavior* animal = TargetAnimal()) animal->Play(_leapMotion);
    const float leapSeconds = ClipLength();
    const double start = Time::Now();
    const double biteAt = start + LeapBiteDelay;
    _slide = StartRoutine(Glide::To(GetNode(), goal, leapSeconds, Glide::Ease::InOut));
    bool attacked = false;
    while (true) {
        if (Time::Now() - start >= leapSeconds) {
            TransitionTo(State::Normal);
            co_return;
        }
        if (IsInterrupted) {
            _slide.Stop();
            co_return;
        }
        if (Time::Now() >= biteAt && !std::exchange(attacked, true)) CheckAndMakeDamageToPlayer();
        co_await NextFrame();
    }
}

Routine PrologueAIRaptor::Roaming() {
    const float radius = _roamingRadiusFromPlayer;
    const Vector3 goal =
        ClampPos(VictimPosition() + Vector3(Random::Range(-radius, radius), 0, Random::Range(-radius, radius)));
    if (_randomMoveCandidates.empty()) {
        _randomMoveCandidates = {{_moveRunRatio, _runMotion, _runSpeed},
                                 {_moveWalkRatio, _walkMotion, _walkSpeed},
                                 {_moveLimpRatio, _limpMotion, _limpSpeed}};
    }
    const MoveInfo* move = SelectMove(_randomMoveCandidates, Random::Value());
    if (!move) co_return;
    const MoveInfo gait = *move;
    if (AnimalBehavior* animal = TargetAnimal()) animal->CrossFade(gait.Motion, CrossFadeTime, true);
    while (_victim && !IsInterrupted) {
        const Vector3 toward = Ground(goal - GetNode()->Position());
        if (glm::length(toward) <= ReachedDistance) {
            TransitionTo(State::Normal);
            co_return;
        }
        TurnTowards(goal);
        GetNode()->SetPosition(GetNode()->Position() + glm::normalize(toward) * gait.MoveSpeed * Time::Delta());
        co_await NextFrame();
    }
}

Routine PrologueAIRaptor::Flinch() {
    while (Time::Now() < _flinchEndTime) co_await NextFrame();
    TransitionTo(State::Roaming);
}

void PrologueAIRaptor::EnterBlow() {
    AnimalBehavior* animal = TargetAnimal();
    if (animal) animal->Play(_blowMotion);
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    const float facingX = player ? Maths::ProjectDirection(*player->GetNode()).x : 0;
    const Vector3 push(facingX >= 0 ? 1.f : -1.f, 0, 0);
    if (animal) animal->TurnToYaw(Maths::CalcYaw(push) + 180, true);
    const Vector3 destination = ClampPos(GetNode()->Position() + push * _blowDistance);
    _slide.Stop();
    _slide = StartRoutine(Glide::To(GetNode(), destination, _blowTime, Glide::Ease::InOut));
    PinUpRootBone();
}

Routine PrologueAIRaptor::Blow() {
    co_await Seconds(ClipLength());
    TransitionTo(State::Normal);
}

void PrologueAIRaptor::EnterDead() {
    PinUpRootBone();
    AnimalBehavior* animal = TargetAnimal();
    if (animal) {
        animal->Play(_blowMotion);
        animal->TurnToYaw(_deadYaw, false);
    }
    _slide.Stop();
    _slide = StartRoutine(Glide::To(GetNode(), _deadDestPos, _playTrexCutSceneDelay, Glide::Ease::InOut));
    PrologueGuideSystem::Instance()->HideGuideMask();
    Ref<PrologueAIRaptor> self = this;
    PrologueManager::Instance()->DelayedCall(
        [self] {
            if (self) self->BeginFinalCutScene();
        },
        _playTrexCutSceneDelay);
}

Routine PrologueAIRaptor::Dead() {
    co_await Seconds(_playTrexCutSceneDelay);
}

void PrologueAIRaptor::BeginFinalCutScene() {
    if (TrainTrexController::HasInstance()) TrainTrexController::Instance()->PlayTrexCutScene();
    GetNode()->Destroy();
}

} // namespace Tarvish
