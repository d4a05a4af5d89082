/*
 * Runs a ParticleSimulation from the frame's Effects phase and turns its particles into
 * camera-dependent quads. The component is itself the recipe, so it passes `*this` to each
 * simulation call. Play, Stop, Clear and SetTime go through Family to reach a whole tree of
 * systems, while Step, RunFor and Emit work on one. Step and RunFor measure the bounds after
 * moving particles; BuildGeometry later reads the same particles without changing them.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Frame.h"

#include <algorithm>

namespace Tarvish {
namespace {

// Seconds simulated at a time when catching up, in RunFor and in Step's prewarming.
constexpr float PrewarmStep = 0.05f;

struct QuadAxes {
    Vector3 Right;
    Vector3 Up;
};

QuadAxes AxesOf(ParticleFacing facing, const Node& emitter, const Node& camera) {
    if (facing == ParticleFacing::Ground) return {Axis::Right, Axis::Forward};
    // Velocity facing starts from the camera's plane too; Streaking then turns it for each
    // particle.
    const Node& plane = facing == ParticleFacing::Node ? emitter : camera;
    return {plane.Right(), plane.Up()};
}

QuadAxes Turned(const QuadAxes& axes, float degrees) {
    if (degrees == 0) return axes;
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    // Both axes turn together, so the quad keeps its shape: at 90 degrees Up becomes the old
    // Right, and Right the old Up reversed.
    return {axes.Right * cosine - axes.Up * sine, axes.Right * sine + axes.Up * cosine};
}

QuadAxes Streaking(const QuadAxes& camera, Vector3 velocity) {
    // Only the movement across the view counts. A particle flying straight along the line of sight
    // has no heading there and keeps the camera's axes.
    const Vector2 heading = Normalized(Vector2(glm::dot(velocity, camera.Right), glm::dot(velocity, camera.Up)));
    if (heading == Vector2(0)) return camera;
    return {camera.Right * heading.y - camera.Up * heading.x, camera.Right * heading.x + camera.Up * heading.y};
}

/// Three waves whose rates never fall into step.
Vector3 WanderOffset(const Particle& particle, float rate) {
    // The offset follows from age and seed alone, so nothing is stored between frames, and the
    // seed keeps particles of equal age from swaying together.
    constexpr Vector3 Rates{1, 0.61f, 0.83f};
    constexpr Vector3 PhaseSpread{37, 91, 53};
    return glm::sin(Rates * (particle.Age * rate * 2 * Pi) + PhaseSpread * particle.Seed);
}

} // namespace

DEFINE_COMPONENT(ParticleSystem, PlayOnEnable, UsesRealTime, ClearsOnStop, Duration, Loop, Delay, Prewarm, Rate, Bursts,
                 MaxParticles, Shape, Radius, Spread, BoxSize, Life, Speed, VelocityMin, VelocityMax, Size, Rotation,
                 Spin, StartColor, OtherStartColor, WorldSpace, Gravity, ForceMin, ForceMax, Drag, Wander, WanderRate,
                 Floor, SizeOverLife, ColorOverLife, Facing, Aspect, Sheet, AnimatesSheet);

void ParticleSystem::OnEnable() {
    Base::OnEnable();
    Frame::On(Frame::Phase::Effects).Add(this, &ParticleSystem::Step);
    if (PlayOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Base::OnDisable();
    // Without Step nothing would age the particles, so they are cleared here as well.
    Frame::On(Frame::Phase::Effects).RemoveAll(this);
    _simulation.StopEmitting();
    _simulation.Clear();
}

std::vector<ParticleSystem*> ParticleSystem::Family() const {
    return GetNode()->GetAllInChildren<ParticleSystem>();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) system->Restart();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family()) {
        system->_simulation.StopEmitting();
        // Each system goes by its own flag, so one tree can mix sudden ends with fading ones.
        if (system->ClearsOnStop) system->_simulation.Clear();
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family()) system->_simulation.Clear();
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(Family(), [](const ParticleSystem* system) {
        return system->IsActiveAndEnabled() && (system->IsEmitting() || !system->Particles().empty());
    });
}

void ParticleSystem::SetTime(float seconds) {
    for (ParticleSystem* system : Family()) {
        system->Restart();
        system->RunFor(seconds);
    }
}

void ParticleSystem::RunFor(float seconds) {
    // Restart may have just asked for prewarming, which would add up to another Life.Max seconds
    // on top of this run.
    _needsPrewarming = false;
    // Of a stream that loops, only what its longest lives leave can still be seen.
    float left = Loop ? std::min(seconds, Life.Max) : seconds;
    const Matrix4& toWorld = GetNode()->LocalToWorld();
    // In short steps: what is born in a step is born at its end, and a long one would age nothing born in it.
    while (left > 0) {
        const float step = std::min(left, PrewarmStep);
        _simulation.Advance(*this, toWorld, step);
        left -= step;
    }
    MeasureBounds();
}

void ParticleSystem::Emit(int count) {
    // Works while not emitting too; Step goes on moving particles until none are left.
    _simulation.Emit(*this, GetNode()->LocalToWorld(), count);
}

// Nothing is born before the frame's Effects phase, so that whoever plays an effect may place it afterwards.
void ParticleSystem::Restart() {
    _simulation.Clear();
    _simulation.Start(*this);
    // Only noted here: Step does the prewarming, once the node has its place.
    _needsPrewarming = Prewarm && Loop;
}

void ParticleSystem::Step() {
    if (!IsEmitting() && Particles().empty()) return;
    const Matrix4& toWorld = GetNode()->LocalToWorld();
    // The exchange makes this happen once per restart. A Life.Max of 2 takes about 40 steps,
    // enough for the earliest births to reach the end of their lives.
    if (std::exchange(_needsPrewarming, false)) {
        for (float time = 0; time < Life.Max; time += PrewarmStep) _simulation.Advance(*this, toWorld, PrewarmStep);
    }
    _simulation.Advance(*this, toWorld, UsesRealTime ? Time::RealDelta() : Time::Delta());
    MeasureBounds();
}

Matrix4 ParticleSystem::SimulationToWorld() const {
    return WorldSpace ? Matrix4(1) : GetNode()->LocalToWorld();
}

float ParticleSystem::WorldScale() const {
    // The length of the matrix's first column is the scale along x, which stands for all three
    // axes.
    return glm::length(Vector3(GetNode()->LocalToWorld()[0]));
}

void ParticleSystem::MeasureBounds() {
    if (Particles().empty()) return;
    Bounds centers = Bounds::Around(Particles().front().Position);
    for (const Particle& particle : Particles()) centers.Include(particle.Position);
    centers = centers.Transformed(SimulationToWorld());
    // Starting from 1 covers an empty curve, and one that only shrinks particles cannot make the
    // margin too small.
    float growth = 1;
    for (const Curve::Key& key : SizeOverLife.Keys) growth = std::max(growth, key.Value);
    // Added to the full size, so half falls on each side: half a quad's diagonal, which covers any
    // rotation, plus the whole Wander.
    const float margin = (Size.Max * growth * std::hypot(1.f, Aspect) + 2 * Wander) * WorldScale();
    _bounds = Bounds::Around(centers.Center(), centers.Size() + margin);
}

Rect ParticleSystem::SheetCell(const Particle& particle) const {
    // At least one cell each way, which also keeps the divisions below from dividing by zero.
    const glm::ivec2 grid = glm::max(Sheet, 1);
    const float ratio = AnimatesSheet ? particle.Age / particle.Life : particle.Seed;
    // A ratio of 1 would land one past the last cell, hence the cap. In a 4 by 2 sheet, 0.7 gives
    // cell 5: column 1 of the second row, whose corner is (0.25, 0), as rows count down from the
    // highest y.
    const int cell = std::min(static_cast<int>(ratio * static_cast<float>(grid.x * grid.y)), grid.x * grid.y - 1);
    const Vector2 size = 1.f / Vector2(grid);
    const Vector2 corner = Vector2(cell % grid.x, grid.y - 1 - cell / grid.x) * size;
    return Rect::FromCorners(corner, corner + size);
}

Renderer::Geometry ParticleSystem::BuildGeometry(const Camera& camera) {
    if (Particles().empty()) return {};
    const Matrix4 toWorld = SimulationToWorld();
    const float scale = WorldScale();
    const QuadAxes plane = AxesOf(Facing, *GetNode(), *camera.GetNode());
    MeshBuilder& builder = MeshBuilder::Scratch();
    for (const Particle& particle : Particles()) {
        // Emit can add a particle with no life before Advance removes it, and the ages here and in
        // SheetCell divide by Life.
        if (particle.Life <= 0) continue;
        const float age = particle.Age / particle.Life;
        // Halved because the quad is built from its centre outwards.
        const float half = particle.Size * scale * (SizeOverLife.Keys.empty() ? 1 : SizeOverLife.Evaluate(age)) / 2;
        const QuadAxes axes = Facing == ParticleFacing::Velocity
                                  ? Streaking(plane, TransformVector(toWorld, particle.Velocity))
                                  : Turned(plane, particle.Rotation);
        Vector3 center = TransformPoint(toWorld, particle.Position);
        // Added for drawing alone: the simulated path and the Floor test do not see it.
        if (Wander > 0) center += WanderOffset(particle, WanderRate) * Wander * scale;
        builder.AddQuad(center, axes.Right * half, axes.Up * half * Aspect, particle.Tint * ColorOverLife.Evaluate(age),
                        SheetCell(particle));
    }
    builder.WriteTo(_quads);
    // The result points at the member, so the quads outlive this call.
    return {&_quads};
}

} // namespace Tarvish
