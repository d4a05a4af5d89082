// Draws its own layer over the graded world, from the main camera's pose, and carries effects in front of the lens.
#pragma once

#include "core/scene/Singleton.h"

namespace Tarvish {

class Camera;
class ParticleSystem;

class OverlayCamera : public Singleton<OverlayCamera> {
    COMPONENT(OverlayCamera, Singleton)
public:
    NESTED_ENUM(ScreenParticleEffect, None, Rainy);

    static int Layer();

    /// The intensity runs from 0 to 1.
    void SetFullscreenEffect(ScreenParticleEffect effect, float intensity = 1);
    void SetRainyIntensity(float intensity);
    Camera& GetCamera() const { return *_currentCamera; }

private:
    void OnStart() override;
    void UpdateCamera();
    /// Into the grading's overlay layer while it waits for the screen, else into the world's picture.
    void ChooseTarget();
    void TellWhetherDrawn() const;

    Link<Camera> _currentCamera;
    Link<ParticleSystem> _rainyScreenParticle;
    bool _drawsIntoLayer = false;
    int _drawsBefore = 0;
};

} // namespace Tarvish
