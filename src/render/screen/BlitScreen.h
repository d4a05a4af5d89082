// Has the world camera render into a texture of the screen's size, and copies that to the screen before the camera
// of its own node draws.
#pragma once

#include "render/camera/CameraHook.h"

namespace Tarvish {

class BlitScreen : public CameraHook<Component> {
    COMPONENT(BlitScreen, CameraHook)
public:
    /// The settings write the number of samples and raise the flag. Only the PC renderer heeds them.
    static inline int AntiAliasingValue = 0;
    static inline bool AntiAliasingChanged = false;

    static int GetSafeAntiAliasingValue();

private:
    void OnUpdate() override;
    void OnPreRender() override;
    void OnDestroy() override;

    std::shared_ptr<RenderTexture> _renderTexture;
};

} // namespace Tarvish
