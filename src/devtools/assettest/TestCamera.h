// The asset test scene's camera, looking down on a ground plane: dragged with the left button so that the grabbed
// ground stays under the pointer, moved by the arrow keys, zoomed by the wheel, and glided to a point.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

struct Ray;

namespace AssetTest_PC {

class TestCamera : public Component {
    COMPONENT(TestCamera, Component)
public:
    /// Units a frame that the keys move the camera.
    static constexpr float KeyStep = 20;
    /// Units along the view that one zoom level moves the camera.
    static constexpr float ZoomDistance = 1000;

    float ZoomMin = 0;
    float ZoomMax = 1;

    /// Glides the camera until its target point is at the given point; the zoom glides too when it lies within
    /// the limits.
    void MoveTo(Vector3 target, float zoomLevel);
    float ZoomLevel() const { return _zoomCurrent; }

private:
    void OnAwake() override;
    void OnUpdate() override;
    /// Half of the pending glide a frame, and the rest once it is short.
    void Glide();
    void Drag();
    void MoveByKeys();
    void UpdateZoomLevel(float change);
    /// Moves over the ground only.
    void MoveOnGround(Vector3 offset);
    /// Where the ray meets the ground, if it does.
    static std::optional<Vector3> OnGround(const Ray& ray);

    float _zoomCurrent = 0.5f;
    Vector3 _beginMovePosition{};
    Vector3 _movingOffset{};
    Ref<Node> _cameraTarget;
};

} // namespace AssetTest_PC
} // namespace Tarvish
