// Photographs the player's estate from above as one large JPEG. The world stands still, the camera turns orthographic
// and draws into a picture of its own, and the hidden player is carried over a grid of shots, each taken once the
// ground and the structures there have loaded; every row of shots is encoded and dropped before the next is taken.
#pragma once

#include "core/maths/Point2.h"
#include "core/scene/Singleton.h"
#include "engine/base/Callback.h"
#include "engine/math/Vector.h"

#include <optional>
#include <string>

namespace Tarvish {

class Camera;

namespace Render::PersonalMaps {

class PersonalMaps : public Singleton<PersonalMaps> {
    COMPONENT(PersonalMaps, Singleton)

public:
    static constexpr int JpegQuality = 90;
    /// How long the finished strip may keep a frame encoding before the rest waits for the next frame.
    static constexpr double EncodeSecondsPerFrame = 0.004;
    /// A place whose ground never loads is photographed as it is after this long.
    static constexpr double MostLoadingSeconds = 15;
    static constexpr double CancelWaitSeconds = 2;

    /// Progress from 0 to 1 after every shot; none once the capture is cancelled.
    using OnProgress = Callback<void(std::optional<float>)>;
    /// The JPEG file, or none when cancelled or failed.
    using OnResult = Callback<void(std::optional<std::string>)>;

    /// The grid of shots over an area.
    struct Steps {
        Point2 Count;
        /// The first shot's centre, on the world's plane.
        Vector3 Start;
    };

    /// The tiles from `minTile` to `maxTile`. Ignored while a capture runs.
    void Capture(Point2 minTile, Point2 maxTile, OnProgress onProgress, OnResult onResult);
    /// The capture stops at its next check and gives nothing.
    void Cancel();
    bool IsWorking() const { return _isWorking; }
    bool IsCanceled() const { return _isCanceled; }

    /// The area's left-bottom and right-top corners in map coordinates.
    static std::pair<Vector2, Vector2> GetCaptureArea(Point2 minTile, Point2 maxTile);
    /// The world offsets of one shot to the right and one shot up, for a camera in the capture settings.
    static std::pair<Vector3, Vector3> GetScreenPosInterval(const Camera& camera, int width, int height);
    /// One shot more than the area strictly needs on each axis, centred on it.
    static Steps GetTotalCaptureSteps(Vector2 leftBottom, Vector2 rightTop, Vector3 intervalX, Vector3 intervalY);

private:
    Routine CoCapture(Point2 minTile, Point2 maxTile, OnProgress onProgress, OnResult onResult);
    /// `world` on the world's plane, not the client's. Without a wait, until the place has loaded.
    Routine CoSetPositionAndWaiting(Vector3 world, double waitSeconds);
    bool IsAreaLoaded(Vector3 world) const;

    bool _isWorking = false;
    bool _isCanceled = false;
};

} // namespace Render::PersonalMaps

} // namespace Tarvish
