/*
 * Points a beam at a target and stretches it to reach, until the time runs out or the target is
 * gone. SetEnemy looks up a body to aim at and passes it to SetTarget, which starts the clock;
 * OnUpdate then aims, scales and switches the beam.
 */
#include "actors/model/props/SearchLight.h"

#include "engine/base/Time.h"
#include "logic/combat/CombatSystem.h"
#include "logic/combat/DamageableEntities.h"

namespace Tarvish {

DEFINE_COMPONENT(SearchLight, _searchLightDuration, _fixBoneRotation, _searchLightMaxDistance,
                 _searchLightDistanceRatio);

void SearchLight::SetTarget(Node* body) {
    _targetTransform = body;
    _searchLightUntil = Time::Now() + _searchLightDuration;
    Switch(body != nullptr);
}

void SearchLight::SetEnemy(const std::string& entityId) {
    const auto enemy = entityId.empty() || !CombatSystem::HasInstance()
                           ? nullptr
                           : CombatSystem::Instance()->DamageableEntities().Get(entityId);
    // An unknown or absent enemy puts the light out.
    SetTarget(IsPresent(enemy) ? enemy->GetBodyPartTransform(Shared::Battle::BodyPart::Body, false, {}) : nullptr);
}

void SearchLight::OnUpdate() {
    if (!_targetTransform || Time::Now() > _searchLightUntil) {
        SetTarget(nullptr);
        return;
    }
    const Vector3 toTarget = _targetTransform->Position() - GetNode()->Position();
    const float distance = glm::length(toTarget);
    // Beyond the range the light goes out but the target is kept, so it comes back on if the
    // target returns in time.
    Switch(distance <= _searchLightMaxDistance);
    if (!_lightOn) return;
    GetNode()->SetRotation(LookRotation(toTarget) * FromEuler(_fixBoneRotation));
    GetNode()->SetLocalScale({distance * _searchLightDistanceRatio, 1, 1});
}

void SearchLight::Switch(bool on) {
    // Touches the parts only on a change, so calling this every frame costs little.
    if (std::exchange(_lightOn, on) != on) ShowParts();
}

void SearchLight::ShowParts() {
    // Only the children are switched; the node itself stays active, so updates keep coming while
    // the light is off.
    for (Node* part : GetNode()->Children()) part->SetActive(_lightOn);
}

} // namespace Tarvish
