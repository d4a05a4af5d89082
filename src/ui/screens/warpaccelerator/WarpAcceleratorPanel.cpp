/*
 * Draws a phase as a ring of three coloured stretches with a turning cursor, and an intermission
 * as a draining gauge. InitializeStateSprite lays the ring out once on awake and fixes the stretch
 * ends; UpdateProcessingPhase later relies on those ends and on the order in which the sprites
 * were taken from the pool. Both updates compare the message's StatusUntil with the predicted
 * server time, so they can be called repeatedly with the same message. ShowPhaseWidget and
 * ShowWaitWidget go through Flip, which remembers the last request for each panel.
 */
#include "ui/screens/warpaccelerator/WarpAcceleratorPanel.h"

#include "data/constants/Constants.h"
#include "engine/scene/Node.h"
#include "net/Connections.h"
#include "ui/toolkit/tweens/TweenRotation.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace Tarvish {

DEFINE_COMPONENT(WarpAcceleratorPanel, _phaseWidget, Keyed("phase-state-sprite", _phaseStateSprites),
                 _phaseStateSeparators, _phaseLabel, _phaseTimerCursor, _waveView, _waitWidget, _waitTimerGauge);

namespace {

// The ring runs from 144 degrees down to -144, which leaves a gap of 72 degrees.
constexpr float RingStart = 144;
constexpr float RingSweep = 288;
constexpr float LastSeconds = 10;
constexpr float FlipSeconds = 0.3f;

Color Rgb(int r, int g, int b) {
    return Color::FromRgb(static_cast<std::uint32_t>(r << 16 | g << 8 | b));
}

// Gives 0 while the constants are absent; StretchEnds and ProgressAt both check for that before
// dividing.
float PhaseTime() {
    const auto* constants = Yaml::Constants::Instance();
    return constants ? constants->WarpAccelerator.PhaseTime : 0;
}

void Turn(Node& node, float degrees) {
    node.SetLocalRotation(glm::angleAxis(glm::radians(degrees), Vector3(0, 0, 1)));
}

} // namespace

const std::array<std::pair<Color, Color>, 3> WarpAcceleratorPanel::StretchColors = {
    std::pair{Rgb(51, 184, 99), Rgb(25, 81, 46)}, std::pair{Rgb(255, 161, 3), Rgb(111, 71, 5)},
    std::pair{Rgb(242, 53, 4), Rgb(108, 22, 3)}};

std::array<float, 3> WarpAcceleratorPanel::StretchEnds(float phaseTime) {
    // A phase of 60 seconds gives {0.5, 50 / 60 = 0.833, 1}. Without a phase time the second end
    // becomes 1, which avoids the division.
    return {0.5f, phaseTime <= 0 ? 1.f : (phaseTime - LastSeconds) / phaseTime, 1.f};
}

float WarpAcceleratorPanel::ProgressAt(double statusUntil, double now, float phaseTime) {
    if (phaseTime <= 0) return 0;
    // With 15 of 60 seconds left this is 1 - 0.25 = 0.75. The clamp holds the result at 1 after
    // the end, and at 0 when more than a whole phase remains.
    return 1 - std::clamp(static_cast<float>((statusUntil - now) / phaseTime), 0.f, 1.f);
}

// An end belongs to its own stretch: with {0.5, 0.833, 1}, progress 0.5 gives 0 and 0.75 gives 1.
// Progress beyond the last end falls back to the last stretch.
int WarpAcceleratorPanel::StretchOf(float progress, const std::array<float, 3>& ends) {
    for (int stretch = 0; stretch < static_cast<int>(ends.size()); ++stretch)
        if (ends[stretch] >= progress) return stretch;
    return static_cast<int>(ends.size()) - 1;
}

void WarpAcceleratorPanel::OnAwake() {
    InitializeStateSprite();
}

void WarpAcceleratorPanel::InitializeStateSprite() {
    // Taken once here; the ring's geometry and the later progress updates must share the same
    // ends.
    _processingStateRatio = StretchEnds(PhaseTime());
    _phaseStateSprites.UseBase = true;
    _phaseStateSprites.Init();
    _phaseStateSeparators.Init();
    _phaseStateSprites.BeginLoad();
    _phaseStateSeparators.BeginLoad();
    float start = 0;
    for (int stretch = 0; stretch < 3; ++stretch) {
        const float end = _processingStateRatio[stretch];
        // The order matters: UpdateProcessingPhase finds the progress sprite at index 2 * stretch
        // and its ground at 2 * stretch + 1.
        UISprite* progress = _phaseStateSprites.GetNext();
        UISprite* ground = _phaseStateSprites.GetNext();
        // Both pieces cover the same arc, so the progress has to lie one depth above its ground.
        progress->SetDepth(ground->GetDepth() + 1);
        for (UISprite* sprite : {progress, ground}) {
            // The second stretch starts at 0.5, so it is turned to 144 - 288 * 0.5 = 0 degrees.
            Turn(*sprite->GetNode(), RingStart - RingSweep * start);
            // A fill of 1 is a full circle, hence the division by 360: a stretch from 0.5 to 0.833
            // fills 0.333 * 288 / 360, about 0.267.
            sprite->SetFillAmount((end - start) * RingSweep / 360);
        }
        // Separators stand only where two stretches meet, so the first stretch gets none.
        if (stretch >= 1) Turn(*_phaseStateSeparators.GetNext(), RingStart - RingSweep * start);
        start = end;
    }
    _phaseStateSprites.EndLoad();
    _phaseStateSeparators.EndLoad();
}

int WarpAcceleratorPanel::UpdateProcessingPhase(const Messages::WarpAccelerator& accelerator) {
    const double now = Connections::Frontend().GetPredictedServerTime();
    const float progress = ProgressAt(accelerator.StatusUntil.value_or(0), now, PhaseTime());
    Turn(*_phaseTimerCursor, RingStart + (-RingSweep) * progress);
    const int current = StretchOf(progress, _processingStateRatio);
    // The whole ring takes the colours of the current stretch, including the stretches already
    // passed.
    const auto& [fore, back] = StretchColors[current];
    float start = 0;
    for (int stretch = 0; stretch < 3 && 2 * stretch + 1 < _phaseStateSprites.Count(); ++stretch) {
        UISprite* bar = _phaseStateSprites[2 * stretch];
        UISprite* ground = _phaseStateSprites[2 * stretch + 1];
        bar->SetColor(fore);
        ground->SetColor(back);
        const float end = _processingStateRatio[stretch];
        // The ground keeps the fill set at initialization, so it serves as the full length for the
        // bar above it.
        const float full = ground->GetFillAmount();
        // Later stretches are empty and earlier ones full. At progress 0.75 in the stretch from
        // 0.5 to 0.833, the bar gets 0.25 / 0.333 = 0.75 of its full length. The lower bound on
        // the divisor covers a stretch of zero width.
        bar->SetFillAmount(stretch > current   ? 0
                           : stretch < current ? full
                                               : (progress - start) / std::max(end - start, 1e-6f) * full);
        start = end;
    }
    return current;
}

void WarpAcceleratorPanel::UpdateWaitGauge(const Messages::WarpAccelerator& accelerator) {
    const auto* constants = Yaml::Constants::Instance();
    const float breaktime = constants ? constants->WarpAccelerator.Breaktime : 0;
    const double left = accelerator.StatusUntil.value_or(0) - Connections::Frontend().GetPredictedServerTime();
    // The gauge drains: 15 seconds left of a 60-second break fill a quarter. A missing or zero
    // break time shows it empty.
    _waitTimerGauge->SetFillAmount(breaktime <= 0 ? 0 : std::clamp(static_cast<float>(left / breaktime), 0.f, 1.f));
}

void WarpAcceleratorPanel::ShowPhaseWidget(bool show) {
    Flip(*_phaseWidget, show, _isShowPhaseWidget);
}

void WarpAcceleratorPanel::ShowWaitWidget(bool show) {
    Flip(*_waitWidget, show, _isShowWaitWidget);
}

void WarpAcceleratorPanel::Flip(Node& panel, bool show, std::optional<bool>& last) {
    // Set may repeat the same request with each message, and a repeat must not restart the tween.
    // An unset value equals neither true nor false, so the first request always passes.
    if (last == show) return;
    last = show;
    if (show) {
        // Flips in once the other has flipped out.
        panel.SetActive(true);
        auto* tween = TweenRotation::Begin(&panel, FlipSeconds, Vector3(0, 0, 0));
        tween->From = Vector3(0, -90, 0);
        tween->Delay = FlipSeconds;
        // Puts the panel edge-on at -90 degrees now; otherwise it could be seen face-on during the
        // delay.
        tween->SetCurrentValueToStart();
        return;
    }
    if (!panel.IsActiveSelf()) return;
    auto* tween = TweenRotation::Begin(&panel, FlipSeconds, Vector3(0, 90, 0));
    // The panel is deactivated only after it has turned away, and the reference is checked because
    // the node may be gone by then.
    tween->AddOnFinishedOnce({this, [node = Ref<Node>(&panel)] {
                                  if (node) node->SetActive(false);
                              }});
}

void WarpAcceleratorPanel::ClearPanels() {
    // Recorded as hidden, to match the nodes deactivated below: a later request to show flips in
    // again, and a request to hide returns early.
    _isShowPhaseWidget = false;
    _isShowWaitWidget = false;
    _waveView.Clear();
    _phaseWidget->SetActive(false);
    _waitWidget->SetActive(false);
}

} // namespace Tarvish
