#include "devtools/overlays/LatencyDisplay.h"

#include "core/text/L10N.h"
#include "net/Connections.h"
#include "ui/toolkit/Palette.h"
#include "ui/toolkit/text/UILabel.h"

#include <cmath>

namespace Tarvish::Development {

DEFINE_COMPONENT(LatencyDisplay, _latencyLabel);

namespace {
constexpr int GoodPing = 200;
constexpr int FairPing = 500;
constexpr Color Yellow = Color::FromRgb(0xe8c547);
} // namespace

int LatencyDisplay::Milliseconds(double pingSeconds) {
    return static_cast<int>(std::nearbyint(pingSeconds * 1000));
}

Color LatencyDisplay::ColorOf(int milliseconds) {
    if (milliseconds <= GoodPing) return Palette::Good;
    return milliseconds <= FairPing ? Yellow : Palette::Danger;
}

void LatencyDisplay::OnUpdate() {
    const int ms = Milliseconds(Connections::Frontend().Ping());
    if (ms != _prevLatency) {
        _latencyLabel->SetText(L10N::T::Format("Ping: {0}", ms));
        _prevLatency = ms;
    }
    _latencyLabel->SetColor(ColorOf(ms));
}

} // namespace Tarvish::Development
