// The behaviour of one tamed pet's body, as every client shows it: it appears near its master, follows to its own
// place beside them, is brought back when it falls far behind or gets stuck, eats beside a basket, walks home when
// sent away, and lies still while dead. In battle the server's paths move it instead.
#pragma once

#include "actors/ai/StateBasedAI.h"
#include "core/values/Gauge.h"
#include "engine/reflect/Enum.h"

#include <optional>

namespace Tarvish {

class AnimalBehavior;
class CharacterBehavior;
class VehiclePet;

ENUM(PetState, Invalid = -1, SpawnInCage, RoamingInCage, IdleInCage, SpawnNearMaster, Normal, Chase, Idle, Riding,
     Return, EatOut, Battle, Dead, Count);
ENUM(PetHungryState, Good, NoBattle, NoRide);

class PetAI : public StateBasedAI<PetState> {
    COMPONENT(PetAI, StateBasedAI)

public:
    using State = PetState;
    using HungryState = PetHungryState;

    static constexpr float HungryPointForRide = 0;
    /// A chase that gains nothing for longer than this ends beside the master.
    static constexpr float PenetrateAvoidTime = 10;
    static constexpr float SpawnDistanceFromMaster = 1000;
    static constexpr double BattleEndSeconds = 3;
    static constexpr const char* FeedBasket = "Models/Prop/tool/basket_feed_01.prefab";

    AnimalBehavior* TargetAnimal = nullptr;
    bool InCage = false;
    int AnimalEntityType = 0;
    HungryState Hungry = HungryState::Good;

    void Init(int animalEntityType);
    void SetInCage(Vector3 minimum, Vector3 maximum);
    void SetMaster(Node* master, bool riding);
    void SetHungryGauge(std::optional<Gauge> gauge);
    void BeginRide();
    void EndRide();
    void BattleBegin();
    void BattleEnd();
    void EatOut();
    /// Sends it home: it walks off and is removed; a dead pet goes at once.
    void Return();
    void RemovePet();
    void Tamed() { TransitionTo(State::Normal); }
    bool IsLocalPlayersPet() const;

    VehiclePet* Vehicle() const { return _vehicle.Get(); }
    /// The feed basket while it eats.
    Node* MealProp() const { return _mealProp.Get(); }
    /// The point in front of the master that this pet's slot keeps to.
    Vector3 CalcChasePosition();
    bool NeedToChaseMaster();
    int PosIndex() const { return _myPosIndex; }
    /// The hunger state that a gauge's value gives.
    static HungryState HungryStateOf(float value, float maximum, float battleRatio);

private:
    State InvalidState() const override { return State::Invalid; }
    int StateEnumCount() const override { return static_cast<int>(State::Count); }
    bool IsAIEnded() override { return false; }
    bool IsTerminalState(State state) override { return state == State::Return || state == State::Dead; }
    void DefineStates() override;
    void OnAIAwake() override;
    Routine OnAIStart() override;
    void OnDestroy() override;

    /// Drops the head's look target, for good until something sets one again.
    void LookAhead();
    void Locate(Vector3 position, bool randomYaw);
    /// The first clip of the element, or empty.
    std::string ClipOf(std::string_view key) const;
    /// The clip and rate of the move set's motion for the speed; an empty name and 0 without one.
    std::pair<std::string, float> GetMoveClip(float speed) const;
    Routine CoPlayMotion(std::string motion, std::function<bool()> stop, float length, float fade, float rate);
    Vector3 RandomCagePoint() const;
    static Routine WaitForPlayerPlaced();

    Routine OnSpawnInCage();
    Routine OnIdleInCage();
    Routine OnRoamingInCage();
    Routine OnSpawnNearMaster();
    Routine OnNormal();
    Routine OnIdle();
    Routine OnChase();
    Routine OnRiding();
    Routine OnReturn();
    Routine OnEatOut();
    Routine OnBattle();
    Routine OnDead();
    Routine DeadSpawn();
    Routine UpdateHunger();

    void PlaceMealProp();
    void OnSurvivalUpdated(CharacterBehavior* character);
    void OnSurvivalInitialized(CharacterBehavior* character);
    void UpdateHungryState();

    Ref<VehiclePet> _vehicle;
    int _myPosIndex = 0;
    Vector3 _minArea{0}, _maxArea{0};
    Ref<Node> _mealProp;
    bool _isInitiallyLocated = false;
    bool _deadSpawned = false;
    RoutineHandle _hungerRoutine;
    std::optional<Gauge> _hungryGauge;
    double _latestMovementEndTime = 0;

    static inline int _globalPosIndex = 0;
};

} // namespace Tarvish
