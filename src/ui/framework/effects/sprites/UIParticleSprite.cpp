/*
 * Moves the particles in OnUpdate and draws them in OnFill, both in the widget's local space. Each
 * update drops the expired ones, moves the rest and then adds at most one, so that a new particle
 * is not moved in the update of its birth. Enabling starts again with none.
 */
#include "ui/framework/effects/sprites/UIParticleSprite.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace Tarvish {

DEFINE_COMPONENT(UIParticleSprite, _emitter, _angle, _radius, _spreadRatio, _frequency, _minMakeRatio, _maxMakeRatio,
                 _power, _minPower, _maxPower, _minDuration, _maxDuration, _minSize, _maxSize, _fadeIn, _fadeOut);

void UIParticleSprite::OnEnable() {
    _particles.clear();
    _nextMakeAt = 0;
    MarkAsChanged();
    UISprite::OnEnable();
}

void UIParticleSprite::OnUpdate() {
    if (!GetAtlasSprite()) return;
    const double now = Time::Now();
    std::erase_if(_particles, [now](const Particle& particle) { return particle.HideAt < now; });
    for (Particle& particle : _particles) particle.Center += particle.Velocity * Time::Delta();
    if (_nextMakeAt < now && _frequency > 0) {
        _particles.push_back(MakeParticle(*GetAtlasSprite()));
        // Counted from now, so births missed between slow updates are not made up: at a frequency
        // of 100 with 30 updates a second, 30 are born.
        _nextMakeAt = now + 1 / _frequency;
    }
    MarkAsChanged();
}

UIParticleSprite::Particle UIParticleSprite::MakeParticle(const UISpriteData& sprite) const {
    const Quaternion frame = FromEuler(_angle);
    const float around = Random::Range(0.f, 2 * Pi);
    const float distance = Random::Range(_minMakeRatio, _maxMakeRatio) * _radius;
    // The ring lies in the x-z plane and z is dropped after the turn, so without an angle the
    // births lie on a horizontal line.
    const Vector2 offset = frame * Vector3(std::sin(around), 0, std::cos(around)) * distance;
    // At a speed factor of 1 the way from birth to target takes one second. With the default
    // values, a particle born 80 to the right aims at (160, 100) from the emitter and so moves by
    // (80, 100) a second.
    const Vector2 target = Vector2(frame * Axis::Up) * _power + offset * _spreadRatio;
    const Vector2 picture(sprite.Width, sprite.Height);
    return {.Center = LocalBox().At(_emitter) + offset,
            .Size = picture / std::max(picture.x, picture.y) * Random::Range(_minSize, _maxSize),
            .Velocity = (target - offset) * Random::Range(_minPower, _maxPower),
            .StartAt = Time::Now(),
            .HideAt = Time::Now() + Random::Range(_minDuration, _maxDuration)};
}

float UIParticleSprite::FadeOf(const Particle& particle) const {
    const auto age = static_cast<float>(Time::Now() - particle.StartAt);
    const auto rest = static_cast<float>(particle.HideAt - Time::Now());
    // Fading in goes first, and a _fadeIn of 0 never gets to the division. In a life shorter than
    // both fades the factor jumps: with 0.3 each and a life of 0.4, it falls from nearly 1 to a
    // third at an age of 0.3.
    if (age < _fadeIn) return age / _fadeIn;
    return rest < _fadeOut ? rest / _fadeOut : 1;
}

void UIParticleSprite::OnFill(UIGeometry::Arguments& arguments) {
    if (!GetAtlasSprite()) return;
    const int offset = arguments.VertexCount();
    const Box2 uv = UvOf(*GetAtlasSprite());
    const Box2 visible = GetAtlasSprite()->VisiblePart();
    for (const Particle& particle : _particles) {
        arguments.AddQuad(Box2::Around(particle.Center, particle.Size).Part(visible), uv,
                          GetColor().WithAlpha(FinalAlpha() * FadeOf(particle)));
    }
    FinishFill(offset, arguments);
}

} // namespace Tarvish
