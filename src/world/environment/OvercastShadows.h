// Softens the shadows as clouds cover the sun, so that rain and snow do not keep the hard shadows of a clear noon.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Tarvish {

class Material;

class OvercastShadows : public Component {
    COMPONENT(OvercastShadows, Component)

private:
    void OnLateUpdate() override;
    /// The materials outlive the scene: the next one finds them as a clear sky left them.
    void OnDestroy() override { Apply(0); }
    void FindShadowMaterials();
    void Apply(float cloudiness);

    /// The share of a shadow that a fully clouded sky takes away.
    float _softening = 0.65f;

    float _appliedCloudiness = -1;
    /// The figures' and the props' shadows, each with its colour under a clear sky. The sprites' are the sprite
    /// manager's.
    std::vector<std::pair<std::shared_ptr<Material>, Color>> _materials;
};

} // namespace Tarvish
