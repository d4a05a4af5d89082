// Emits and draws particles as its recipe says. An effect is a tree of these, played and stopped as one.
#pragma once

#include "engine/math/Rect.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/Renderer.h"

namespace Tarvish {

/// The node's scale scales the whole effect. Disabling it ends its particles.
class ParticleSystem : public Renderer, public ParticleRecipe {
    COMPONENT(ParticleSystem, Renderer)
public:
    /// These five act on the systems of the nodes below as well.
    /// Starts from the beginning, without the particles of an earlier run.
    void Play();
    /// Stops emitting; living particles finish their lives, unless their system clears on stopping.
    void Stop();
    void Clear();
    /// Whether it is emitting or has particles.
    bool IsAlive() const;
    /// Starts again as if it had been playing that many seconds, so that an effect that tells a time by its course
    /// can be joined midway.
    void SetTime(float seconds);

    bool IsEmitting() const { return _simulation.IsEmitting(); }
    void Emit(int count);
    const std::vector<Particle>& Particles() const { return _simulation.Particles(); }

    Bounds WorldBounds() const override { return _bounds; }
    Geometry BuildGeometry(const Camera& camera) override;

    bool PlayOnEnable = true;
    bool UsesRealTime = false;
    /// Whether stopping ends its particles at once: one that tells a time by its age has no flight to finish.
    bool ClearsOnStop = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<ParticleSystem*> Family() const;
    void Restart();
    void RunFor(float seconds);
    void Step();
    void MeasureBounds();
    Matrix4 SimulationToWorld() const;
    float WorldScale() const;
    Rect SheetCell(const Particle& particle) const;

    ParticleSimulation _simulation;
    bool _needsPrewarming = false;
    Bounds _bounds;
    Mesh _quads;
};

} // namespace Tarvish
