// Whether any of a figure showed the last time a camera looked, so that one wholly hidden behind something solid is not
// drawn. The renderers that share one test (a figure's parts) are drawn or left out together; the
// camera tests the box of those it has in view against the depth of what it drew, after all its draws, and goes by the
// answer once the device has given it, a frame or two later.
#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/gl/GpuHandle.h"

#include <optional>

namespace Tarvish {

class Camera;

class ShowingTest {
public:
    /// How far beyond the renderers' box the test looks: a figure found hidden is left out only while it and the camera
    /// have moved less than this since, so that one stepping out from behind a wall is drawn at once.
    static constexpr float Margin = 40;
    /// Nor once the camera has turned further than this (the cosine of the angle) since.
    static constexpr float SameDirection = 0.9995f;
    /// An answer that holds is asked again after this many frames, for what has moved in front or away meanwhile.
    static constexpr int FramesAnswerHolds = 6;

private:
    friend class CameraPass;

    /// What a camera asked, and once answered, whether nothing of the box showed.
    struct Asked {
        Bounds Box;
        Vector3 Eye{0}, Forward{0};
        /// Compared, never followed.
        const Camera* By = nullptr;
        int Frame = 0;
        bool Hidden = false;
    };

    GpuHandle _query{GpuHandle::Kind::Query};
    std::optional<Asked> _pending, _answer;
};

} // namespace Tarvish
