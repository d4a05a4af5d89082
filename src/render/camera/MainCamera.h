// The world camera: a narrow view from far away at a fixed angle, whose zoom changes only the distance. It also
// converts between the world, screen pixels and the interface's ("Tessel") units.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/math/Ray.h"

#include <memory>

namespace Tarvish {

class Camera;
class RenderTexture;

class MainCamera : public Singleton<MainCamera> {
    COMPONENT(MainCamera, Singleton)
public:
    /// Where the ray, or the one through a pixel, meets the level plane at a height.
    static Vector3 ScreenPosToWorldPos(Vector2 screenPos, float height = 0);
    static Vector3 RayToWorldPos(const Ray& ray, float height = 0);
    /// With the depth in z.
    static Vector3 WorldToScreenPos(Vector3 world);
    static Ray WorldToScreenRay(Vector3 world);

    /// The interface's units to a pixel. Its positions start at the centre of the screen, or are local to `relativeTo`.
    static float TesselScale();
    static Vector3 ScreenPosToTesselPos(Vector2 screenPos, Node* relativeTo = nullptr);
    static Vector3 WorldToTesselPos(Vector3 world, Node* relativeTo = nullptr);
    static Vector3 TesselPosToScreenPos(Vector3 uiPos);
    static Vector3 TesselPosToWorldPos(Vector3 uiPos);

    /// Raised at the end of every update of the pose.
    Event<> CameraUpdated;
    /// When set, it is kept at the camera's target, unrotated.
    Ref<Node> TargetTransform;
    /// Euler degrees added to the angle that the scene gave the camera.
    Vector3 AngleOffset;

    Camera& GetCamera() const;
    const std::shared_ptr<RenderTexture>& TargetTexture() const;
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture);
    Vector3 WorldPositionToScreenPos(Vector3 world) const;
    Ray ScreenPointToRay(Vector2 screenPos) const;

    float Zoom() const { return _zoom; }
    void SetZoom(float zoom);
    float Fov() const { return _fov; }
    void SetFov(float degrees);
    /// At zoom 1, and now.
    float Distance() const;
    float CameraDistance() const { return _cameraDistance; }
    Vector3 LastCameraTargetPos() const { return _lastCameraTargetPos; }
    /// The angle offset that the pose has.
    Vector3 CameraAngle() const { return _cameraAngle; }

    void UpdateCameraTarget(Vector3 target);
    /// Shifts the finished pose, and tells shaders and subscribers of it.
    void PostUpdateCameraTarget(Vector3 offset);
    void UpdateCameraPosition();
    /// Fits the clip planes around the visible ground; call it after moving the camera yourself.
    void UpdateCameraNearFar();
    void OnScreenResize();

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// How far above and below the ground things are still drawn.
    float _maxHeightForNearPlane = 4000;
    float _additionalHeightForFarPlane = 200;
    /// When positive, fixes the field of view.
    float _manualFov = 0;

    float _fov = 5;
    float _zoom = 1;
    float _cameraDistance = 0;
    bool _needUpdateCamera = true;
    Vector3 _defaultCameraAngle;
    Vector3 _cameraAngle;
    Vector3 _lastCameraTargetPos;
    mutable Ref<Camera> _camera;
};

} // namespace Tarvish
