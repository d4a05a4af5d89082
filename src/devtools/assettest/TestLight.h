// A light of the asset test scene: the direction of its node's z axis, or a point that reaches a distance. The scene's
// light handler hands the lights to the scene's shader.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Tarvish::AssetTest_PC {

class TestLight : public Component {
    COMPONENT(TestLight, Component)
public:
    NESTED_ENUM(LightKind, Directional, Point);

    LightKind Kind = LightKind::Directional;
    Color LightColor = Colors::White;
    float Intensity = 1;
    /// How far a point light reaches, in world units.
    float Range = 600;

    /// The colour times the intensity, as the shader adds it.
    Color Radiance() const { return LightColor * Intensity; }
};

} // namespace Tarvish::AssetTest_PC
