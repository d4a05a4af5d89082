// A trail that its node leaves behind, whose points fade and shrink with age.
#pragma once

#include "engine/math/ColorRamp.h"
#include "engine/math/Curve.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/Renderer.h"

#include <deque>
#include <optional>

namespace Tarvish {

/// By itself it follows the node with a strip that faces the camera; a subclass may lay the points instead.
/// The texture's u is a point's age, from 0 to 1.
class RibbonRenderer : public Renderer {
    COMPONENT(RibbonRenderer, Renderer)
public:
    struct Point {
        Vector3 Position;
        /// The other edge, for a ribbon spanned between two points.
        std::optional<Vector3> Position2;
        /// Counted from the start of its trail, as is the distance.
        int Number = 0;
        float Distance = 0;
        float Age = 0;
    };

    Bounds WorldBounds() const override;
    Geometry BuildGeometry(const Camera& camera) override;

    /// Oldest first; those of earlier trails that are still fading come before the current trail's.
    const std::deque<Point>& Points() const { return _points; }
    void Clear();

    /// Each time it is switched on a new trail begins.
    bool Emitting = true;
    float Life = 0.5f;
    int MaxPoints = 50;
    float Width = 10;
    float MinVertexDistance = 0.1f;
    ColorRamp ColorOverLife;
    /// Scales the width; of a spanned ribbon, toward its second edge. Empty keeps it.
    Curve SizeOverLife;

protected:
    void OnDisable() override;
    virtual void OnTrailStarted() {}
    /// Called after the updates of every frame in which it is emitting.
    virtual void LayPoints(float deltaTime);

    void AddPoint(Vector3 position, std::optional<Vector3> position2 = {});
    /// How many points the current trail has; they are the last of Points.
    int CurrentTrailSize() const { return _currentTrailSize; }

private:
    void OnLateUpdate() override;

    std::deque<Point> _points;
    int _currentTrailSize = 0;
    bool _wasEmitting = false;
    Mesh _strip;
};

} // namespace Tarvish
