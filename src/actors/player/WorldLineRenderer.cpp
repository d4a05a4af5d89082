/*
 * Collects points into strokes, each with a node, a line renderer and a start time of its own, and
 * fades each stroke by its age. Strokes are added at the back and removed at the front, so the
 * front one is always the most faded. RemoveOldest also destroys the stroke's node, which is why
 * every removal goes through it.
 */
#include "actors/player/WorldLineRenderer.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/scene/Layers.h"
#include "render/camera/MainCamera.h"

namespace Tarvish {
namespace {

/// Another player decides how many strokes there are; beyond this the oldest go early.
constexpr std::size_t MostStrokes = 128;
constexpr float ReferenceDistance = 7500;

} // namespace

DEFINE_COMPONENT(WorldLineRenderer, _fadeTime, _fadeBeginTime, _maxPointCount, _width, _lineMaterial);

void WorldLineRenderer::AddLineSegment() {
    if (_lineSegmentList.size() == MostStrokes) RemoveOldest();
    Node* node = Node::Create(Concat("LineSegment", _lineSegmentList.size()));
    node->Layer = LayerNamed("Overlay Effect");
    auto* line = node->Add<LineRenderer>();
    const float distance = MainCamera::HasInstance() ? MainCamera::Instance()->CameraDistance() : 0;
    // The width is fixed when the stroke starts: at a distance of 3750 the default 4 becomes 8
    // pixels. Without a camera distance it stays 4, which also avoids dividing by zero.
    line->Width = distance > 0 ? _width * ReferenceDistance / distance : _width;
    line->WidthInPixels = true;
    line->SetSharedMaterial(_lineMaterial);
    _lineSegmentList.push_back({line, Time::Now()});
}

void WorldLineRenderer::AddLinePoint(Vector3 point) {
    if (_lineSegmentList.empty()) AddLineSegment();
    if (const auto& points = _lineSegmentList.back().Line->Points;
        std::ssize(points) >= std::max(_maxPointCount - 1, 2)) {
        // Copied before the new stroke becomes the last one. Starting that stroke at the same
        // point leaves no gap; by default this happens once 99 points are in.
        const Vector3 joint = points.back();
        AddLineSegment();
        _lineSegmentList.back().Line->Points.push_back(joint);
    }
    _lineSegmentList.back().Line->Points.push_back(point);
}

void WorldLineRenderer::OnUpdate() {
    const auto opacityOf = [this](const LineSegment& stroke) {
        // Age counts from the stroke's start, not its last point. By default it is opaque until 10
        // seconds, half faded at 11 and removed at 12.
        return 1 - InverseLerp(_fadeBeginTime, _fadeBeginTime + _fadeTime, float(Time::Now() - stroke.BeginTime));
    };
    while (IsDrawing() && opacityOf(_lineSegmentList.front()) <= 0) RemoveOldest();
    for (const auto& stroke : _lineSegmentList) stroke.Line->Tint = Colors::White.WithAlpha(opacityOf(stroke));
}

void WorldLineRenderer::OnDestroy() {
    while (IsDrawing()) RemoveOldest();
}

void WorldLineRenderer::RemoveOldest() {
    // The list must not be empty here. An entry whose line is already gone is simply dropped.
    if (const LineRenderer* line = _lineSegmentList.front().Line) line->GetNode()->Destroy();
    _lineSegmentList.pop_front();
}

} // namespace Tarvish
