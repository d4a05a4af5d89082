// Feeds a character's materials with the colour of the ground below, the side of the nearest lamp, and its wetness.
#pragma once

#include "core/shared/Region.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "render/particles/ParticleType.h"

namespace Tarvish {

class CharacterBehavior;
class Material;
class SkinnedMeshRenderer;

class AmbientLighting : public Component {
    COMPONENT(AmbientLighting, Component)
public:
    /// From 0 to 1; the next frame applies it.
    float Wetness = 0;

    /// Whenever the character's model has changed. Only the lit-sphere materials are taken.
    void SetupMaterials(const std::vector<SkinnedMeshRenderer*>& renderers);
    Color CurAmbientColor() const { return _curAmbientColor; }

private:
    void OnAwake() override;
    void OnUpdate() override;

    void UpdateGroundColor(Shared::Region::Biome biome);
    void UpdateWetness();
    void UpdateRotation(Vector3 position);
    void ApplyToMaterials() const;

    float _maxWetness = 1;
    float _wetParticleOnThreashold = 0.5f;
    ParticleType _wetParticleType;

    Ref<CharacterBehavior> _characterBehavior;
    std::vector<std::shared_ptr<Material>> _materialList;
    Shared::Region::Biome _curBiome = Shared::Region::Biome::Invalid;
    Color _prevAmbientColor = Colors::Clear, _curAmbientColor = Colors::Clear;
    float _colorTransitionRatio = 1;
    float _prevWetness = 0;
    int _wetParticleId = 0;
    /// In radians.
    float _curRotation = 0;
};

} // namespace Tarvish
