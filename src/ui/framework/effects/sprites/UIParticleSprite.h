// A small emitter: copies of the sprite are born round a point, fly off in straight lines, and fade in and out.
#pragma once

#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

class UIParticleSprite : public UISprite {
    COMPONENT(UIParticleSprite, UISprite)

    struct Particle {
        Vector2 Center;
        Vector2 Size;
        Vector2 Velocity;
        double StartAt = 0;
        double HideAt = 0;
    };

    void OnEnable() override;
    void OnUpdate() override;
    void OnFill(UIGeometry::Arguments& arguments) override;

    Particle MakeParticle(const UISpriteData& sprite) const;
    float FadeOf(const Particle& particle) const;

    /// The emitter's place, in fractions of the widget.
    Vector2 _emitter{0.5f, 0.5f};
    /// Turns the ring of births, which lies flat (seen edge-on) with the flights going up.
    Vector3 _angle;
    float _radius = 100;
    /// How far out a particle aims, as a multiple of how far out it was born; and how high.
    float _spreadRatio = 2;
    float _power = 100;
    /// Births a second.
    float _frequency = 5;
    // Ranges: of the radius, of the speed, in seconds, and of the sprite's longer side.
    float _minMakeRatio = 0.5f;
    float _maxMakeRatio = 1;
    float _minPower = 0.8f;
    float _maxPower = 1;
    float _minDuration = 0.8f;
    float _maxDuration = 1.2f;
    float _minSize = 10;
    float _maxSize = 16;
    float _fadeIn = 0.3f;
    float _fadeOut = 0.3f;

    std::vector<Particle> _particles;
    double _nextMakeAt = 0;
};

} // namespace Tarvish
