// Darkens the edges of the world at night, and lays the look of the local player's status effect over it.
#pragma once

#include "render/camera/CameraHook.h"

#include <optional>
#include <string>

namespace Tarvish {

class Material;

class ScreenEffect : public CameraHook<Component> {
    COMPONENT(ScreenEffect, CameraHook)
public:
    static inline bool UseVignettingEffect = true;

    /// From 0 to 1, for an hour of the island's day.
    float VignettingAlpha(float hour) const;
    /// How dark the edges are now: 0 by day, and under a screen that hides the world.
    float VignettingStrength() const;
    void OnStatusEffectAdded(const std::string& entityId, const std::string& id);
    void OnStatusEffectRemoved(const std::string& entityId, const std::string& id);

private:
    /// A new look fades in over the old one, which then fades out under it.
    enum class Fade { Idle, In, Out };

    void OnStart() override;
    void OnDisable() override;
    void OnPreRender() override;
    void OnPostRender() override;
    /// Of the vignetting's colour, its alpha as strong as it is now; none while it is not to be drawn.
    std::optional<Color> Vignetting() const;
    void DrawVignetting(RenderTexture& picture) const;
    void StepFade();
    void DrawLook(RenderTexture& picture, Material* look, float strength) const;

    std::shared_ptr<Material> _vignettingEffectMaterial;
    float _vignettingStartTime = 21;
    float _vignettingEndTime = 3;
    /// Found by their names.
    std::vector<std::shared_ptr<Material>> _statusScreenEffects;
    float _effectAlpha = 1;

    std::string _latestAdded;
    std::shared_ptr<Material> _wantedLook;
    std::shared_ptr<Material> _currentLook;
    std::shared_ptr<Material> _nextLook;
    Fade _fade = Fade::Idle;
    double _fadeBegin = 0;
};

} // namespace Tarvish
