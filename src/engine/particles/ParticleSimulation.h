// The births, flights and deaths of one system's particles.
#pragma once

#include "engine/math/Bounds.h"
#include "engine/particles/ParticleRecipe.h"

#include <vector>

namespace Tarvish {

/// Its vectors are in the world's space or the node's, as the recipe says.
struct Particle {
    Vector3 Position;
    Vector3 Velocity;
    Vector3 Force;
    Color Tint;
    float Age = 0;
    float Life = 0;
    float Size = 0;
    float Rotation = 0;
    float Spin = 0;
    /// From 0 to 1: picks its cell of the sheet and the phase of its wandering.
    float Seed = 0;
};

class ParticleSimulation {
public:
    /// Begins emitting from the start; living particles stay.
    void Start(const ParticleRecipe& recipe);
    void StopEmitting() { _emitting = false; }
    void Clear() { _particles.clear(); }
    void Advance(const ParticleRecipe& recipe, const Matrix4& nodeToWorld, float deltaTime);
    void Emit(const ParticleRecipe& recipe, const Matrix4& nodeToWorld, int count);

    bool IsEmitting() const { return _emitting; }
    const std::vector<Particle>& Particles() const { return _particles; }

private:
    int BirthsDue(const ParticleRecipe& recipe, float deltaTime);

    std::vector<Particle> _particles;
    float _time = 0; ///< In the current round; negative during the delay.
    float _birthsOwed = 0;
    bool _emitting = false;
};

} // namespace Tarvish
