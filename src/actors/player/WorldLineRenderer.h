// The strokes that one player draws on the ground, which stay for a while and then fade.
#pragma once

#include "engine/scene/Component.h"

#include <deque>

namespace Tarvish {

class LineRenderer;
class Material;

class WorldLineRenderer : public Component {
    COMPONENT(WorldLineRenderer, Component)

public:
    /// Starts a new stroke.
    void AddLineSegment();
    /// In client coordinates.
    void AddLinePoint(Vector3 point);
    bool IsDrawing() const { return !_lineSegmentList.empty(); }

private:
    struct LineSegment {
        Ref<LineRenderer> Line;
        double BeginTime = 0;
    };

    void OnUpdate() override;
    void OnDestroy() override;
    void RemoveOldest();

    float _fadeTime = 2;
    float _fadeBeginTime = 10;
    int _maxPointCount = 100;
    /// In pixels, at the camera's reference distance.
    float _width = 4;
    std::shared_ptr<Material> _lineMaterial;

    /// The oldest first.
    std::deque<LineSegment> _lineSegmentList;
};

} // namespace Tarvish
