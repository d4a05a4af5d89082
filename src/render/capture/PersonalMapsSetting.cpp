/*
 * Switches the scene between play and capture, with the player's values held in static storage in
 * between. ApplyCaptureSettings is the gate: it ignores a call for the mode already in force,
 * saves the backup on the way in, and hands over to Apply, which runs the same steps in both
 * directions and lets captureMode choose each value. LeaveWithoutCamera is the shorter way out and
 * needs no camera.
 */
#include "render/capture/PersonalMapsSetting.h"

#include "actors/control/PlayerController.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "render/camera/CameraController.h"
#include "render/screen/CustomColorCorrectionEffect.h"
#include "world/water/WaterSurface.h"

#include <exception>
#include <utility>

namespace Tarvish::Render::PersonalMaps {

PersonalMapsSetting::BackupSettings PersonalMapsSetting::_backup;
bool PersonalMapsSetting::_inCaptureMode = false;

void PersonalMapsSetting::CreateBackup(Camera& camera) {
    // Without a camera controller the zoom fields keep what they held before; Apply then skips the
    // zoom as well.
    if (CameraController::HasInstance()) {
        _backup.Zoom = CameraController::Instance()->CurrentZoom();
        _backup.ZoomRange = CameraController::Instance()->CurrentZoomRange();
    }
    _backup.OrthographicSize = camera.OrthographicSize;
    _backup.TimeScale = Time::Scale();
}

void PersonalMapsSetting::ApplyCaptureSettings(Camera& camera, bool captureMode) {
    // Entering twice would save the capture's own values, such as a time scale of 0, over the
    // player's.
    if (captureMode == _inCaptureMode) return;
    if (captureMode) CreateBackup(camera);
    // Set before the steps run, so that after a failure half way a call with false still gets past
    // the check above and restores.
    _inCaptureMode = captureMode;
    try {
        Apply(camera, captureMode);
    } catch (const std::exception& error) {
        Log::Error(std::string("PersonalMaps ApplyCaptureSettings() failed: ") + error.what());
    }
}

void PersonalMapsSetting::LeaveWithoutCamera() {
    // The exchange clears the flag and tests its old value, so a second call changes nothing.
    if (!std::exchange(_inCaptureMode, false)) return;
    Time::SetScale(_backup.TimeScale);
    if (PlayerController::HasInstance()) PlayerController::Instance()->SetEnabled(true);
}

void PersonalMapsSetting::Apply(Camera& camera, bool captureMode) {
    if (PlayerController::HasInstance()) PlayerController::Instance()->SetEnabled(!captureMode);
    if (CustomColorCorrectionEffect::HasInstance())
        CustomColorCorrectionEffect::Instance()->UseOverlayAndDirtTexture = !captureMode;
    if (CameraController::HasInstance()) {
        // The player's range of zoom would hold the camera nearer than the capture wants it.
        const Vector2 range = captureMode ? Vector2(CaptureZoom, _backup.ZoomRange.y) : _backup.ZoomRange;
        CameraController::Instance()->ZoomRange(range.x, range.y, 0).Zoom(captureMode ? CaptureZoom : _backup.Zoom, 0);
    }
    camera.Orthographic = captureMode;
    camera.OrthographicSize = captureMode ? OrthographicSize : _backup.OrthographicSize;
    Time::SetScale(captureMode ? 0 : _backup.TimeScale);
    for (WaterSurface* water : Scene::FindAll<WaterSurface>(Inactive::Include)) water->SetEnabled(!captureMode);
    if (CustomColorCorrectionEffect::HasInstance()) {
        CustomColorCorrectionEffect::Instance()->DisableIndoorEffect = captureMode;
        CustomColorCorrectionEffect::Instance()->RefreshIndoorEffect();
    }
}

} // namespace Tarvish::Render::PersonalMaps
