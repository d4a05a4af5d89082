/*
 * Runs K as a machine of three states: he stands and tests the player's distance, chases until
 * near, or runs back to his starting point and is destroyed there. OnAIStart sets that point, and
 * OnBeforeDoingState looks up _victim before each pass for Standing and RunTowards to use. A state
 * change raises IsInterrupted, which ends a run under way at its next frame.
 */
#include "actors/ai/NpcAIK.h"

#include "actors/ai/GuideCharacters.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/model/BoneLookAtTarget.h"
#include "actors/player/PlayerBehavior.h"
#include "core/maths/Maths.h"
#include "engine/base/Time.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/Util.h"

#include <glm/geometric.hpp>

namespace Tarvish {

DEFINE_COMPONENT(NpcAIK, _standMotion, _moveMotion, _engageDistance, _moveSpeed, _appearDiatanceFromPlayer);

namespace {

constexpr float StandTestSeconds = 0.3f;
constexpr float MotionFade = 0.1f;

} // namespace

AnimalBehavior* NpcAIK::TargetAnimal() {
    if (!_targetAnimal) _targetAnimal = GetNode()->Get<AnimalBehavior>();
    return _targetAnimal.Get();
}

// Standing is short and runs again pass after pass, so its motion is started on entering;
// RunTowards lasts for the whole run and starts its own.
void NpcAIK::DefineStates() {
    AddState(State::Normal, {[this] {
                                 if (AnimalBehavior* body = TargetAnimal())
                                     body->CrossFade(_standMotion, MotionFade, true, 0, 1);
                             },
                             [this] { return Standing(); }, nullptr});
    AddState(State::Chase, {.Doing = [this] { return RunTowards(false); }});
    AddState(State::Run, {.Doing = [this] { return RunTowards(true); }});
}

Routine NpcAIK::OnAIStart() {
    AnimalBehavior* body = TargetAnimal();
    if (body) body->EntityId = GuideCharacters::EntityId;
    // Entering Normal before the wait below has K already standing while the player loads.
    SetCurState(State::Normal);
    if (auto* look = GetNode()->Get<BoneLookAtTarget>()) look->AutoChangeTarget = false;
    while (!TerrainBase::IsPlayerInitialized()) co_await NextFrame();
    // Without a player to appear beside, K stays where the scene put him.
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player || !body) co_return;
    _initialPos = GuideCharacters::AppearancePoint(player->CurrentPosition(), _appearDiatanceFromPlayer);
    body->SetCurrentPosition(_initialPos);
}

Routine NpcAIK::OnBeforeDoingState() {
    _victim = GuideCharacters::LookAtLocalPlayer(*GetNode());
    if (!_victim) co_await Seconds(1);
}

// Needs a body: callers must have tested TargetAnimal first.
float NpcAIK::FlatDistanceTo(Vector3 point) {
    return glm::length(Maths::Make2D(point - TargetAnimal()->CurrentPosition()));
}

Routine NpcAIK::Standing() {
    // Measured flat, as the chase measures it: a player above or below K would otherwise start a chase that
    // ends at once, over and over.
    if (_victim && TargetAnimal() && FlatDistanceTo(_victim->Position()) > _engageDistance) SetCurState(State::Chase);
    // Also waited out after a change to Chase, so the run begins up to about 0.3 seconds late.
    co_await Seconds(StandTestSeconds);
}

Routine NpcAIK::RunTowards(bool leaving) {
    AnimalBehavior* body = TargetAnimal();
    if (!body) co_return;
    body->CrossFade(_moveMotion, MotionFade, true, 0, 1);
    double last = Time::Now();
    while (_victim && !IsInterrupted) {
        const double now = Time::Now();
        const auto dt = static_cast<float>(now - last);
        last = now;
        const Vector3 goal = leaving ? _initialPos : _victim->Position();
        const Vector3 displacement = Maths::Make2D(goal - body->CurrentPosition());
        // Standing starts a chase only beyond this same distance, so the two never disagree: at
        // exactly 450 K stops and stays, at 451 he runs.
        if (glm::length(displacement) <= _engageDistance) {
            if (leaving)
                GetNode()->Destroy();
            else
                SetCurState(State::Normal);
            co_return;
        }
        body->TurnToYaw(Maths::CalcYawWithTarget(goal, body->CurrentPosition()), false);
        // The displacement is longer than _engageDistance here, so with a distance of zero or more
        // normalize never gets a zero vector.
        body->SetCurrentPosition(body->CurrentPosition() + glm::normalize(displacement) * _moveSpeed * dt);
        co_await NextFrame();
    }
}

} // namespace Tarvish
