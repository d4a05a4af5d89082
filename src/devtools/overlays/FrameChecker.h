// Shows the frame rate of the last second, green from 30 frames a second and red below.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {
class UILabel;
}

namespace Tarvish::Development {

class FrameChecker : public Component {
    COMPONENT(FrameChecker, Component)

public:
    static constexpr int MinNormalFrame = 30;

    /// Hundredths of a frame a second, rounded half to even.
    static int RateTimes100(int frames, double seconds);
    /// "FPS: " and the whole frames, and whether that is normal.
    static std::string Text(int rateTimes100);

    /// The last long-interval rate, in hundredths; -1 until the first interval has passed.
    int LongIntervalRate = -1;

private:
    void OnStart() override;
    void OnUpdate() override;

    bool _showFrameRateOnConsole = true;
    float _consoleMsgInterval = 30;
    Link<UILabel> _fpsLabel;
    int _frameCount = 0;
    double _lastCheckTime = 0;
    int _frameCountConsole = 0;
    double _lastCheckTimeConsole = 0;
};

} // namespace Tarvish::Development
