// Sweeps a pulsing band of light over the skinned meshes below it, to draw the eye.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "render/materials/MeshCloner.h"

namespace Tarvish {

class Shader;
class Texture;

class Blinker : public Component {
    COMPONENT(Blinker, Component)
public:
    void OnAwake() override;
    void OnUpdate() override;
    /// Disabled, it leaves the meshes bare until it is enabled again.
    void OnEnable() override { _meshCloner.SetVisible(true); }
    void OnDisable() override { _meshCloner.SetVisible(false); }
    void OnDestroy() override;

private:
    std::shared_ptr<Shader> _blinkShader;
    std::shared_ptr<Texture> _blinkGradation;
    Color _color = Colors::White;
    float _blinkPeriod = 1;
    Vector2 _scrollUV{0, 1};
    float _scrollSpeed = 1;
    float _intensity = 1;
    Curve _blinkCurve;

    MeshCloner _meshCloner;
    std::shared_ptr<Material> _material;
};

} // namespace Tarvish
