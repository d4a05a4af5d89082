/*
 * Ages, moves, removes and adds the particles of one system, reading its settings from the recipe
 * passed to each call. Start sets the clock, after which Advance runs the flights, drops the dead,
 * asks BirthsDue how many are due and has Emit add them. Emit also works by itself, without Start.
 * Stored vectors are in world space or the node's, so switching WorldSpace while particles live
 * would misplace them.
 */
#include "engine/particles/ParticleSimulation.h"

#include "engine/base/Random.h"
#include "engine/math/Ray.h"
#include "engine/math/Scalar.h"

#include <algorithm>

namespace Tarvish {
namespace {

// Keeps a round longer than zero, or the loop in BirthsDue would never end for a looping system.
constexpr float ShortestRound = 0.01f;

Vector3 PickBetween(Vector3 low, Vector3 high) {
    // Each axis draws its own number, so the result can lie anywhere in the box between the two.
    return low == high ? low : glm::mix(low, high, Vector3{Random::Value(), Random::Value(), Random::Value()});
}

Vector3 UpwardWithin(float degrees) {
    if (degrees <= 0) return Axis::Up;
    // The random point serves as a tilt: its direction gives the heading, its length the angle
    // away from up.
    const Vector2 lean = Random::InsideUnitCircle() * glm::radians(degrees);
    const float angle = glm::length(lean);
    const Vector2 flat = Normalized(lean) * std::sin(angle);
    return {flat.x, std::cos(angle), flat.y};
}

/// Where a particle starts and which way it flies, in the node's space.
Ray PickLaunch(const ParticleRecipe& recipe) {
    switch (recipe.Shape) {
    case ParticleShape::Disc: {
        const Vector2 point = Random::InsideUnitCircle() * recipe.Radius;
        return {{point.x, 0, point.y}, UpwardWithin(recipe.Spread)};
    }
    case ParticleShape::Box:
        return {PickBetween(-recipe.BoxSize / 2.f, recipe.BoxSize / 2.f), UpwardWithin(recipe.Spread)};
    case ParticleShape::Ring: {
        const Vector3 outward = AngleAxis(Random::Range(0.f, 360.f), Axis::Up) * Axis::Forward;
        return {outward * recipe.Radius, outward};
    }
    default: {
        Vector3 point = Random::InsideUnitSphere();
        if (recipe.Shape == ParticleShape::Hemisphere) point.y = std::abs(point.y);
        return {point * recipe.Radius, Normalized(point)};
    }
    }
}

Particle Create(const ParticleRecipe& recipe, const Matrix4& nodeToWorld) {
    const Ray launch = PickLaunch(recipe);
    Particle particle{
        .Position = launch.Origin,
        .Velocity = launch.Direction * recipe.Speed.Pick() + PickBetween(recipe.VelocityMin, recipe.VelocityMax),
        .Force = PickBetween(recipe.ForceMin, recipe.ForceMax) - Axis::Up * recipe.Gravity,
        .Tint = Lerp(recipe.StartColor, recipe.OtherStartColor.value_or(recipe.StartColor), Random::Value()),
        .Life = recipe.Life.Pick(),
        .Size = recipe.Size.Pick(),
        .Rotation = recipe.Rotation.Pick(),
        .Spin = recipe.Spin.Pick(),
        .Seed = Random::Value()};
    // Force stays as picked, so gravity follows the world's y here, but the node's y for particles
    // kept in its space.
    if (recipe.WorldSpace) {
        particle.Position = TransformPoint(nodeToWorld, particle.Position);
        particle.Velocity = TransformVector(nodeToWorld, particle.Velocity);
    }
    return particle;
}

} // namespace

void ParticleSimulation::Start(const ParticleRecipe& recipe) {
    _emitting = true;
    _time = -recipe.Delay;
    _birthsOwed = 1; // The first particle of a steady stream comes at once.
}

void ParticleSimulation::Advance(const ParticleRecipe& recipe, const Matrix4& nodeToWorld, float deltaTime) {
    // The exponential makes drag's share independent of step length: two half steps keep as much
    // as one whole.
    const float speedKept = std::exp(-recipe.Drag * deltaTime);
    for (Particle& particle : _particles) {
        particle.Age += deltaTime;
        particle.Velocity = (particle.Velocity + particle.Force * deltaTime) * speedKept;
        particle.Position += particle.Velocity * deltaTime;
        particle.Rotation += particle.Spin * deltaTime;
    }
    std::erase_if(_particles, [&](const Particle& particle) {
        if (particle.Age >= particle.Life) return true;
        return recipe.Floor &&
               (recipe.WorldSpace ? particle.Position : TransformPoint(nodeToWorld, particle.Position)).y <
                   *recipe.Floor;
    });
    // Births come last: newborns do not move in this step, and the dead have already made room
    // under MaxParticles.
    if (_emitting) Emit(recipe, nodeToWorld, BirthsDue(recipe, deltaTime));
}

int ParticleSimulation::BirthsDue(const ParticleRecipe& recipe, float deltaTime) {
    const float duration = std::max(recipe.Duration, ShortestRound);
    int births = 0;
    float from = _time;
    _time += deltaTime;
    // One pass per round touched. With Duration 1, Loop and Rate 10, a step of 0.2 from 0.9 owes
    // one birth up to 1, then another from 0 to 0.1.
    while (_emitting) {
        const float until = std::min(_time, duration);
        // The start counts and the end does not, so a burst on the border between two steps fires
        // once.
        for (const ParticleBurst& burst : recipe.Bursts)
            births += burst.Time >= from && burst.Time < until ? burst.Count : 0;
        _birthsOwed += recipe.Rate * std::max(until - std::max(from, 0.f), 0.f);
        if (_time < duration) break;
        _emitting = recipe.Loop;
        _time -= duration;
        from = 0;
    }
    // The fraction stays owed. Without the Rate test, a system of bursts alone would release the
    // birth that Start owes.
    const int steady = recipe.Rate > 0 && _time >= 0 ? static_cast<int>(_birthsOwed) : 0;
    _birthsOwed -= static_cast<float>(steady);
    return births + steady;
}

void ParticleSimulation::Emit(const ParticleRecipe& recipe, const Matrix4& nodeToWorld, int count) {
    // Births beyond the limit are dropped, not owed.
    for (; count > 0 && std::ssize(_particles) < recipe.MaxParticles; --count)
        _particles.push_back(Create(recipe, nodeToWorld));
}

} // namespace Tarvish
