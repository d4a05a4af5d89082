/*
 * Moves a pet's body through states whose routines pick the next state themselves. Normal is the
 * hub: it only decides between chasing and idling, and rides, meals, battles and revival lead back
 * to it. Init comes first, then SetInCage for a caged pet, then SetMaster, which reads InCage to
 * pick the first state. Server paths and survival gauges arrive through handlers that Init adds,
 * and push the pet into battle or death. Hunger is watched by a routine of its own beside the
 * states.
 */
#include "actors/pets/PetAI.h"

#include "actors/ai/GrazingPetAI.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalFrameworkResource.h"
#include "actors/model/BoneLookAtTarget.h"
#include "actors/movement/PathMovable.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/ArtifactUtil.h"
#include "actors/vehicles/VehiclePet.h"
#include "app/assets/Asset.h"
#include "app/assets/AssetBundleManager.h"
#include "core/maths/Maths.h"
#include "core/text/Strings.h"
#include "data/constants/Constants.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "net/Connections.h"
#include "net/messages/players/Movement.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/toolkit/TesselTools.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Tarvish {

DEFINE_COMPONENT(PetAI);

namespace {

constexpr float Fade = 0.1f;
constexpr float HalfSecond = 0.5f;
constexpr int SpawnTries = 30;
constexpr float ReturnDistance = 3000;
constexpr float ArrivedDistance = 100;
constexpr float EatSeconds = 10;
constexpr double HungerWait = 1;

float FlatDistance(Vector3 from, Vector3 to) {
    return glm::length(Maths::Make2D(to - from));
}

// Gives a zero vector when both points coincide, since dividing by a length of 0 would carry NaN
// into the pet's yaw and position.
Vector3 FlatDirection(Vector3 from, Vector3 to) {
    const Vector3 flat = Maths::Make2D(to - from);
    const float length = glm::length(flat);
    return length > 0 ? flat / length : Vector3(0);
}

/// How near its place a chasing pet has arrived: within the distance that starts a chase, so that it stands still
/// there.
float ArrivalReach(const VehiclePet& vehicle) {
    // A threshold of 150 gives a reach of 75, one of 400 is capped at 100. A pet that stops this
    // near its place is at most half the threshold beyond the follow distance, which
    // NeedToChaseMaster does not count as too far.
    return std::min(ArrivedDistance, vehicle.DistanceThreshould() / 2);
}

// Gives 0 while there are no constants; HungryStateOf then has no room for NoBattle, as a value of
// 0 is already NoRide.
float BattleRatio() {
    return Yaml::Constants::Instance() ? Yaml::Constants::Instance()->Pet.Battle.HungryRatioEnterBattle : 0;
}

} // namespace

// Takes the next number from a counter that all pet bodies share, which CalcChasePosition turns
// into a place around the master. Root motion starts off because the states move the body
// themselves; battle and death turn it on.
void PetAI::OnAIAwake() {
    _myPosIndex = _globalPosIndex++;
    TargetAnimal = GetNode()->Get<AnimalBehavior>();
    if (TargetAnimal) TargetAnimal->SetActivateRootMotion(false);
}

void PetAI::Init(int animalEntityType) {
    _vehicle = GetNode()->Get<VehiclePet>();
    AnimalEntityType = animalEntityType;
    InCage = false;
    _minArea = _maxArea = Vector3(0);
    if (!TargetAnimal) return;
    TargetAnimal->SurvivalGaugeUpdated.Add(this, &PetAI::OnSurvivalUpdated);
    TargetAnimal->SurvivalGaugeInitialized.Add(this, &PetAI::OnSurvivalInitialized);
    TargetAnimal->GetPathMovable().MovementProcessed.Add(this, [this](const Messages::Movement& movement) {
        // BattleBegin writes _latestMovementEndTime itself, so it has to run before the path's end
        // is stored, or that end would be lost. An empty path leaves the value as it is.
        if (CurState() != State::Battle) BattleBegin();
        if (!movement.Path.empty()) _latestMovementEndTime = movement.Path.back().Time;
    });
}

void PetAI::OnDestroy() {
    // The basket is a node of its own and would outlast a pet removed during its meal.
    if (_mealProp) _mealProp->Destroy();
}

void PetAI::SetInCage(Vector3 minimum, Vector3 maximum) {
    _minArea = minimum;
    _maxArea = maximum;
    InCage = true;
}

void PetAI::SetMaster(Node* master, bool riding) {
    Master = master;
    TransitionTo(riding ? State::Riding : InCage ? State::SpawnInCage : State::SpawnNearMaster);
}

bool PetAI::IsLocalPlayersPet() const {
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    return local && Master.Get() == local->GetNode();
}

// Hunger

PetAI::HungryState PetAI::HungryStateOf(float value, float maximum, float battleRatio) {
    // With a maximum of 100 and a ratio of 0.3, a value of 0 gives NoRide, 30 gives NoBattle and
    // 31 gives Good. The ride limit is tested first because an empty gauge lies under both.
    if (value <= maximum * HungryPointForRide) return HungryState::NoRide;
    if (value <= maximum * battleRatio) return HungryState::NoBattle;
    return HungryState::Good;
}

void PetAI::UpdateHungryState() {
    if (_hungryGauge) Hungry = HungryStateOf(_hungryGauge->Get(), _hungryGauge->Max(), BattleRatio());
}

// Stops the old watching routine before starting a new one, so that two never run side by side.
// Without a gauge the hunger state stays as it was and the new routine has nothing to loop over.
void PetAI::SetHungryGauge(std::optional<Gauge> gauge) {
    _hungryGauge = std::move(gauge);
    UpdateHungryState();
    _hungerRoutine.Stop();
    _hungerRoutine = StartRoutine(UpdateHunger());
}

Routine PetAI::UpdateHunger() {
    while (_hungryGauge) {
        const float value = _hungryGauge->Get();
        // Sleeps until the gauge is due to be one lower: at 5.4 it asks when 4.4 is reached. The
        // wait is at least one fixed step, so a moment already past cannot make the loop spin.
        const double reaches = value > 0 ? _hungryGauge->When(value - 1) : 0;
        // A gauge that rests never reaches the next step; it is looked at again now and then, not every frame.
        const double wait = reaches > 0 ? reaches - Connections::Frontend().GetPredictedServerTime() : HungerWait;
        co_await Seconds(std::max(wait, Time::FixedDelta * 1.0));
        UpdateHungryState();
    }
}

// Requests from outside

void PetAI::BeginRide() {
    if (TargetAnimal) TargetAnimal->GetPathMovable().Clear();
    Locate(MasterPos(), false);
    TransitionTo(State::Riding);
}

void PetAI::EndRide() {
    TransitionTo(State::Normal);
}

// The time to the battle's end starts from the present move time, so a battle without any path
// still ends after BattleEndSeconds.
void PetAI::BattleBegin() {
    TransitionTo(State::Battle);
    if (TargetAnimal) _latestMovementEndTime = TargetAnimal->GetMoveServerTime();
}

void PetAI::BattleEnd() {
    TransitionTo(State::Normal);
    if (!TargetAnimal) return;
    TargetAnimal->ResetRootMotionOffset();
    TargetAnimal->GetPathMovable().Clear();
}

void PetAI::EatOut() {
    TransitionTo(State::EatOut);
}

void PetAI::Return() {
    if (InCage || CurState() == State::Return) return;
    if (CurState() == State::Dead) return RemovePet();
    TransitionTo(State::Return);
}

void PetAI::RemovePet() {
    // The vehicle sits on the node destroyed next, so its rider is let off first.
    if (CurState() == State::Riding && _vehicle) _vehicle->DetachDriver();
    GetNode()->Destroy();
}

// Common steps

void PetAI::Locate(Vector3 position, bool randomYaw) {
    // The height comes from ProcessWaterDepth and replaces the y that the caller passed. Placing
    // the body also sets the flag without which OnSurvivalUpdated ignores a death.
    if (!TargetAnimal) return;
    position.y = TargetAnimal->ProcessWaterDepth(position);
    TargetAnimal->SetCurrentPosition(position);
    if (randomYaw) TargetAnimal->TurnToYaw(static_cast<float>(Random::Range(0, 360)), true);
    _isInitiallyLocated = true;
}

std::string PetAI::ClipOf(std::string_view key) const {
    const AnimalFrameworkResource* resource = TargetAnimal ? TargetAnimal->FrameworkResource() : nullptr;
    return resource ? resource->FirstClipOf(key) : std::string();
}

// Starts from the first move set and lets the one that the vehicle names replace it, whatever its
// case; a name that matches none keeps the first. The rate fits the clip to the speed: a base
// speed of 200 at speed 300 gives 1.5. A base speed of 0 is refused, as it cannot be divided by.
std::pair<std::string, float> PetAI::GetMoveClip(float speed) const {
    const AnimalFrameworkResource* resource = TargetAnimal ? TargetAnimal->FrameworkResource() : nullptr;
    const auto* sets =
        resource ? dynamic_cast<const AnimationElemMoveSet*>(resource->GetAnimationElements("move_motion_sets"))
                 : nullptr;
    if (!sets || sets->elems.empty()) return {};
    const MoveSet* set = &sets->elems.front();
    if (_vehicle && !_vehicle->MoveSet().empty()) {
        for (const MoveSet& named : sets->elems) {
            if (Strings::ToLower(named.name) == Strings::ToLower(_vehicle->MoveSet())) set = &named;
        }
    }
    const MoveMotionInfo* motion = set->GetMoveMotion(speed);
    if (!motion || motion->base_move_speed <= 0) return {};
    return {motion->motion.Name(), speed / motion->base_move_speed};
}

// A length of 0 or more loops the clip and a negative one plays it once. The wait lasts for the
// longer of length and clip: with a 3-second clip, 10 waits 10 seconds and -1 waits 3. The stop
// test or an interrupt ends it early without telling the caller, so callers look at IsInterrupted
// before they ask for the next state.
Routine PetAI::CoPlayMotion(std::string motion, std::function<bool()> stop, float length, float fade, float rate) {
    const bool loop = length >= 0;
    TargetAnimal->CrossFade(motion, fade, loop, 0, rate);
    if (const AnimationState* state = TargetAnimal->GetCurAnimState()) length = std::max(length, state->Length());
    const double start = Time::Now();
    while (Time::Now() - start < length && !IsInterrupted && !(stop && stop())) co_await NextFrame();
}

Vector3 PetAI::RandomCagePoint() const {
    return {Random::Range(_minArea.x, _maxArea.x), 0, Random::Range(_minArea.z, _maxArea.z)};
}

// Fans the pets out to alternating sides of the master's facing, in steps of 20 degrees: slot 0 is
// straight ahead, slot 1 at 20, slot 2 at -20, slot 3 at 40, slot 4 at -40. The distance is the
// vehicle's follow distance, or 500 without a vehicle.
Vector3 PetAI::CalcChasePosition() {
    const int n = (_myPosIndex + 1) / 2;
    const float angle = (_myPosIndex % 2 == 1 ? 20.0f : -20.0f) * static_cast<float>(n);
    const float facing = Master ? Maths::CalcYaw(*Master) : 0;
    return MasterPos() + Maths::CalcDirectionFromYaw(facing + angle) * (_vehicle ? _vehicle->FollowDistance() : 500);
}

bool PetAI::NeedToChaseMaster() {
    // With a follow distance of 300 and a threshold of 150 a chase starts beyond 450, though it
    // may run on to 300. That gap keeps the pet from starting and stopping at each small step of
    // its master.
    return _vehicle && DistanceToMaster() > _vehicle->FollowDistance() + _vehicle->DistanceThreshould();
}

Routine PetAI::WaitForPlayerPlaced() {
    while (!TerrainBase::IsPlayerInitialized()) co_await Seconds(HalfSecond);
}

// States

void PetAI::DefineStates() {
    AddState(State::SpawnInCage, {.Doing = [this] { return OnSpawnInCage(); }});
    AddState(State::IdleInCage, {.Doing = [this] { return OnIdleInCage(); }});
    AddState(State::RoamingInCage, {.Doing = [this] { return OnRoamingInCage(); }});
    AddState(State::SpawnNearMaster, {.Doing = [this] { return OnSpawnNearMaster(); }});
    AddState(State::Normal, {.Entered = [this] { TargetAnimal->CrossFade(ClipOf("stand"), Fade, true); },
                             .Doing = [this] { return OnNormal(); }});
    AddState(State::Idle, {.Doing = [this] { return OnIdle(); }});
    AddState(State::Chase, {.Doing = [this] { return OnChase(); }});
    AddState(State::Riding, {.Entered = [this] { LookAhead(); }, .Doing = [this] { return OnRiding(); }});
    AddState(State::Return, {.Doing = [this] { return OnReturn(); }});
    AddState(State::EatOut, {.Entered = [this] { PlaceMealProp(); },
                             .Doing = [this] { return OnEatOut(); },
                             .Exited =
                                 [this] {
                                     // Done on leaving the state, so the basket goes whether the
                                     // meal ran its time or was cut short.
                                     if (_mealProp) _mealProp->Destroy();
                                     _mealProp = nullptr;
                                 }});
    AddState(State::Battle, {.Entered = [this] { TargetAnimal->SetActivateRootMotion(true); },
                             .Doing = [this] { return OnBattle(); },
                             .Exited = [this] { TargetAnimal->SetActivateRootMotion(false); }});
    AddState(State::Dead,
             {.Doing = [this] { return OnDead(); }, .Exited = [this] { TargetAnimal->SetActivateRootMotion(false); }});
}

Routine PetAI::OnAIStart() {
    // A pet keeps its eyes on its master rather than on whoever passes by.
    const Ref<BoneLookAtTarget> gaze(GetNode()->Get<BoneLookAtTarget>());
    if (gaze) gaze->AutoChangeTarget = false;
    co_await WaitForPlayerPlaced();
    // A ridden pet looks ahead; its saddle has let its master go from its eyes already.
    if (gaze && CurState() != State::Riding) gaze->SetLookTarget(Master.Get(), true);
    // The map marks the pets that are out as the pet manager shows and takes them away; those kept in a cage have
    // no one to tell it, and are marked here. Each marker goes with its body.
    if (InCage && TargetAnimal) MapIndicators::MarkPet(*TargetAnimal, false);
}

// However the ride began, and whatever set the head's target before it, a ridden pet keeps none: it looks ahead.
void PetAI::LookAhead() {
    if (auto* gaze = GetNode()->Get<BoneLookAtTarget>()) {
        gaze->SetLookTarget(nullptr);
        gaze->AutoChangeTarget = false;
    }
}

Routine PetAI::OnSpawnInCage() {
    co_await WaitForPlayerPlaced();
    Locate(RandomCagePoint(), true);
    TransitionTo(State::IdleInCage);
}

Routine PetAI::OnIdleInCage() {
    co_await CoPlayMotion(ClipOf("stand"), {}, static_cast<float>(Random::Range(1, 10)), Fade, 1);
    if (!IsInterrupted) TransitionTo(State::RoamingInCage);
}

Routine PetAI::OnRoamingInCage() {
    const float speed = _vehicle ? _vehicle->WalkSpeed() : 200;
    const auto [clip, rate] = GetMoveClip(speed);
    TargetAnimal->CrossFade(clip, Fade, true, 0, rate);
    // Chosen once for each walk. Two points inside the cage's rectangle have a straight line
    // between them that stays inside, so the steps are not tested against its sides.
    const Vector3 point = RandomCagePoint();
    while (Master && !IsInterrupted) {
        const Vector3 position = TargetAnimal->CurrentPosition();
        if (FlatDistance(position, point) <= ArrivedDistance) {
            TransitionTo(State::IdleInCage);
            co_return;
        }
        const Vector3 direction = FlatDirection(position, point);
        TargetAnimal->TurnToYaw(Maths::CalcYaw(direction), false);
        TargetAnimal->SetCurrentPosition(position + direction * speed * Time::Delta());
        co_await NextFrame();
    }
}

Routine PetAI::OnSpawnNearMaster() {
    co_await WaitForPlayerPlaced();
    while (!Master) co_await NextFrame();
    Vector3 point = GetRandomMasterSurroundingPos(SpawnDistanceFromMaster);
    // Tests up to 29 points and replaces each blocked one; if all are blocked, the thirtieth is
    // used untested rather than leaving the pet without a place. Without a terrain the first point
    // stands.
    for (int tries = 1; tries < SpawnTries && TerrainBase::HasInstance(); ++tries) {
        if (!TerrainBase::Instance()->IsCollidableMasked(Terrain::Util::ClientPositionToWorldPosition(point))) break;
        point = GetRandomMasterSurroundingPos(SpawnDistanceFromMaster);
    }
    Locate(point, true);
    TransitionTo(TargetAnimal->IsAlive() ? State::Normal : State::Dead);
}

Routine PetAI::OnNormal() {
    if (!Master) co_return;
    TransitionTo(NeedToChaseMaster() ? State::Chase : State::Idle);
    co_await Seconds(1);
}

Routine PetAI::OnIdle() {
    // A length of 0 waits for one round of the stand clip, after which Normal decides again. The
    // stop test asks for the chase itself, and the look at IsInterrupted afterwards is there so
    // that Normal is not asked for on top of it.
    co_await CoPlayMotion(
        ClipOf("stand"),
        [this] {
            if (!NeedToChaseMaster()) return false;
            TransitionTo(State::Chase);
            return true;
        },
        0, Fade, 1);
    if (!IsInterrupted) TransitionTo(State::Normal);
}

Routine PetAI::OnChase() {
    const float speed = _vehicle ? _vehicle->MoveSpeed() : 0;
    const auto [run, rate] = GetMoveClip(speed);
    const std::string stand = ClipOf("stand");
    bool moving = false;
    double lastProgress = Time::Now(), previous = Time::Now();
    while (Master && !IsInterrupted) {
        const double now = Time::Now();
        const float dt = static_cast<float>(now - previous);
        previous = now;
        const Vector3 position = TargetAnimal->CurrentPosition();
        const float distance = FlatDistance(position, MasterPos());
        const Vector3 place = CalcChasePosition();
        // Its place lies on the follow distance itself: a pet that comes to it from the side stays just outside that
        // distance, and would run on the spot there for good.
        if (distance <= _vehicle->FollowDistance() || FlatDistance(position, place) <= ArrivalReach(*_vehicle)) {
            TransitionTo(State::Normal);
            co_return;
        }
        if (distance > _vehicle->MaxFollowDistance()) {
            TransitionTo(State::SpawnNearMaster);
            co_return;
        }
        const Vector3 direction = FlatDirection(position, place);
        TargetAnimal->TurnToYaw(Maths::CalcYaw(direction), false);
        const Vector3 next = GrazingPetAI::ProcessCollisionWithSliding(position, direction * speed * dt);
        // Compares the step that the collision leaves with the one wanted: at speed 400 over 0.05
        // seconds it wants 20 units, and 2 left over make 0.1. The first two tests prevent a
        // division by zero, as dt is 0 in the first round.
        const bool blocked =
            dt > 0 && speed > 0 && glm::length(next - position) / dt / speed < GrazingPetAI::BlockedRatio;
        // A blocked step is not taken: the pet stands, and lastProgress keeps its old time until
        // the wait grows too long. One free step starts that time afresh.
        if (blocked) {
            if (moving) TargetAnimal->CrossFade(stand, Fade, true, 0, 1);
            moving = false;
            if (now - lastProgress > PenetrateAvoidTime) {
                TransitionTo(State::SpawnNearMaster);
                co_return;
            }
        } else {
            if (!moving) TargetAnimal->CrossFade(run, Fade, true, 0, rate);
            moving = true;
            lastProgress = now;
            Locate(next, false);
        }
        co_await NextFrame();
    }
}

// Picks the motion only and sets no position. The stop motion plays when moving turns to standing,
// and is cut short if the pet sets off again.
Routine PetAI::OnRiding() {
    const auto [run, rate] = GetMoveClip(_vehicle ? _vehicle->MoveSpeed() : 0);
    const std::string stand = ClipOf("stand");
    bool wasMoving = false;
    while (!IsInterrupted) {
        const bool moving = TargetAnimal->IsMoving.Value();
        if (_vehicle && !_vehicle->StopMotion().empty() && wasMoving && !moving) {
            co_await CoPlayMotion(
                _vehicle->StopMotion(), [this] { return TargetAnimal->IsMoving.Value(); }, -1, Fade, 1);
        } else if (moving) {
            TargetAnimal->CrossFade(run, -1, true, 0, rate);
        } else {
            TargetAnimal->CrossFade(stand, -1, true, 0, 1);
        }
        // Read again instead of copied from the value above, because the stop motion may have
        // taken seconds and the pet may be moving by now.
        wasMoving = TargetAnimal->IsMoving.Value();
        co_await NextFrame();
    }
}

Routine PetAI::OnReturn() {
    if (!Master) co_return RemovePet();
    if (!InCage) co_await Seconds(2);
    // The master may have gone during the wait, and the way home is measured from them.
    if (!Master) co_return RemovePet();
    const float speed = _vehicle ? _vehicle->MoveSpeed() : 0;
    const auto [clip, rate] = GetMoveClip(speed);
    TargetAnimal->CrossFade(clip, Fade, true, 0, rate);
    Vector3 direction = FlatDirection(MasterPos(), TargetAnimal->CurrentPosition());
    // With pet and master on one spot there is no direction away. A fixed one keeps home from
    // being the pet's own position, which would end the walk before its first step.
    if (direction == Vector3(0)) direction = {1, 0, 0};
    // Fixed once, so a master who walks on does not bend the way. With 100 units counted as
    // arrived, the pet walks about 2900, a little over 7 seconds at speed 400.
    const Vector3 home = TargetAnimal->CurrentPosition() + direction * ReturnDistance;
    while (true) {
        const Vector3 position = TargetAnimal->CurrentPosition();
        if (FlatDistance(position, home) <= ArrivedDistance || speed <= 0) co_return RemovePet();
        TargetAnimal->TurnToYaw(Maths::CalcYaw(direction), false);
        TargetAnimal->SetCurrentPosition(position + direction * speed * Time::Delta());
        co_await NextFrame();
    }
}

void PetAI::PlaceMealProp() {
    if (!AssetBundleManager::HasInstance()) return;
    AssetBundleManager::Instance()->RequestAsset<Prefab>(
        FeedBasket, {this, [this](std::shared_ptr<Prefab> prefab) {
                         // A basket that comes after the meal has ended would stand there for good.
                         if (!prefab || CurState() != State::EatOut || _mealProp) return;
                         if (AnimationPlayer* anim = GetNode()->GetInChildren<AnimationPlayer>()) anim->Sample();
                         Node* basket = prefab->Instantiate();
                         if (!basket) return;
                         const float eat = _vehicle ? _vehicle->EatDistance() : 250;
                         Vector3 at = TargetAnimal->CurrentPosition() +
                                      Maths::CalcDirectionFromYaw(TargetAnimal->CurrentYaw()) * eat;
                         at.y = 0;
                         basket->SetPosition(at);
                         _mealProp = basket;
                     }});
}

Routine PetAI::OnEatOut() {
    co_await CoPlayMotion(ClipOf("eat"), {}, EatSeconds, Fade, 1);
    if (!IsInterrupted) TransitionTo(State::Normal);
}

Routine PetAI::OnBattle() {
    while (!IsInterrupted) {
        // Counts from the end of the latest path: one that ends at 20 holds the battle until just
        // after 23. While a path still runs the difference is negative and the battle goes on.
        if (TargetAnimal->GetMoveServerTime() - _latestMovementEndTime > BattleEndSeconds) {
            BattleEnd();
            co_return;
        }
        co_await NextFrame();
    }
}

Routine PetAI::OnDead() {
    TargetAnimal->SetActivateRootMotion(true);
    const std::string dead = ClipOf("dead");
    while (true) {
        // Looked at every frame, so a motion that something else started gives way to the dead one
        // again.
        if (TargetAnimal->LastMotionName() != dead) TargetAnimal->CrossFade(dead, Fade, false, 0, 1);
        if (TargetAnimal->IsAlive()) {
            TransitionTo(State::Normal, true);
            co_return;
        }
        co_await NextFrame();
    }
}

// Lays down a pet that is already dead when its gauges first arrive. The yaw made from the entity
// id replaces the random one from Locate, so that the same body lies the same way each time: a
// hash of 725 gives 5 degrees.
Routine PetAI::DeadSpawn() {
    co_await WaitForPlayerPlaced();
    while (!Master) co_await NextFrame();
    Locate(MasterPos(), true);
    TargetAnimal->TurnToYaw(static_cast<float>(ArtifactUtil::StableHash(TargetAnimal->EntityId) % 360), true);
    TargetAnimal->SetActivateRootMotion(true);
    if (const std::string dead = ClipOf("dead"); !dead.empty()) TargetAnimal->PlayToLast(dead);
}

void PetAI::OnSurvivalUpdated(CharacterBehavior* character) {
    // A death that comes before the body has a place is left to OnSpawnNearMaster, which looks at
    // IsAlive once it has placed the pet.
    if (character->IsAlive() || !_isInitiallyLocated) return;
    const auto* master = Master ? Master->Get<PlayerBehavior>() : nullptr;
    if (master && master->IsLocalPlayer())
        Logic::PlayGuide::PlayGuideSystem::Instance()->NotifyEventOccured("pet", "dead");
    TransitionTo(State::Dead);
}

void PetAI::OnSurvivalInitialized(CharacterBehavior* character) {
    if (character->IsAlive()) return;
    TransitionTo(State::Dead);
    // The server raises this for every record of the pet: one placement of the body is enough.
    if (std::exchange(_deadSpawned, true)) return;
    StartRoutine(DeadSpawn());
}

} // namespace Tarvish
