// The optional effects on the world camera's picture that only the PC renderer offers.
#pragma once

#include "render/camera/CameraHook.h"

namespace Tarvish {

class Material;

class PostProcessVolume : public CameraHook<Component> {
    COMPONENT(PostProcessVolume, CameraHook)
public:
    bool ChromaticAberration = false;

private:
    void OnPostRender() override;

    std::shared_ptr<Material> _chromaticAberrationMaterial;
};

} // namespace Tarvish
