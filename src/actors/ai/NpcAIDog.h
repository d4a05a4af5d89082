// The guide dog: a dog that the play guide gives a new character. It plays a scripted introduction beside the
// player, then follows its master (the local player), runs ahead to the point of interest that the guide names,
// barks, jumps and idles, and at the end of the guide says goodbye and runs off.
//
// NpcAIDog.cpp holds its states and the guide's commands, NpcAIDogMovement.cpp its navigation and movement.
#pragma once

#include "actors/ai/StateBasedAI.h"
#include "audio/SoundTypes.h"
#include "core/maths/WeightedCandidate.h"
#include "engine/reflect/Enum.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {

class AnimalBehavior;
class GridPathFinder;
struct NavigationGrid;

ENUM(NpcAIDogState, Invalid = -1, PrepareIntroToMMO, IntroToMMO, AfterCure, IntroduceDog, Normal, Chase, MoveToPOI,
     Aggress, Bark, Happy, Idle, Farewell, Count);

class NpcAIDog : public StateBasedAI<NpcAIDogState> {
    COMPONENT(NpcAIDog, StateBasedAI)

public:
    using State = NpcAIDogState;
    static constexpr State FirstIntroStates = State::PrepareIntroToMMO;
    static constexpr State LastIntroStates = State::IntroduceDog;

    struct StateCandidate : WeightedCandidate {
        State NextState = State::Invalid;
    };

    NpcAIDog();
    ~NpcAIDog() override;

    AnimalBehavior* TargetAnimal();

    // The guide's commands.

    void PrepareIntroMMO() { SetCurState(State::PrepareIntroToMMO); }
    void PlayIntroAnim() { SetCurState(State::IntroToMMO); }
    void RestoreStandingKCutScene();
    void Dog_Introduce() { SetCurState(State::IntroduceDog); }
    void Dog_Happy() { SetCurState(State::Happy); }
    /// Unless it is still being introduced, the dog comes to its master.
    void MoveCloseToPlayer();
    /// In tiles, perhaps fractional: where the dog leads its master.
    void SetPOIPosTile(Vector2 tile);
    void SetPOIPos(Vector3 clientPosition);
    Vector2 GetPOIPosTile() const { return _poiTilePos; }
    /// The dog says goodbye and at last runs off to that tile.
    void SetFarewellTile(Vector2 tile);
    /// Beside the local player's head, as the introduction has it.
    void RepositionToIntro();
    bool IsInIntroStates() const;
    void AddToMapIndicator();
    bool IsMapIndicatorAdded() const { return _isMapIndicatorAdded; }
    Node* Beacon() const { return _beacon.Get(); }

    // The point of interest.

    Vector3 POIClientPosition() const;
    Vector3 MoveToPOIDestPos() const { return POIClientPosition(); }
    float DistanceToPOI() const;
    float DistanceMasterToPOI();
    bool IsMasterMoreCloseToPOI();

    // What decides the states.

    bool NeedToChaseMaster() { return DistanceToMaster() > _followDistanceMax + _distanceThreshould; }
    bool NeedToEndChaseMaster() { return DistanceToMaster() < _followDistanceMin; }
    bool NeedToTransitionMoveToPOI() { return DistanceToMaster() < _followDistanceMax && DistanceToPOI() > 500; }
    bool NeedToEndMoveToPOI() { return DistanceToMaster() >= _followDistanceMax || DistanceToPOI() < 100; }
    bool NeedToUnAgressToMaster() { return DistanceToMaster() < _followDistanceMin; }
    /// Whether it walks now, given whether its last move was a walk: it slows down for a master who lags behind.
    bool CheckWalk(bool lastWasWalk);

    /// Null until the grid has arrived.
    const GridPathFinder* PathFinder() const { return _pathFinder.get(); }
    /// Takes the grid of the island from its bytes; false, with the error logged, for bytes that are no grid.
    bool LoadNavigationGrid(std::string_view bytes);

    // Movement.

    Routine CoMoveTo(std::function<Vector3()> funcTargetPos, std::function<bool()> funcTransition,
                     std::string moveMotion, float moveSpeed, bool endAtReached, float fadeInTime);
    Routine CoMoveToWithPathFind(std::function<Vector3()> funcTargetPos, std::function<bool()> funcTransition,
                                 std::function<bool(bool)> funcCheckWalk, std::string runMotion, float runSpeed,
                                 std::string walkMotion, float walkSpeed);
    Routine CoTurnAndCrossFadeMotion(std::string afterTurnMotionName, float fadeTime, bool loop, float beginTime,
                                     float playbackRate);
    void FixUpRootBoneAndCrossFadeMotion(const std::string& motionName, float fadeTime, bool loop, float beginTime,
                                         float playbackRate);
    void CrossFadeAndFitLocation(const std::string& motionName, float fadeTime, bool loop, float beginTime,
                                 float playbackRate);
    Routine BarkToPlayer(float duration);
    /// The weighted choices of Normal, built once from the first dog's weights.
    static const std::vector<StateCandidate>& RandomStateCandidatesAtNormal() { return _randomStateCandidatesAtNormal; }

    /// Forgets the shared choices, so that a test builds them again.
    static void ResetSharedChoices() { _randomStateCandidatesAtNormal.clear(); }

private:
    State InvalidState() const override { return State::Invalid; }
    int StateEnumCount() const override { return static_cast<int>(State::Count); }
    bool IsAIEnded() override { return false; }
    bool IsTerminalState(State state) override { return state == State::Farewell; }
    void DefineStates() override;
    void OnAIAwake() override;
    Routine OnAIStart() override;
    Routine OnBeforeDoingState() override;
    void OnDisable() override;

    void PrepareIntroToMMOEntered();
    Routine PrepareIntroToMMODoing();
    void PrepareIntroToMMOExited() {}
    void IntroToMMOEntered();
    Routine IntroToMMODoing();
    void IntroToMMOExited() {}
    Routine AfterCureDoing();
    Routine IntroduceDogDoing();
    void NormalEntered();
    Routine NormalDoing();
    Routine ChaseDoing();
    Routine MoveToPOIDoing();
    Routine AggressDoing();
    Routine BarkDoing();
    Routine HappyDoing() { return ReactDoing(_happyMotion); }
    Routine IdleDoing() { return ReactDoing(_idleMotion); }
    Routine ReactDoing(std::string motion);
    Routine FarewellDoing();

    bool ChaseTransitions();
    bool MoveToPOITransitions();
    bool AggressTransitions();

    float YawTowards(Vector3 target);
    /// The turning clip first when the turn is wide, else a cross-fade that keeps the root bone in place.
    Routine TurnOrFitMotion(float yaw, std::string motion, float fadeTime, bool loop);
    /// The farewell sound, following the dog.
    void PlayFarewellSound();
    void ShowBeacon(bool show);
    void BuildSharedChoices();

    static std::vector<StateCandidate> _randomStateCandidatesAtNormal;

    std::unique_ptr<GridPathFinder> _pathFinder;
    bool _isMapIndicatorAdded = false;
    std::string _bikeLickMotion = "Dog_Bike_Lick";
    Vector3 _introPosFromPlayer{81, 0, 65};
    float _introYaw = 118;
    std::string _introMotion = "Dog_Bike_Begin";
    std::string _introSitMotion = "Wolf_Sit_Looping_A";
    float _introSitDuringTime = 7;
    std::string _introSitEndMotion = "Dog_Sit_End";
    Vector3 _locationOffsetAfterCure{-52, 0, 300};
    std::string _standMotion = "Dog_Stand";
    std::string _runMotion = "Dog_Run";
    std::string _walkMotion = "Dog_Walk";
    std::string _barkMotion = "Dog_Bark";
    std::string _happyMotion = "Dog_Jump";
    float _reactDistance = 500;
    std::string _turnMotion = "Dog_Turn";
    std::string _idleMotion = "Dog_Idle";
    float _followDistanceMin = 50;
    float _followDistanceMax = 700;
    float _walkToPOIDistance = 500;
    float _runSpeed = 500;
    float _walkSpeed = 200;
    float _appearDiatanceFromPlayer = 1000;
    float _distanceThreshould = 200;
    Vector2 _poiTilePos{0, 0};
    /// The content path of the island's navigation grid.
    std::string _navigationGridAsset;
    std::string _beaconName = "Beacon";
    float _barkDurationMin = 1;
    float _barkDurationMax = 3;
    float _barkAtNormalProbability = 0.1f;
    float _chaseAtNormalProbability = 0.3f;
    float _idleAtNormalProbability = 0.1f;
    float _standAtNormalProbability = 0.5f;
    float _barkAfterChaseProbability = 0.3f;
    float _barkAfterAggressProbability = 0.3f;
    SoundEventType _farewellSound;
    float _turnMotionAcivateAngle = 120;
    Vector3 _initialPos{0.0f};
    Ref<AnimalBehavior> _targetAnimal;
    Ref<Node> _beacon;
};

} // namespace Tarvish
