// A template's own rule for where its effect stands, in place of what the emitter asked for.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

ENUM(ParticlePositionMode, Default, Ground, ForwardToCamera);

class ParticleController : public Component {
    COMPONENT(ParticleController, Component)
    void OnEnable() override;

    ParticlePositionMode _positionMode = ParticlePositionMode::Default;
};

} // namespace Tarvish
