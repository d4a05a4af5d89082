/*
 * For a character that will be rendered, works out each frame the tint of its biome's ground, its
 * wetness and the angle towards the nearest lamp, and writes them to the materials that
 * SetupMaterials collected. Each of the three steps returns early when it has nothing new, so a
 * settled character costs no material writes. A character that is not rendered is skipped whole,
 * and its transitions stand still until it is seen again.
 */
#include "world/environment/AmbientLighting.h"

#include "actors/character/CharacterBehavior.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "render/particles/ParticleManager.h"
#include "world/environment/AmbientLightingManager.h"
#include "world/environment/NightLightGrid.h"

namespace Tarvish {

using Shared::Region::Biome;

namespace {

/// Radians a second.
constexpr float RotSpeed = 3;

} // namespace

DEFINE_COMPONENT(AmbientLighting, _maxWetness, _wetParticleOnThreashold, _wetParticleType);

void AmbientLighting::OnAwake() {
    _characterBehavior = GetNode()->Get<CharacterBehavior>();
}

void AmbientLighting::SetupMaterials(const std::vector<SkinnedMeshRenderer*>& renderers) {
    _materialList.clear();
    for (SkinnedMeshRenderer* renderer : renderers) {
        for (const auto& material : renderer->OwnMaterials()) {
            const Shader* shader = material ? material->GetShader().get() : nullptr;
            if (shader && shader->Name().find("LitSphere") != std::string::npos) _materialList.push_back(material);
        }
    }
    // New materials get the present values at once, since the updates write only on a change.
    ApplyToMaterials();
}

void AmbientLighting::OnUpdate() {
    if (!_characterBehavior || !_characterBehavior->WillBeRendered()) return;
    UpdateGroundColor(_characterBehavior->GetBiome());
    UpdateWetness();
    UpdateRotation(_characterBehavior->CurrentPosition());
}

void AmbientLighting::UpdateGroundColor(Biome biome) {
    if (biome == Biome::Invalid || !AmbientLightingManager::HasInstance()) return;
    // A new biome starts the blend from the colour reached so far, not from the old biome's own,
    // so crossing back halfway through a blend causes no jump. An invalid biome has already
    // returned, which keeps the last valid one.
    if (std::exchange(_curBiome, biome) != biome) {
        _prevAmbientColor = _curAmbientColor;
        _colorTransitionRatio = 0;
    }
    if (_colorTransitionRatio >= 1) return;

    const AmbientLightingManager& manager = *AmbientLightingManager::Instance();
    // With a TransitionTime of 1 and frames of 0.25 s, the ratio goes 0.25, 0.5, 0.75, 1, and the
    // next call returns above. A time of zero finishes in one step and is never divided by.
    _colorTransitionRatio += manager.TransitionTime > 0 ? Time::Delta() / manager.TransitionTime : 1;
    _curAmbientColor = Lerp(_prevAmbientColor, manager.GetAmbientColor(biome), _colorTransitionRatio);
    ApplyToMaterials();
}

void AmbientLighting::UpdateWetness() {
    if (std::exchange(_prevWetness, Wetness) == Wetness) return;
    const bool drips = Wetness >= _wetParticleOnThreashold;
    // An id of 0 means that no emitter is running, so at a threshold of 0.5 a rise from 0.6 to 0.8
    // does not start a second one.
    if (drips && _wetParticleId == 0) _wetParticleId = ParticleManager::EmitFollow(_wetParticleType, GetNode());
    if (!drips) ParticleManager::Stop(std::exchange(_wetParticleId, 0), true);
    ApplyToMaterials();
}

void AmbientLighting::UpdateRotation(Vector3 position) {
    if (!NightLightGrid::HasInstance()) return;
    // With no lamp in reach the grid gives 0, and the shading turns back to that angle at the
    // usual speed.
    const float target = NightLightGrid::Instance()->GetRotationDegree(position);
    if (target == _curRotation) return;
    // The short way round.
    if (std::abs(target - _curRotation) > Pi) _curRotation += std::copysign(2 * Pi, target - _curRotation);
    // From 3 to -3 the difference is -6, so a full turn has just been taken off: the angle goes on
    // from about -3.28 and has 0.28 to go instead of 6. It lands exactly on the target, which lets
    // the equality test above end the turning.
    _curRotation = MoveTowards(_curRotation, target, RotSpeed * Time::Delta());
    ApplyToMaterials();
}

void AmbientLighting::ApplyToMaterials() const {
    static const PropertyId GroundAmbient = "_GroundAmbient", RotAngle = "_RotAngle", WetnessLevel = "_Wetness";
    for (const auto& material : _materialList) {
        material->SetColor(GroundAmbient, _curAmbientColor);
        material->SetFloat(RotAngle, _curRotation);
        material->SetFloat(WetnessLevel, Wetness * _maxWetness);
    }
}

} // namespace Tarvish
