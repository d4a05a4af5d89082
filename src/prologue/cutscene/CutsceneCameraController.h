// Hands the main camera to the animated rig of a cut-scene (the raptor's leap, the T-rex's attack): it blends onto
// the rig's camera dummy, rides it while the cut-scene lasts, and blends back to the game's own camera at its end.
// Its blends run on real time, so that a paused game still moves the camera.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class Camera;

class CutsceneCameraController : public Component {
    COMPONENT(CutsceneCameraController, Component)
public:
    void Begin(Node& rig);
    void End();
    /// This frame's step at once, for whatever places itself by the camera.
    void ForceUpdate();
    bool IsChasing() const { return _isChase; }
    Camera* CurCamera();
    /// The field of view that a rig's dummy carries in its turn about y.
    static float RigFov(float dummyYaw);

private:
    void OnAwake() override;
    void OnLateUpdate() override;
    void BlendIn();
    void BlendOut();
    void Place(Vector3 position, Vector3 lookAt, float fov);

    Ref<Node> _cameraOrigin;
    Ref<Node> _cameraTarget;
    Ref<Node> _cameraFov;
    float _nearPlane = 20;
    float _farPlane = 20000;
    std::string _cameraOriginName = "Main_Camera_003";
    std::string _cameraTargetName = "Main_Camera_003.Target";
    std::string _cameraFovName = "attach_fov";
    float _interpTime = 0.5f;

    Ref<Camera> _curCamera;
    float _prevCameraFov = 0;
    float _prevNearClipPlane = 0;
    float _prevFarClipPlane = 0;
    Vector3 _lastCameraOriginPos{0.0f};
    Vector3 _lastCameraTargetPos{0.0f};
    float _lastCameraFov = 0;
    double _beginTime = 0;
    double _outBeginTime = 0;
    bool _isChase = false;
    int _stepFrame = -1;
};

} // namespace Tarvish
