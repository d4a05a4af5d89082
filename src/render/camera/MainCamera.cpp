/*
 * Places a camera behind a target along a fixed view direction and fits its clip planes to the
 * ground it sees. UpdateCameraTarget stores the target and has UpdateCameraPosition set the pose;
 * the planes are refitted there only when a change of zoom, screen, angle or target height has
 * raised _needUpdateCamera. PostUpdateCameraTarget comes after that, because it shifts the
 * finished pose, publishes it to shaders and raises CameraUpdated. The static conversions go
 * through the singleton and need it to exist.
 */
#include "render/camera/MainCamera.h"

#include "actors/player/PlayerBehavior.h"
#include "app/platform/Platform.h"
#include "app/settings/ConfigInstance.h"
#include "engine/math/Scalar.h"
#include "engine/render/Camera.h"
#include "engine/render/shading/PropertyValues.h"
#include "engine/window/Screen.h"
#include "render/camera/AccelerationChecker.h"
#include "render/screen/PostProcessVolume.h"
#include "ui/toolkit/widgets/UIRoot.h"

namespace Tarvish {
namespace {

constexpr float DefaultDistance = 10000;
// Keeps the framed area about the same size while a manual field of view changes: 5 degrees gives
// a distance of 10000, 10 degrees gives 5000.
constexpr float DistanceTimesManualFov = 50000;
constexpr float WidestFov = 8;
constexpr float SmallestZoom = 0.01f;
constexpr float NearMargin = 100;
constexpr float NearestNear = 200;
constexpr float NearestFar = 1000;

Vector2 ScreenCenter() {
    return Vector2(Screen::Width(), Screen::Height()) / 2.f;
}

} // namespace

DEFINE_COMPONENT(MainCamera, TargetTransform, _maxHeightForNearPlane, _additionalHeightForFarPlane, _manualFov);

void MainCamera::OnAwake() {
    GetCamera().SortsAlongView = true;
    _defaultCameraAngle = ToEuler(GetNode()->LocalRotation());
    if (auto* volume = GetNode()->Get<PostProcessVolume>(); volume && Platform::Instance().UsePCRenderer()) {
        volume->SetEnabled(true);
        ConfigInstance::UpdatePostProcessingSettings();
    }
}

void MainCamera::OnEnable() {
    Screen::Resized().Add(this, &MainCamera::OnScreenResize);
    OnScreenResize();
}

void MainCamera::OnDisable() {
    Screen::Resized().Remove(this, &MainCamera::OnScreenResize);
}

// Without a manual field of view, a 1920 by 1080 screen gives 0.5625 * 8 = 4.5 degrees, and a
// square or portrait one the full 8. An orthographic camera keeps its value, but its planes are
// still refitted.
void MainCamera::OnScreenResize() {
    if (_manualFov > 0)
        SetFov(_manualFov);
    else if (!GetCamera().Orthographic)
        SetFov(Clamp01(static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width())) * WidestFov);
    _needUpdateCamera = true;
}

Camera& MainCamera::GetCamera() const {
    if (!_camera) _camera = GetNode()->GetOrAdd<Camera>();
    return *_camera;
}

const std::shared_ptr<RenderTexture>& MainCamera::TargetTexture() const {
    return GetCamera().Target;
}

void MainCamera::SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
    GetCamera().Target = std::move(texture);
}

void MainCamera::SetZoom(float zoom) {
    // The flag is only ever added to here, so setting the same zoom twice does not drop a refit
    // that is still pending.
    _needUpdateCamera |= std::exchange(_zoom, zoom) != zoom;
}

void MainCamera::SetFov(float degrees) {
    GetCamera().FieldOfView = _fov = degrees;
}

float MainCamera::Distance() const {
    return _manualFov > 0 && _fov > 0 ? DistanceTimesManualFov / _fov : DefaultDistance;
}

void MainCamera::UpdateCameraTarget(Vector3 target) {
    static const PropertyId zoomRatioId = "_ZoomRatio";
    // The planes depend on the camera's height and pitch, so a target that moves on the level
    // needs no refit.
    _needUpdateCamera |= std::exchange(_lastCameraTargetPos, target).y != target.y;
    UpdateCameraPosition();
    ShaderGlobals().SetFloat(zoomRatioId, 1 / std::max(_zoom, SmallestZoom));
}

void MainCamera::UpdateCameraPosition() {
    _needUpdateCamera |= std::exchange(_cameraAngle, AngleOffset) != AngleOffset;
    const Vector3 lean =
        AccelerationChecker::HasInstance() ? AccelerationChecker::Instance()->FinalCamLeanAngle() : Vector3();
    Node& node = *GetNode();
    const Quaternion rotation = FromEuler(AngleOffset + _defaultCameraAngle + lean);
    // The lean tips the view too, and the planes are too tight to let that pass.
    _needUpdateCamera |= rotation != node.LocalRotation();
    node.SetLocalRotation(rotation);
    // Zoom 2 halves the distance, from 10000 to 5000. The lower limit keeps a zoom of zero from
    // dividing by zero.
    _cameraDistance = Distance() / std::max(_zoom, SmallestZoom);
    node.SetLocalPosition(_lastCameraTargetPos - node.Forward() * _cameraDistance);
    if (TargetTransform) {
        TargetTransform->SetPosition(_lastCameraTargetPos);
        TargetTransform->SetRotation({});
    }
    // Runs after the rotation and position are set, since the fit reads both from the node. The
    // flag is cleared in the same step, so one request costs one refit.
    if (std::exchange(_needUpdateCamera, false)) UpdateCameraNearFar();
}

// A ray falling at some pitch covers the height divided by the pitch's sine, and the cosine of
// half the field of view turns that into depth along the view. Near takes the steepest ray against
// the highest things, far the shallowest against the lowest ground. With the default heights, a
// camera 5000 up, pitched 30 degrees with a field of view of 5, gets about 1759 and 11251. The
// pitch must exceed half the field of view, or the upper ray never meets the ground.
void MainCamera::UpdateCameraNearFar() {
    const float pitch = glm::radians(ToEuler(GetNode()->LocalRotation()).x);
    const float halfFov = glm::radians(_fov) / 2;
    const auto depthAt = [&](float height, float rayPitch) {
        return std::cos(halfFov) * (GetNode()->LocalPosition().y - height) / std::sin(rayPitch);
    };
    GetCamera().Near = std::max(NearestNear, depthAt(_maxHeightForNearPlane, pitch + halfFov) - NearMargin);
    GetCamera().Far = std::max(NearestFar, depthAt(-_additionalHeightForFarPlane, pitch - halfFov));
}

void MainCamera::PostUpdateCameraTarget(Vector3 offset) {
    static const PropertyId cameraTargetId = "_CameraTarget";
    // The shift comes before the projection below, so shaders get the focus as seen from the final
    // pose. It does not pile up, as UpdateCameraPosition sets the position afresh.
    GetNode()->SetPosition(GetNode()->Position() + offset);
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    const Node* body = player ? player->GetBodyPartTransform(Shared::Battle::BodyPart::Body, true) : nullptr;
    const Vector3 focus = body ? body->Position() : _lastCameraTargetPos;
    ShaderGlobals().SetVector(cameraTargetId, Vector4(Vector2(GetCamera().WorldToViewport(focus)), 0, 0));
    CameraUpdated.Raise();
}

Vector3 MainCamera::WorldPositionToScreenPos(Vector3 world) const {
    return GetCamera().WorldToScreen(world);
}

Ray MainCamera::ScreenPointToRay(Vector2 screenPos) const {
    return GetCamera().ScreenToRay(screenPos);
}

Vector3 MainCamera::ScreenPosToWorldPos(Vector2 screenPos, float height) {
    return RayToWorldPos(Instance()->ScreenPointToRay(screenPos), height);
}

Vector3 MainCamera::RayToWorldPos(const Ray& ray, float height) {
    // A level ray never meets the plane and gives its origin instead of a division by zero. From
    // height 100 with a direction of -0.5 in y, height 0 lies 200 along the ray.
    return ray.Direction.y == 0 ? ray.Origin : ray.PointAt((height - ray.Origin.y) / ray.Direction.y);
}

Vector3 MainCamera::WorldToScreenPos(Vector3 world) {
    return Instance()->WorldPositionToScreenPos(world);
}

Ray MainCamera::WorldToScreenRay(Vector3 world) {
    return Instance()->ScreenPointToRay(WorldToScreenPos(world));
}

float MainCamera::TesselScale() {
    return 1 / UIRoot::PixelDensity();
}

Vector3 MainCamera::ScreenPosToTesselPos(Vector2 screenPos, Node* relativeTo) {
    const Vector3 uiPos((screenPos - ScreenCenter()) * TesselScale(), 0);
    if (!relativeTo) return uiPos;
    const auto* root = relativeTo->GetInParents<UIRoot>();
    // The centred position is taken as local to the UI root, so it goes out to the world through
    // the root and back into the node. Without a root it counts as a world position already.
    return relativeTo->ToLocal(root ? root->GetNode()->ToWorld(uiPos) : uiPos);
}

Vector3 MainCamera::WorldToTesselPos(Vector3 world, Node* relativeTo) {
    return ScreenPosToTesselPos(WorldToScreenPos(world), relativeTo);
}

Vector3 MainCamera::TesselPosToScreenPos(Vector3 uiPos) {
    return {Vector2(uiPos) / TesselScale() + ScreenCenter(), uiPos.z};
}

Vector3 MainCamera::TesselPosToWorldPos(Vector3 uiPos) {
    return ScreenPosToWorldPos(TesselPosToScreenPos(uiPos));
}

} // namespace Tarvish
