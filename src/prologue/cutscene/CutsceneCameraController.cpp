#include "prologue/cutscene/CutsceneCameraController.h"

#include "actors/control/PlayerController.h"
#include "core/scene/QUtility.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "render/camera/CameraController.h"
#include "render/camera/MainCamera.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(CutsceneCameraController, _nearPlane, _farPlane, _cameraOriginName, _cameraTargetName, _cameraFovName,
                 _interpTime);

namespace {

/// The game's camera comes back to the player over this long.
constexpr float ReturnSeconds = 1;

/// Half the height of what a camera this far off with this field of view frames.
float HalfHeight(float distance, float fov) {
    return distance * std::tan(glm::radians(fov) / 2);
}

/// The field of view that frames that half height from there.
float FramingFov(Vector3 from, Vector3 at, float halfHeight, float otherwise) {
    const float distance = glm::length(at - from);
    return distance > 0 ? glm::degrees(2 * std::atan(halfHeight / distance)) : otherwise;
}

/// Where the game's camera looks: the player, as far ahead of it as the camera stands off.
Vector3 GameFocus(const Node& camera, float otherwise) {
    const float reach = MainCamera::HasInstance() ? MainCamera::Instance()->CameraDistance() : otherwise;
    return camera.Position() + camera.Forward() * (reach > 0 ? reach : otherwise);
}

} // namespace

float CutsceneCameraController::RigFov(float dummyYaw) {
    // The dummy turns by 360 less the angle; its yaw may read as that or as the angle's negative.
    float fov = std::fmod(360 - dummyYaw, 360.f);
    if (fov < 0) fov += 360;
    return fov > 180 ? 360 - fov : fov;
}

namespace {} // namespace

void CutsceneCameraController::OnAwake() {
    SetEnabled(false);
}

Camera* CutsceneCameraController::CurCamera() {
    if (!_curCamera) _curCamera = GetNode()->Get<Camera>();
    return _curCamera.Get();
}

void CutsceneCameraController::Begin(Node& rig) {
    _beginTime = Time::Real();
    if (Camera* camera = CurCamera()) {
        _prevCameraFov = camera->FieldOfView;
        _prevNearClipPlane = camera->Near;
        _prevFarClipPlane = camera->Far;
    }
    _cameraOrigin = QUtility::FindObjectByName(&rig, _cameraOriginName, Inactive::Include);
    _cameraTarget = QUtility::FindObjectByName(&rig, _cameraTargetName, Inactive::Include);
    _cameraFov = QUtility::FindObjectByName(&rig, _cameraFovName, Inactive::Include);
    _isChase = true;
    SetEnabled(true);
}

void CutsceneCameraController::End() {
    _isChase = false;
    _outBeginTime = Time::Real();
    if (_cameraOrigin) _lastCameraOriginPos = _cameraOrigin->Position();
    if (_cameraTarget) _lastCameraTargetPos = _cameraTarget->Position();
    if (Camera* camera = CurCamera()) _lastCameraFov = camera->FieldOfView;
    if (PlayerController::HasInstance() && CameraController::HasInstance()) {
        CameraController::Instance()->Target(nullptr, ReturnSeconds);
        CameraController::Instance()->Offset({}, ReturnSeconds);
        CameraController::Instance()->ZoomRatio(1, ReturnSeconds);
    }
}

void CutsceneCameraController::OnLateUpdate() {
    if (std::exchange(_stepFrame, Time::FrameCount()) == Time::FrameCount()) return;
    _isChase ? BlendIn() : BlendOut();
}

void CutsceneCameraController::ForceUpdate() {
    if (IsEnabled()) OnLateUpdate();
}

void CutsceneCameraController::Place(Vector3 position, Vector3 lookAt, float fov) {
    Node& node = *GetNode();
    node.SetPosition(position);
    if (glm::length(lookAt - position) > 0) node.SetRotation(LookRotation(glm::normalize(lookAt - position)));
    if (Camera* camera = CurCamera()) camera->FieldOfView = fov;
}

void CutsceneCameraController::BlendIn() {
    if (!_cameraOrigin || !_cameraTarget) return;
    const float t = std::clamp(static_cast<float>(Time::Real() - _beginTime) / _interpTime, 0.f, 1.f);
    const Vector3 origin = _cameraOrigin->Position();
    const Vector3 target = _cameraTarget->Position();
    const float fov = _cameraFov ? RigFov(ToEuler(_cameraFov->LocalRotation()).y) : _prevCameraFov;
    // Between the game's camera, far off with a narrow view of the player, and the rig's, near with a wide one, the
    // camera frames what each frames, moving its look from the player to the rig's point: a field of view widened as
    // the camera still stands far off would show the whole island and its end, with the player a speck at the side.
    const Vector3 here = GetNode()->Position();
    const Vector3 focus = GameFocus(*GetNode(), glm::length(target - origin));
    Camera* camera = CurCamera();
    const float gameFov = camera ? camera->FieldOfView : fov;
    const Vector3 at = Lerp(here, origin, t), look = Lerp(focus, target, t);
    const float framed =
        Lerp(HalfHeight(glm::length(focus - here), gameFov), HalfHeight(glm::length(target - origin), fov), t);
    Place(at, look, FramingFov(at, look, framed, fov));
    if (camera) {
        camera->Near = _nearPlane;
        camera->Far = _farPlane;
    }
}

void CutsceneCameraController::BlendOut() {
    const float t = std::clamp(static_cast<float>(Time::Real() - _outBeginTime) / _interpTime, 0.f, 1.f);
    const float reach = glm::length(_lastCameraTargetPos - _lastCameraOriginPos);
    // Where the game's camera has put itself this frame, and what it frames there; on the way back as on the way in.
    const Vector3 here = GetNode()->Position();
    const Vector3 focus = GameFocus(*GetNode(), reach);
    const Vector3 at = Lerp(_lastCameraOriginPos, here, t), look = Lerp(_lastCameraTargetPos, focus, t);
    const float framed =
        Lerp(HalfHeight(reach, _lastCameraFov), HalfHeight(glm::length(focus - here), _prevCameraFov), t);
    Place(at, look, FramingFov(at, look, framed, _prevCameraFov));
    if (Camera* camera = CurCamera()) {
        camera->Near = _prevNearClipPlane;
        camera->Far = _prevFarClipPlane;
    }
    if (t >= 1) SetEnabled(false);
    if (MainCamera::HasInstance()) MainCamera::Instance()->UpdateCameraNearFar();
}

} // namespace Tarvish
