#include "ui/screens/prologue/overlay/PrologueOverlayGroup.h"

#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Node.h"
#include "prologue/guide/PrologueGuideSystem.h"
#include "prologue/scenery/PrologueTunnelController.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(PrologueOverlayGroup, _tunnelEffect);
DEFINE_COMPONENT(OverlayTunnelEffect, _beginPos, _endPos, _targetBlackPanelTexture, _targetWhitePanelTexture);

namespace {

float EaseOut(float ratio) {
    return 1 - (1 - ratio) * (1 - ratio);
}

/// The timings are the tunnel's, so that the panels pass with its sound and grading.
const PrologueTunnelController* Tunnel() {
    return PrologueTunnelController::HasInstance() ? PrologueTunnelController::Instance().Get() : nullptr;
}

} // namespace

void PrologueOverlayGroup::OnAwake() {
    if (_tunnelEffect) _tunnelEffect->SetActive(false);
}

void PrologueOverlayGroup::PlayTunnelEffect() {
    if (!_tunnelEffect) return;
    _tunnelEffect->SetActive(false);
    _tunnelEffect->SetActive(true);
}

bool PrologueOverlayGroup::IsTunnelPlaying() const {
    return _tunnelEffect && _tunnelEffect->IsActiveSelf();
}

void OverlayTunnelEffect::OnEnable() {
    StartRoutine(Play());
}

Routine OverlayTunnelEffect::Play() {
    if (!Tunnel()) co_return;
    const PrologueTunnelController& timing = *Tunnel();
    UIWidget& black = *_targetBlackPanelTexture;
    UIWidget& white = *_targetWhitePanelTexture;
    black.GetNode()->SetLocalPosition(_beginPos);
    white.GetNode()->SetLocalPosition(_beginPos);
    black.SetAlpha(timing._maxAlphaBlack);
    white.SetAlpha(timing._maxAlphaWhite);
    co_await Seconds(timing._preDelay);

    co_await Slide(black, timing._tunnelEnteringDuration);
    co_await Fade(black, timing._tunnelEnteringFadeOut);
    co_await Seconds(timing._tunnelLeavingDelay);
    co_await Slide(white, timing._tunnelLeavingDuration);
    co_await Fade(white, timing._tunnelLeavingFadeOut);

    GetNode()->SetActive(false);
    PrologueGuideSystem::Instance()->SetNextGuide(PrologueGuideSystem::PrologueGuideState::ReturnToSeat);
}

Routine OverlayTunnelEffect::Slide(UIWidget& panel, float seconds) {
    const Vector3 from = panel.GetNode()->LocalPosition();
    const double start = Time::Now();
    for (float elapsed = 0; elapsed < seconds; elapsed = static_cast<float>(Time::Now() - start)) {
        panel.GetNode()->SetLocalPosition(Lerp(from, _endPos, elapsed / seconds));
        co_await NextFrame();
    }
    panel.GetNode()->SetLocalPosition(_endPos);
}

Routine OverlayTunnelEffect::Fade(UIWidget& panel, float seconds) {
    const float from = panel.GetAlpha();
    const double start = Time::Now();
    for (float elapsed = 0; elapsed < seconds; elapsed = static_cast<float>(Time::Now() - start)) {
        panel.SetAlpha(Lerp(from, 0.f, EaseOut(elapsed / seconds)));
        co_await NextFrame();
    }
    panel.SetAlpha(0);
}

} // namespace Tarvish
