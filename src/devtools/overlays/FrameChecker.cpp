#include "devtools/overlays/FrameChecker.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "ui/toolkit/Palette.h"
#include "ui/toolkit/text/UILabel.h"

#include <cmath>

namespace Tarvish::Development {

DEFINE_COMPONENT(FrameChecker, _showFrameRateOnConsole, _consoleMsgInterval, _fpsLabel);

int FrameChecker::RateTimes100(int frames, double seconds) {
    return static_cast<int>(std::nearbyint(frames / seconds * 100));
}

std::string FrameChecker::Text(int rateTimes100) {
    return Concat("FPS: ", rateTimes100 / 100);
}

void FrameChecker::OnStart() {
    _lastCheckTime = _lastCheckTimeConsole = Time::Real();
}

void FrameChecker::OnUpdate() {
    ++_frameCount;
    ++_frameCountConsole;
    const double now = Time::Real();
    if (now - _lastCheckTime >= 1) {
        const int rate = RateTimes100(_frameCount, now - _lastCheckTime);
        _fpsLabel->SetColor(rate >= MinNormalFrame * 100 ? Palette::Good : Palette::Danger);
        _fpsLabel->SetText(Text(rate));
        _frameCount = 0;
        _lastCheckTime = now;
    }
    if (_showFrameRateOnConsole && now - _lastCheckTimeConsole >= _consoleMsgInterval) {
        LongIntervalRate = RateTimes100(_frameCountConsole, now - _lastCheckTimeConsole);
        _frameCountConsole = 0;
        _lastCheckTimeConsole = now;
    }
}

} // namespace Tarvish::Development
