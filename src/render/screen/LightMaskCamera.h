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
    /// The light that falls on each part of the main camera's view now, over the depth of the world's picture when it
    /// can be shared; null when there is no mask at all.
    std::shared_ptr<RenderTexture> Draw(const std::shared_ptr<RenderTexture>& world);
    /// By day no light is drawn: the picture kept for the night goes, a screenful of memory, until dusk.
    void LetGo();

private:
    /// Disabled: it renders only when asked.
    Link<Camera> _camera;
    int _downscale = 4;
    /// Kept while the world's picture is the same, whose depth it draws over.
    std::shared_ptr<RenderTexture> _overWorld;
};

} // namespace Tarvish
