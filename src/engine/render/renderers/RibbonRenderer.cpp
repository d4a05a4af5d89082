/*
 * Lays points along the node's path, ages them, and builds a strip from those still alive.
 * OnLateUpdate drops expired points before it lays new ones. Several trails may share _points: a
 * point whose Number is 0 begins a trail, and BuildGeometry breaks the strip there.
 */
#include "engine/render/renderers/RibbonRenderer.h"

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(RibbonRenderer, Emitting, Life, MaxPoints, Width, MinVertexDistance, ColorOverLife, SizeOverLife);

void RibbonRenderer::Clear() {
    _points.clear();
    _currentTrailSize = 0;
    // With this reset, a renderer enabled again while Emitting is set starts a new trail and calls
    // OnTrailStarted.
    _wasEmitting = false;
}

void RibbonRenderer::OnDisable() {
    Base::OnDisable();
    Clear();
}

void RibbonRenderer::OnLateUpdate() {
    for (Point& point : _points) point.Age += Time::Delta();
    while (!_points.empty() && _points.front().Age >= Life) _points.pop_front();
    // Points expire from the front, so once earlier trails are gone the current one shrinks too.
    _currentTrailSize = std::min<int>(_currentTrailSize, _points.size());

    const bool starting = Emitting && !_wasEmitting;
    _wasEmitting = Emitting;
    if (starting) {
        // Earlier points stay to fade; the zero count makes the next AddPoint begin at Number 0.
        _currentTrailSize = 0;
        OnTrailStarted();
    }
    if (Emitting) LayPoints(Time::Delta());
}

void RibbonRenderer::LayPoints(float) {
    const Vector3 position = GetNode()->Position();
    // The count is tested first because at zero _points may be empty, with no back to read.
    if (_currentTrailSize == 0 || glm::distance(position, _points.back().Position) >= MinVertexDistance)
        AddPoint(position);
}

void RibbonRenderer::AddPoint(Vector3 position, std::optional<Vector3> position2) {
    Point point{position, position2};
    if (_currentTrailSize > 0) {
        point.Number = _points.back().Number + 1;
        point.Distance = _points.back().Distance + glm::distance(_points.back().Position, position);
    }
    _points.push_back(point);
    if (std::ssize(_points) > MaxPoints) _points.pop_front();
    _currentTrailSize = std::min<int>(_currentTrailSize + 1, _points.size());
}

Bounds RibbonRenderer::WorldBounds() const {
    Bounds bounds = Bounds::Around(GetNode()->Position());
    for (const Point& point : _points) {
        bounds.Include(Bounds::Around(point.Position, Vector3(Width)));
        bounds.Include(point.Position2.value_or(point.Position));
    }
    return bounds;
}

Renderer::Geometry RibbonRenderer::BuildGeometry(const Camera& camera) {
    if (_points.size() < 2) return {};
    const Vector3 view = camera.GetNode()->Forward();
    MeshBuilder& builder = MeshBuilder::Scratch();
    for (size_t i = 0; i < _points.size(); ++i) {
        const Point& point = _points[i];
        // The oldest point left may have a Number above 0 once those before it are gone, so the
        // index is tested as well.
        const bool joined = i > 0 && point.Number > 0;
        const float age = Life > 0 ? point.Age / Life : 0;
        const float size = SizeOverLife.Keys.empty() ? 1 : SizeOverLife.Evaluate(age);
        const Color color = ColorOverLife.Evaluate(age);
        if (point.Position2) {
            // Position2 stays fixed while the other edge closes in: a size of 0.25 leaves a
            // quarter of the span.
            builder.AddRung(glm::mix(*point.Position2, point.Position, size), *point.Position2, color, age, joined);
            continue;
        }
        const bool continues = i + 1 < _points.size() && _points[i + 1].Number > 0;
        // The flags count as 0 or 1: within a trail the heading spans both neighbours, at its ends
        // one, and it never reaches into another trail.
        const Vector3 heading = _points[i + continues].Position - _points[i - joined].Position;
        const Vector3 reach = Normalized(glm::cross(view, heading)) * Width * size / 2.f;
        builder.AddRung(point.Position - reach, point.Position + reach, color, age, joined);
    }
    builder.WriteTo(_strip);
    return {&_strip};
}

} // namespace Tarvish
