/*
 * Moves the test scene's camera once a frame, by a pending glide or else by mouse, keys and wheel.
 * The glide is one vector that shrinks each frame: x and z are the way over the ground, and y is
 * the change of zoom. Sideways moves keep the camera's height, while zooming shifts it along its
 * view and puts the target node where that view meets the ground.
 */
#include "devtools/assettest/TestCamera.h"

#include "engine/input/Input.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "ui/toolkit/events/EventCamera.h"

#include <limits>

namespace Tarvish::AssetTest_PC {

DEFINE_COMPONENT(TestCamera, ZoomMin, ZoomMax, _zoomCurrent);

namespace {

// Compared with a squared length, so a glide ends once less than one unit is left.
constexpr float SettledSquared = 1;
/// A notch of the wheel is a tenth of a zoom level.
constexpr float ZoomPerNotch = 0.1f;

Vector3 Flat(Vector3 vector) {
    return {vector.x, 0, vector.z};
}

} // namespace

void TestCamera::OnAwake() {
    _cameraTarget = GetNode()->Find("CameraTarget");
}

void TestCamera::MoveTo(Vector3 target, float zoomLevel) {
    const Vector3 from = _cameraTarget ? _cameraTarget->Position() : Vector3();
    _movingOffset = Flat(target - from);
    // A zoom level outside the limits leaves y at 0, and the glide then moves over the ground
    // only.
    if (zoomLevel >= ZoomMin && zoomLevel <= ZoomMax) _movingOffset.y = zoomLevel - _zoomCurrent;
}

void TestCamera::OnUpdate() {
    // While something is hit under the pointer nothing moves, and a pending glide waits as well.
    if (EventCamera::Raycast(Input::MousePosition())) return;
    // Until a glide has run out, dragging, keys and wheel have no effect.
    if (glm::dot(_movingOffset, _movingOffset) > std::numeric_limits<float>::min()) return Glide();
    if (Input::WentDown(KeyCode::Mouse0) || Input::IsHeld(KeyCode::Mouse0))
        Drag();
    else
        MoveByKeys();
    if (const float wheel = Input::Wheel().y; wheel != 0) UpdateZoomLevel(wheel * ZoomPerNotch);
}

void TestCamera::Glide() {
    const Vector3 half = _movingOffset / 2.f;
    _movingOffset -= half;
    Vector3 step = half;
    // Halving alone would never arrive. A way of 10 is covered in steps of 5, 2.5, 1.25 and a last
    // 1.25, which is the half of 0.625 plus the equal rest.
    if (glm::dot(_movingOffset, _movingOffset) < SettledSquared) {
        step += _movingOffset;
        _movingOffset = {};
    }
    MoveOnGround(step);
    UpdateZoomLevel(step.y);
}

void TestCamera::Drag() {
    const Camera* camera = GetNode()->Get<Camera>();
    if (!camera) return;
    const std::optional<Vector3> point = OnGround(camera->ScreenToRay(Input::MousePosition()));
    if (!point) return;
    if (Input::WentDown(KeyCode::Mouse0)) {
        _beginMovePosition = *point;
        return;
    }
    // If the ground was grabbed at x 100 and the pointer is now over 130, the camera moves by -30
    // and the pointer is over 100 again. The grabbed point therefore stays valid for the whole
    // drag.
    MoveOnGround(_beginMovePosition - *point);
}

void TestCamera::MoveByKeys() {
    const float horizontal = static_cast<float>(Input::IsHeld(KeyCode::RightArrow) || Input::IsHeld(KeyCode::D)) -
                             static_cast<float>(Input::IsHeld(KeyCode::LeftArrow) || Input::IsHeld(KeyCode::A));
    const float vertical = static_cast<float>(Input::IsHeld(KeyCode::UpArrow) || Input::IsHeld(KeyCode::W)) -
                           static_cast<float>(Input::IsHeld(KeyCode::DownArrow) || Input::IsHeld(KeyCode::S));
    if (horizontal == 0 && vertical == 0) return;
    const Vector3 direction = Flat(GetNode()->Right() * horizontal + GetNode()->Forward() * vertical);
    // A camera that looks straight down has no forward direction over the ground, and a zero
    // vector cannot be normalised.
    if (glm::dot(direction, direction) <= 0) return;
    MoveOnGround(glm::normalize(direction) * KeyStep);
}

void TestCamera::UpdateZoomLevel(float change) {
    const float before = _zoomCurrent;
    _zoomCurrent = std::clamp(_zoomCurrent + change, ZoomMin, ZoomMax);
    // Moves by the change that was left after clamping: from 0.95, a notch of 0.1 under a limit of
    // 1 moves the camera 50 units, not 100.
    GetNode()->SetPosition(GetNode()->Position() + GetNode()->Forward() * (ZoomDistance * (_zoomCurrent - before)));
    if (!_cameraTarget) return;
    if (const std::optional<Vector3> point = OnGround({GetNode()->Position(), GetNode()->Forward()}))
        _cameraTarget->SetPosition(*point);
}

void TestCamera::MoveOnGround(Vector3 offset) {
    GetNode()->SetPosition(GetNode()->Position() + Flat(offset));
}

std::optional<Vector3> TestCamera::OnGround(const Ray& ray) {
    const std::optional<float> distance = ray.DistanceToPlane({}, Axis::Up);
    if (!distance) return std::nullopt;
    return Flat(ray.PointAt(*distance));
}

} // namespace Tarvish::AssetTest_PC
