// Draws the masks of night lights, which lie on a layer of their own, into a small texture for the grading to read.
#pragma once

#include "core/scene/Singleton.h"

#include <memory>

namespace Tarvish {

class Camera;
class RenderTexture;

class LightMaskCamera : public Singleton<LightMaskCamera> {
    COMPONENT(LightMaskCamera, Singleton)
public:
    /// The light that falls on each part of the main camera's view now; null when there is no mask at all.
    std::shared_ptr<RenderTexture> Draw();

private:
    /// Disabled: it renders only when asked.
    Link<Camera> _camera;
    int _downscale = 4;
};

} // namespace Tarvish
