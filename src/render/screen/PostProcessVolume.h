// The optional effects on a camera's picture that only the PC renderer offers: a lens's colour fringes, and bloom.
#pragma once

#include "engine/reflect/Fields.h"
#include "render/camera/CameraHook.h"

namespace Tarvish {

class Material;
class RenderTexture;

class PostProcessVolume : public CameraHook<Component> {
    COMPONENT(PostProcessVolume, CameraHook)
public:
    /// Brightness is read on a scale where white is 2.
    struct BloomSettings {
        bool Enabled = false;
        float Intensity = 2;
        float Threshold = 1.3f;
        FIELDS(Enabled, Intensity, Threshold)
    };

    bool ChromaticAberration = false;
    BloomSettings Bloom;
    /// For a camera that draws straight to the screen: the effects go into the finished picture on its way there.
    /// Otherwise they go into the camera's target after it has drawn.
    bool FiltersToScreen = false;

    /// The effects that are on, drawn into the picture.
    void Apply(RenderTexture& picture);
    /// Whether any effect is on, to be drawn into the picture.
    bool HasEffects() const { return ChromaticAberration || (Bloom.Enabled && Bloom.Intensity > 0); }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPostRender() override;
    /// For a camera that draws to the screen: the effects on its finished picture, which then goes to the screen.
    void FilterToScreen(RenderTexture& picture, RenderTexture* target);
    void ApplyBloom(RenderTexture& picture);

    std::shared_ptr<Material> _chromaticAberrationMaterial;
    std::shared_ptr<Material> _bloomMaterial;
};

} // namespace Tarvish
