// Grades the picture of a cut-scene's camera with a fixed tone curve, and can blur it outward from a point.
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Tarvish {

class Material;
class RenderTexture;
class Shader;
class Texture;

class CutScenePostProcess : public Component {
    COMPONENT(CutScenePostProcess, Component)
public:
    float BlurSize() const { return _blurSize; }
    void SetBlurSize(float size);
    Material& GetMaterial();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Filter(RenderTexture& picture, RenderTexture* target);

    std::shared_ptr<Shader> _shader;
    std::shared_ptr<Texture> _rampTex;
    Vector3 _hilight;
    Vector3 _midtone;
    Vector3 _shadow;
    /// When set, the blur is centred on it in place of the viewport point.
    Ref<Node> _centerObject;
    Vector2 _blurCenter{0.5f, 0.5f};
    float _blurSize = 0;
    std::shared_ptr<Material> _material;
};

} // namespace Tarvish
