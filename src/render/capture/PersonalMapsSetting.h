// What the island-map capture changes in the scene while it photographs, and the backup that puts it all back: the
// player's controls, the lens textures, the interface and the light mask, the zoom, a straight-down orthographic
// view, the game's clock and the water's waves.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

namespace Tarvish {

class Camera;
class Node;

namespace Render::PersonalMaps {

class PersonalMapsSetting {
public:
    static constexpr const char* InGameUIPath = "InGameUI";
    static constexpr const char* LightMaskPath = "PlayerController/LightMask";
    /// World units, half the height of the view.
    static constexpr float OrthographicSize = 1000;
    static constexpr float CaptureZoom = 0.1f;

    struct BackupSettings {
        Ref<Node> InGameUI;
        Ref<Node> LightMask;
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
    static bool IsInCaptureMode() { return _inCaptureMode; }

private:
    static void Apply(Camera& camera, bool captureMode);

    static BackupSettings _backup;
    static bool _inCaptureMode;
};

} // namespace Render::PersonalMaps

} // namespace Tarvish
