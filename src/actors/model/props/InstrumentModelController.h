// Makes the strings or the skin of an instrument's model vibrate.
#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Tarvish {

class Renderer;

class InstrumentModelController : public Component {
    COMPONENT(InstrumentModelController, Component)

public:
    /// Starts a vibration now.
    void Test();

private:
    void OnStart() override;
    void OnLateUpdate() override;

    std::vector<Link<Node>> _vibrationBones;
    /// In radians.
    Vector3 _vibrationDisplacement{0, -0.1f, 0};
    float _boneFlinchingDuration = 1;

    std::vector<Quaternion> _vibrationBonesInitRot;
    Ref<Renderer> _renderer;
    std::optional<double> _boneFlinchBeginTime;
};

} // namespace Tarvish
