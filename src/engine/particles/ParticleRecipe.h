// Everything that describes a particle system. Each member is an attribute of <ParticleSystem> in a template.
#pragma once

#include "engine/math/ColorRamp.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Enum.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Tarvish {

/// Written as one number or as two.
struct FloatRange {
    float Min = 0;
    float Max = Min;

    static FloatRange FromText(std::string_view text);
    float Pick() const;
};

struct ParticleBurst {
    float Time = 0;
    int Count = 0;

    /// "count" for a burst at the start, else "count@time".
    static ParticleBurst FromText(std::string_view text);
};

/// Where particles are born and which way they fly, around the node's y axis: outward from a `Sphere`, a `Hemisphere`
/// or the rim of a flat `Ring`; upward from a flat `Disc` or a `Box`, within `Spread` degrees.
ENUM(ParticleShape, Disc, Box, Sphere, Hemisphere, Ring);

/// A particle faces the camera, streaks along its velocity, lies on the ground, or lies in the node's x-y plane.
ENUM(ParticleFacing, Camera, Velocity, Ground, Node);

struct ParticleRecipe {
    // Emission
    float Duration = 1;
    bool Loop = true;
    float Delay = 0;
    /// A looping system starts as if it had been running.
    bool Prewarm = false;
    /// Particles a second.
    float Rate = 0;
    std::vector<ParticleBurst> Bursts;
    int MaxParticles = 500;
    ParticleShape Shape = ParticleShape::Disc;
    float Radius = 0;
    float Spread = 0;
    Vector3 BoxSize;

    // At birth
    FloatRange Life{1};
    FloatRange Speed;
    /// Added to what the speed gives, in the node's axes; each component is picked between the two.
    Vector3 VelocityMin;
    Vector3 VelocityMax;
    FloatRange Size{10};
    /// In degrees, and degrees a second.
    FloatRange Rotation;
    FloatRange Spin;
    Color StartColor = Colors::White;
    /// When given, each particle gets a colour between the two.
    std::optional<Color> OtherStartColor;

    // Over life
    /// Whether particles are left behind when the node moves.
    bool WorldSpace = true;
    float Gravity = 0;
    /// An acceleration; each particle picks its components between the two.
    Vector3 ForceMin;
    Vector3 ForceMax;
    /// The rate, a second, at which speed is lost.
    float Drag = 0;
    /// How far particles wander from their path, and how many times a second.
    float Wander = 0;
    float WanderRate = 0.5f;
    /// Particles end when they sink below this height in the world.
    std::optional<float> Floor;
    /// Empty keeps the size.
    Curve SizeOverLife;
    ColorRamp ColorOverLife;

    // Drawing
    ParticleFacing Facing = ParticleFacing::Camera;
    /// Height over width.
    float Aspect = 1;
    /// Columns and rows of the texture; a particle shows one cell at random, or all in turn when `AnimatesSheet`.
    glm::ivec2 Sheet{1, 1};
    bool AnimatesSheet = false;
};

} // namespace Tarvish
