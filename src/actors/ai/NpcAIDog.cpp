/*
 * Runs the guide dog as a set of states, each with a routine that plays clips, moves the body and
 * picks the next state. Commands from the guide set a state from outside, while Normal is the hub
 * to which barking, reacting and leading return. Most decisions compare three distances: dog to
 * master, dog to point of interest, and master to point of interest. Master is looked up again
 * before each state, and the point of interest is kept as a tile and converted whenever it is
 * needed.
 */
#include "actors/ai/NpcAIDog.h"

#include "actors/ai/GridPathFinder.h"
#include "actors/ai/GuideCharacters.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/model/BoneLookAtTarget.h"
#include "actors/player/PlayerBehavior.h"
#include "app/assets/Asset.h"
#include "app/assets/AssetBundleManager.h"
#include "audio/SoundManager.h"
#include "core/maths/Maths.h"
#include "core/scene/QUtility.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "ui/screens/map/MapIconIndicator.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/toolkit/text/PresetColor.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TerrainMeta.h"
#include "world/terrain/Util.h"

#include <glm/geometric.hpp>

namespace Tarvish {

DEFINE_COMPONENT(NpcAIDog, _bikeLickMotion, _introPosFromPlayer, _introYaw, _introMotion, _introSitMotion,
                 _introSitDuringTime, _introSitEndMotion, _locationOffsetAfterCure, _standMotion, _runMotion,
                 _walkMotion, _barkMotion, _happyMotion, _reactDistance, _turnMotion, _idleMotion, _followDistanceMin,
                 _followDistanceMax, _walkToPOIDistance, _runSpeed, _walkSpeed, _appearDiatanceFromPlayer,
                 _distanceThreshould, _navigationGridAsset, _beaconName, _barkDurationMin, _barkDurationMax,
                 _barkAtNormalProbability, _chaseAtNormalProbability, _idleAtNormalProbability,
                 _standAtNormalProbability, _barkAfterChaseProbability, _barkAfterAggressProbability, _farewellSound,
                 _turnMotionAcivateAngle);

std::vector<NpcAIDog::StateCandidate> NpcAIDog::_randomStateCandidatesAtNormal;

namespace {

using IndicatorType = Logic::Map::IndicatorType;

constexpr int MarkerSize = 16;
constexpr int MarkerDepth = 30;
constexpr float FarewellDistance = 200;
constexpr float FarewellWander = 300;
constexpr float FarewellLead = 250;
// The two bark lengths are in seconds, unlike the distances above.
constexpr float FarewellBark = 1.5f;
constexpr float LastFarewellBark = 5;

} // namespace

// Defined here because the header only forward-declares GridPathFinder, and the unique_ptr needs
// the whole type to destroy it.
NpcAIDog::NpcAIDog() = default;
NpcAIDog::~NpcAIDog() = default;

// Looked up on first use and again for as long as nothing is found, so callers must be ready for
// null.
AnimalBehavior* NpcAIDog::TargetAnimal() {
    if (!_targetAnimal) _targetAnimal = GetNode()->Get<AnimalBehavior>();
    return _targetAnimal.Get();
}

// A state given only .Doing has no step on entering or leaving.
void NpcAIDog::DefineStates() {
    AddState(State::PrepareIntroToMMO,
             {[this] { PrepareIntroToMMOEntered(); }, [this] { return PrepareIntroToMMODoing(); },
              [this] { PrepareIntroToMMOExited(); }});
    AddState(State::IntroToMMO,
             {[this] { IntroToMMOEntered(); }, [this] { return IntroToMMODoing(); }, [this] { IntroToMMOExited(); }});
    AddState(State::AfterCure, {.Doing = [this] { return AfterCureDoing(); }});
    AddState(State::IntroduceDog, {.Doing = [this] { return IntroduceDogDoing(); }});
    AddState(State::Normal, {[this] { NormalEntered(); }, [this] { return NormalDoing(); }, nullptr});
    AddState(State::Chase, {.Doing = [this] { return ChaseDoing(); }});
    AddState(State::MoveToPOI, {.Doing = [this] { return MoveToPOIDoing(); }});
    AddState(State::Aggress, {.Doing = [this] { return AggressDoing(); }});
    AddState(State::Bark, {.Doing = [this] { return BarkDoing(); }});
    AddState(State::Happy, {.Doing = [this] { return HappyDoing(); }});
    AddState(State::Idle, {.Doing = [this] { return IdleDoing(); }});
    AddState(State::Farewell, {.Doing = [this] { return FarewellDoing(); }});
}

void NpcAIDog::OnAIAwake() {
    if (!_navigationGridAsset.empty() && AssetBundleManager::HasInstance()) {
        // The island's own grid, by its tile set, where there is one.
        const std::string own = Concat(_navigationGridAsset, "_", TerrainMeta::TileSet);
        // The general grid serves any tile set that has none of its own.
        const std::string path = AssetBundleManager::Instance()->Contains(own) ? own : _navigationGridAsset;
        AssetBundleManager::Instance()->RequestAsset<TextAsset>(
            path, {this, [this, path](const std::shared_ptr<TextAsset>& asset) {
                       if (asset)
                           LoadNavigationGrid(asset->Bytes);
                       else
                           Log::Error(Concat("The navigation grid is missing: ", path));
                   }});
    }
    if (AnimalBehavior* body = TargetAnimal()) body->SetActivateRootMotion(false);
    _beacon = QUtility::FindObjectByName(GetNode(), _beaconName);
    if (!_farewellSound.Path.empty()) SoundManager::PrepareEvent(_farewellSound.Path);
}

// The finder is replaced only after a successful read; bad bytes leave the one already held in
// place.
bool NpcAIDog::LoadNavigationGrid(std::string_view bytes) {
    std::string error;
    auto grid = NavigationGrid::Read(bytes, &error);
    if (!grid) {
        Log::Error(Concat("The guide dog's navigation grid cannot be read: ", error));
        return false;
    }
    _pathFinder = std::make_unique<GridPathFinder>(std::make_shared<const NavigationGrid>(std::move(*grid)));
    return true;
}

void NpcAIDog::OnDisable() {
    if (AnimalBehavior* body = TargetAnimal()) MapIndicators::Remove(body->EntityId, IndicatorType::GuideDog);
}

// The start, and before each state.

Routine NpcAIDog::OnAIStart() {
    AnimalBehavior* body = TargetAnimal();
    // The map marker is filed under this id, so it has to be set before AddToMapIndicator runs
    // below.
    if (body) body->EntityId = GuideCharacters::EntityId;
    // A command may already have begun the introduction, which places the dog itself; chasing or
    // moving it to the appearance point would break the scene.
    if (IsInIntroStates()) co_return;
    SetCurState(State::Chase);
    if (auto* look = GetNode()->Get<BoneLookAtTarget>()) look->AutoChangeTarget = false;
    while (!TerrainBase::IsPlayerInitialized()) co_await NextFrame();
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player || !body) co_return;
    _initialPos = GuideCharacters::AppearancePoint(player->CurrentPosition(), _appearDiatanceFromPlayer);
    body->SetCurrentPosition(_initialPos);
    AddToMapIndicator();
}

// Refreshes Master, on which the distance tests rest. Without a local player it waits a second
// before going on, rather than looking again at once.
Routine NpcAIDog::OnBeforeDoingState() {
    Master = GuideCharacters::LookAtLocalPlayer(*GetNode());
    if (!Master) co_await Seconds(1);
}

// The guide's commands.

void NpcAIDog::RestoreStandingKCutScene() {
    RepositionToIntro();
    SetCurState(State::AfterCure);
}

// The introduction is not cut short by this command.
void NpcAIDog::MoveCloseToPlayer() {
    if (!IsInIntroStates()) SetCurState(State::Chase);
}

// The tile is kept even during the introduction, so Normal can lead there afterwards. Otherwise
// the dog sets off at once if the master is nearer to the point than it is, and comes to the
// master if not.
void NpcAIDog::SetPOIPosTile(Vector2 tile) {
    AddToMapIndicator();
    _poiTilePos = tile;
    if (!IsInIntroStates()) SetCurState(IsMasterMoreCloseToPOI() ? State::MoveToPOI : State::Chase);
}

void NpcAIDog::SetPOIPos(Vector3 clientPosition) {
    SetPOIPosTile(Terrain::Util::ClientPositionToTilePosition(clientPosition));
}

// Unlike the other commands that take a tile, this one breaks into the introduction too. It reuses
// the point of interest, so FarewellDoing finds its last destination there.
void NpcAIDog::SetFarewellTile(Vector2 tile) {
    _poiTilePos = tile;
    SetCurState(State::Farewell);
}

// The offset is added along the world's axes and does not turn with the player: with the default
// (81, 0, 65), a head at (100, 170, 200) puts the dog at (181, 0, 265). The head's height is
// dropped.
void NpcAIDog::RepositionToIntro() {
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    AnimalBehavior* body = TargetAnimal();
    if (!player || !body) return;
    const Node* head = player->GetBodyPartTransform(CharacterBehavior::BodyPart::Head, true);
    Vector3 position = (head ? head->Position() : player->CurrentPosition()) + _introPosFromPlayer;
    position.y = 0;
    body->SetCurrentPosition(position);
    body->TurnToYaw(_introYaw, true);
}

// Relies on the order of the enum: a state inserted between PrepareIntroToMMO and IntroduceDog
// becomes an introduction state, and the commands that check this will hold back during it.
bool NpcAIDog::IsInIntroStates() const {
    return CurState() >= FirstIntroStates && CurState() <= LastIntroStates;
}

void NpcAIDog::AddToMapIndicator() {
    if (_isMapIndicatorAdded) return;
    AnimalBehavior* body = TargetAnimal();
    auto* marker = body ? MapIndicators::GetOrAdd<MapIconIndicator>(body->EntityId, IndicatorType::GuideDog) : nullptr;
    // The flag stays unset when no marker was made, so a later call tries again.
    if (!marker) return;
    marker->SetTarget(GetNode());
    marker->SetIcon("icon_map_animal", PresetColor::UISkyBlue, MarkerSize, MarkerDepth);
    _isMapIndicatorAdded = true;
}

// The point of interest.

Vector3 NpcAIDog::POIClientPosition() const {
    return Terrain::Util::TilePositionToClientPosition(_poiTilePos, false);
}

float NpcAIDog::DistanceToPOI() const {
    return glm::length(POIClientPosition() - GetNode()->Position());
}

float NpcAIDog::DistanceMasterToPOI() {
    return glm::length(POIClientPosition() - MasterPos());
}

// False without a master and also when both are equally far, so callers then treat the dog as the
// one ahead.
bool NpcAIDog::IsMasterMoreCloseToPOI() {
    return Master && DistanceMasterToPOI() < DistanceToPOI();
}

// The two limits keep the dog from flickering between gaits. At the default 500 a running dog
// slows down once the master is more than 600 away, and a walking one runs again at 400 or less.
// It walks only while it is nearer to the point than the master is.
bool NpcAIDog::CheckWalk(bool lastWasWalk) {
    const float lag = _walkToPOIDistance + (lastWasWalk ? -100.0f : 100.0f);
    return DistanceMasterToPOI() > DistanceToPOI() && DistanceToMaster() > lag;
}

// Transitions that the movement routines ask for each frame.

bool NpcAIDog::ChaseTransitions() {
    if (!NeedToEndChaseMaster()) return false;
    // A master who is already ahead of the dog is led on at once, without the chance of a bark.
    if (IsMasterMoreCloseToPOI())
        SetCurState(State::MoveToPOI);
    else
        SetCurState(Random::Value() < _barkAfterChaseProbability ? State::Bark : State::Normal);
    return true;
}

bool NpcAIDog::MoveToPOITransitions() {
    // Ending covers both arrival, under 100 from the point, and a master left too far behind;
    // Normal then decides what follows.
    if (NeedToEndMoveToPOI()) {
        SetCurState(State::Normal);
        return true;
    }
    if (NeedToChaseMaster()) {
        SetCurState(State::Aggress);
        return true;
    }
    return false;
}

bool NpcAIDog::AggressTransitions() {
    if (!NeedToUnAgressToMaster()) return false;
    SetCurState(Random::Value() < _barkAfterAggressProbability ? State::Bark : State::Normal);
    return true;
}

// The states.

void NpcAIDog::PrepareIntroToMMOEntered() {
    if (AnimalBehavior* body = TargetAnimal()) body->Play(_bikeLickMotion, true, 0, 1);
    RepositionToIntro();
}

// Names no next state: a command such as PlayIntroAnim has to move the dog on.
Routine NpcAIDog::PrepareIntroToMMODoing() {
    co_await NextFrame();
}

void NpcAIDog::IntroToMMOEntered() {
    ShowBeacon(false);
    // Placed again, since this state can be entered without the preparing one and the player may
    // have moved since.
    RepositionToIntro();
}

Routine NpcAIDog::IntroToMMODoing() {
    AnimalBehavior* body = TargetAnimal();
    if (!body) co_return;
    // Play returns the time to wait for, so the sitting clip follows when the first one is over.
    co_await Seconds(body->Play(_introMotion, false, 0, 1));
    body->PlayAndFitLocation(_introSitMotion, true, 0, 1);
    co_await Seconds(_introSitDuringTime);
    SetCurState(State::AfterCure);
}

Routine NpcAIDog::AfterCureDoing() {
    AnimalBehavior* body = TargetAnimal();
    if (!body) co_return;
    body->PlayAndFitLocation(_introSitEndMotion, false, 0, 1);
    const AnimationState* sitEnd = body->GetCurAnimState();
    // Stops waiting 0.15 seconds early so that the fade to standing overlaps the end of the clip:
    // a clip of 2 seconds is waited on for 1.85. The lower bound covers a missing or very short
    // clip.
    co_await Seconds(std::max(0.0f, (sitEnd ? sitEnd->Length() : 0) - 0.15f));
    CrossFadeAndFitLocation(_standMotion, 0.1f, true, 0, 1);
    co_await Seconds(2);
    // Fixed once, before the walk. Worked out inside the lambda, it would move ahead along with
    // the dog and never be reached.
    const Vector3 destination = body->CurrentPosition() + _locationOffsetAfterCure;
    co_await CoMoveTo([destination] { return destination; }, nullptr, _walkMotion, _walkSpeed, true, 0.2f);
    // The dog then stands here until it is interrupted, since this state chooses no successor.
    co_await CoTurnAndCrossFadeMotion(_standMotion, 0.2f, true, 0, 1);
    while (!IsInterrupted) co_await NextFrame();
}

// A state passed straight through: it shows the beacon and the marker and hands over to Normal,
// which ends the introduction and lets MoveCloseToPlayer and SetPOIPosTile change the state.
Routine NpcAIDog::IntroduceDogDoing() {
    SetCurState(State::Normal);
    ShowBeacon(true);
    AddToMapIndicator();
    co_return;
}

void NpcAIDog::NormalEntered() {
    if (AnimalBehavior* body = TargetAnimal()) body->CrossFade(_standMotion, 0.1f, true, 0, 1);
}

// The list is shared by all dogs and filled only while empty, so probabilities changed afterwards
// have no effect until ResetSharedChoices is called.
void NpcAIDog::BuildSharedChoices() {
    if (!_randomStateCandidatesAtNormal.empty()) return;
    _randomStateCandidatesAtNormal = {{{_barkAtNormalProbability}, State::Bark},
                                      {{_chaseAtNormalProbability}, State::Chase},
                                      {{_idleAtNormalProbability}, State::Idle},
                                      {{_standAtNormalProbability}, State::Normal}};
}

// Distance decides first and chance only after it. At the defaults a master more than 900 away is
// chased; one within 700 is led on if the point is more than 500 from the dog; in the remaining
// cases, such as a master 800 away, the weighted choice is drawn.
Routine NpcAIDog::NormalDoing() {
    AnimalBehavior* body = TargetAnimal();
    if (!Master || !body) co_return;
    if (NeedToChaseMaster()) {
        SetCurState(State::Chase);
    } else if (NeedToTransitionMoveToPOI()) {
        SetCurState(State::MoveToPOI);
    } else {
        BuildSharedChoices();
        const StateCandidate* pick = WeightedCandidate::Select(_randomStateCandidatesAtNormal);
        if (!pick) co_return;
        if (pick->NextState != State::Normal) {
            SetCurState(pick->NextState);
        } else {
            // Drawing Normal again keeps the state and only turns the dog to face its master.
            body->CrossFade(_standMotion, 0.1f, true, 0, 1);
            const float yaw = YawTowards(MasterPos());
            co_await TurnOrFitMotion(yaw, _standMotion, 0.1f, true);
            body->TurnToYaw(yaw, false);
        }
    }
    // Spaces out the passes, so a standing dog draws about once a second and not every frame.
    co_await Seconds(1);
}

// The target is a function because the master keeps moving. Arrival does not end the run;
// ChaseTransitions does, once the master is nearer than _followDistanceMin.
Routine NpcAIDog::ChaseDoing() {
    co_await CoMoveTo([this] { return MasterPos(); }, [this] { return ChaseTransitions(); }, _runMotion, _runSpeed,
                      false, 0.1f);
}

// The only state that uses the path finding movement, and the only one that switches between
// running and walking on its way.
Routine NpcAIDog::MoveToPOIDoing() {
    co_await CoMoveToWithPathFind([this] { return MoveToPOIDestPos(); }, [this] { return MoveToPOITransitions(); },
                                  [this](bool lastWasWalk) { return CheckWalk(lastWasWalk); }, _runMotion, _runSpeed,
                                  _walkMotion, _walkSpeed);
}

// Moves as Chase does, but ends in Bark or Normal and does not go directly to MoveToPOI.
Routine NpcAIDog::AggressDoing() {
    co_await CoMoveTo([this] { return MasterPos(); }, [this] { return AggressTransitions(); }, _runMotion, _runSpeed,
                      false, 0.1f);
}

Routine NpcAIDog::BarkDoing() {
    AnimalBehavior* body = TargetAnimal();
    if (!body) co_return;
    const float duration = Random::Range(_barkDurationMin, _barkDurationMax);
    co_await TurnOrFitMotion(YawTowards(MasterPos()), _barkMotion, 0.1f, true);
    // Counted from after the turn, so a long turn does not shorten the barking.
    const double end = Time::Now() + duration;
    while (true) {
        if (Time::Now() >= end) {
            SetCurState(State::Normal);
            co_return;
        }
        if (IsMasterMoreCloseToPOI()) {
            SetCurState(State::MoveToPOI);
            co_return;
        }
        // Returns without setting a state, so as not to override the one that caused the
        // interruption.
        if (IsInterrupted) co_return;
        body->TurnToYaw(YawTowards(MasterPos()), false);
        co_await NextFrame();
    }
}

// Leaves the state alone, unlike BarkDoing, so that FarewellDoing can use it as one step among
// others.
Routine NpcAIDog::BarkToPlayer(float duration) {
    AnimalBehavior* body = TargetAnimal();
    if (!body) co_return;
    co_await TurnOrFitMotion(YawTowards(MasterPos()), _barkMotion, 0.1f, true);
    const double end = Time::Now() + duration;
    while (Time::Now() < end) {
        body->TurnToYaw(YawTowards(MasterPos()), false);
        co_await NextFrame();
    }
}

// The clip's name is taken by value because the routine is suspended and resumed after the
// caller's expression has ended.
Routine NpcAIDog::ReactDoing(std::string motion) {
    AnimalBehavior* body = TargetAnimal();
    if (!body) co_return;
    // A dog farther off than this first runs closer, to a spot fixed at the start, so the master
    // sees the reaction.
    if (DistanceToMaster() > _reactDistance) {
        const Vector3 destination = CalcMasterNearestPos(_reactDistance);
        co_await CoMoveTo([destination] { return destination; }, nullptr, _runMotion, _runSpeed, true, 0.1f);
    }
    body->CrossFade(motion, 0.1f, false, 0, 1);
    const AnimationState* playing = body->GetCurAnimState();
    // The clip does not loop; its length is how long the state lasts, or nothing if no clip is
    // playing.
    co_await Seconds(playing ? playing->Length() : 0);
    SetCurState(State::Normal);
}

// One long script that sets no further state: run near the master, bark and wander twice, bark and
// move towards the farewell tile twice, bark once more, then run to the tile and vanish. The
// beacon is hidden once the dog has come near.
Routine NpcAIDog::FarewellDoing() {
    AnimalBehavior* body = TargetAnimal();
    if (!body) co_return;
    const auto walkTo = [this](Vector3 destination) {
        return CoMoveTo([destination] { return destination; }, nullptr, _walkMotion, _walkSpeed, true, 0.1f);
    };
    // The meeting place lies on the dog's side of the master: with the master at (0, 0, 0) and the
    // dog at (600, 0, 0) it is (200, 0, 0). A dog exactly at the master's position has no
    // direction to normalize and gets that position itself.
    const Vector3 fromMaster = body->CurrentPosition() - MasterPos();
    const Vector3 goodbye =
        MasterPos() + (glm::length(fromMaster) > 0 ? glm::normalize(fromMaster) : Vector3()) * FarewellDistance;
    co_await CoMoveTo([goodbye] { return goodbye; }, nullptr, _runMotion, _runSpeed, true, 0.1f);
    ShowBeacon(false);
    PlayFarewellSound();
    for (int round = 0; round < 2; ++round) {
        co_await BarkToPlayer(FarewellBark);
        co_await walkTo(GetRandomMasterSurroundingPos(FarewellWander));
    }
    PlayFarewellSound();
    for (int round = 0; round < 2; ++round) {
        co_await BarkToPlayer(FarewellBark);
        // Measured again each round from where the dog now stands, so the second stretch of 250
        // adds to the first.
        const Vector3 toPOI = POIClientPosition() - body->CurrentPosition();
        co_await walkTo(body->CurrentPosition() +
                        (glm::length(toPOI) > 0 ? glm::normalize(toPOI) : Vector3()) * FarewellLead);
    }
    co_await BarkToPlayer(LastFarewellBark);
    co_await CoMoveTo([this] { return POIClientPosition(); }, nullptr, _runMotion, _runSpeed, true, 0.1f);
    // Has to stay last, as this component belongs to the node being destroyed.
    GetNode()->Destroy();
}

// Helpers.

float NpcAIDog::YawTowards(Vector3 target) {
    return Maths::CalcYawWithTarget(target, TargetAnimal()->CurrentPosition());
}

Routine NpcAIDog::TurnOrFitMotion(float yaw, std::string motion, float fadeTime, bool loop) {
    // At the default limit of 120, a dog at yaw 10 that must face 150 has 140 to turn and plays
    // the turning clip; for 100 it has 90 and only fades.
    if (Maths::DistanceAngDeg(yaw, TargetAnimal()->CurrentYaw()) > _turnMotionAcivateAngle)
        co_await CoTurnAndCrossFadeMotion(motion, fadeTime, loop, 0, 1);
    else
        CrossFadeAndFitLocation(motion, fadeTime, loop, 0, 1);
}

void NpcAIDog::PlayFarewellSound() {
    if (!_farewellSound.Path.empty())
        SoundManager::PlayEvent(_farewellSound.Path, SoundPosition::Chase(Ref<Node>(GetNode())));
}

// Does nothing when no object with the beacon's name was found on waking.
void NpcAIDog::ShowBeacon(bool show) {
    if (_beacon) _beacon->SetActive(show);
}

} // namespace Tarvish
