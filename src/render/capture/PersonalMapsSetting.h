// What the island-map capture changes in the scene while it photographs, and the backup that puts it all back: the
// player's controls, the lens textures, the zoom, an orthographic view, the game's clock and the water's waves. The
// interface needs no hiding: the world camera, whose picture is read, never draws it.
#pragma once

#include "engine/math/Vector.h"

namespace Tarvish {

class Camera;

namespace Render::PersonalMaps {

class PersonalMapsSetting {
public:
    /// World units, half the height of the view.
    static constexpr float OrthographicSize = 1000;
    static constexpr float CaptureZoom = 0.1f;

    struct BackupSettings {
        float Zoom = 1;
        /// The least and the greatest zoom that the player could choose.
        Vector2 ZoomRange{0.7f, 2.2f};
        float OrthographicSize = 5;
        float TimeScale = 1;
    };

    /// Enters the capture settings (true), after saving what they change, or leaves them. A step that fails is
    /// logged, and the steps after it are skipped.
    static void ApplyCaptureSettings(Camera& camera, bool captureMode);
    static void CreateBackup(Camera& camera);
    /// Leaves the capture settings when the camera is gone already: the game's clock runs again.
    static void LeaveWithoutCamera();
    static bool IsInCaptureMode() { return _inCaptureMode; }

private:
    static void Apply(Camera& camera, bool captureMode);

    static BackupSettings _backup;
    static bool _inCaptureMode;
};

} // namespace Render::PersonalMaps

} // namespace Tarvish
