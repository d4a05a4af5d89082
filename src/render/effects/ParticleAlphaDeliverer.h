// Dissolves a particle system's material by the alpha of its start colour.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class ParticleAlphaDeliverer : public Component {
    COMPONENT(ParticleAlphaDeliverer, Component)
    void OnUpdate() override;
};

} // namespace Tarvish
