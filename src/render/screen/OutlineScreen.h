// Makes the objects of one layer glow at their edges, inside a ring that spreads from a point of the screen.
#pragma once

#include "core/scene/Singleton.h"
#include "core/time/CoroutineBinder.h"
#include "render/camera/CameraHook.h"

namespace Tarvish {

class Material;

class OutlineScreen : public CameraHook<Singleton<OutlineScreen>> {
    COMPONENT(OutlineScreen, CameraHook)
public:
    void BeginCircleEffect(Vector2 screenPosition);
    /// Whether it draws over the screen this frame, after the world's picture has reached it.
    bool IsDrawing() const { return IsEnabled() && _circle.IsRunning(); }

private:
    void OnAwake() override;
    void OnPreRender() override;

    Routine SpreadCircle(Vector2 center);
    std::shared_ptr<RenderTexture> DrawSilhouettes() const;
    void Blur(RenderTexture& input, RenderTexture& output, int downSample) const;

    Color _outlineColor1;
    Color _outlineColor2;
    float _outlineStrength = 1;
    float _outlineSize = 1;
    int _outlineIteration = 1;
    LayerMask _outlineLayer;
    /// Where the three radii start and where the last one ends, in viewport units, and their growth a second.
    float _fadeIn = 0;
    float _nextColor = -0.5f;
    float _fadeOut = -1;
    float _duration = 2;
    float _speed = 2;

    std::shared_ptr<Material> _outlineMaterial;
    std::shared_ptr<Material> _blurMaterial;
    std::shared_ptr<Shader> _colorizeShader;
    CoroutineBinder _circle;
};

} // namespace Tarvish
