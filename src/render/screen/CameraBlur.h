// While enabled, blurs all that its camera's target shows once the camera has drawn.
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Tarvish {

class Material;
class RenderTexture;
class Texture;

class CameraBlur : public Component {
    COMPONENT(CameraBlur, Component)

public:
    /// A blurred copy, much smaller than the picture, to be stretched back. The spread is a share of the picture's
    /// size, so that it looks alike at any resolution: 3 makes text unreadable.
    static std::shared_ptr<RenderTexture> Blurred(Texture& picture, float spread);
    /// The same of what has been drawn onto the screen this frame.
    static std::shared_ptr<RenderTexture> BlurredScreen(float spread);
    /// Blurs the picture in place upright and then across, with a material of the fast blur whose spread is set.
    static void BlurBothWays(RenderTexture& picture, Material& blur);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Filter(RenderTexture& picture, RenderTexture* target);
    static std::shared_ptr<RenderTexture> BlurredFromHalf(std::shared_ptr<RenderTexture> small, float spread);

    float _spread = 3;
};

} // namespace Tarvish
