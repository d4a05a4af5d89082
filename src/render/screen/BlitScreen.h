// Has the world camera render into a texture of the screen's size, and copies that to the screen before the camera
// of its own node draws: graded on the way, when the grading waits for the screen, which then also lays the
// interface's picture over it.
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
    /// Whether the world's picture reaches the screen through an enabled one.
    static bool Shows(const RenderTexture& picture) { return &picture == shown; }

private:
    void OnUpdate() override;
    void OnPreRender() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The interface's picture, for the grading to lay over the world as it writes the screen, when nothing else
    /// will be drawn onto the screen before the interface, or, `withinCells`, wherever nothing else may lie under it.
    std::shared_ptr<RenderTexture> TakeInterface(bool withinCells) const;

    /// Only compared, never followed.
    static inline const RenderTexture* shown = nullptr;

    std::shared_ptr<RenderTexture> _renderTexture;
};

} // namespace Tarvish
