/*
 * Runs the full-screen effects as coroutines that live as long as their nodes are active.
 * PrologueOverlayGroup switches an effect's node on, OnEnable of the effect's component starts
 * Play, and Play switches its own node off when done, which is why the group can read the active
 * flag as "still playing". What follows in the story hangs on the end of a routine: a fade can
 * send a script message and finish the prologue, and the tunnel moves the guide on.
 */
#include "ui/screens/prologue/overlay/PrologueOverlayGroup.h"

#include "engine/base/Time.h"
#include "engine/math/Scalar.h"

#include "engine/scene/Node.h"
#include "prologue/PrologueManager.h"
#include "prologue/guide/PrologueGuideSystem.h"
#include "prologue/scenery/PrologueTunnelController.h"
#include "prologue/script/ScriptMessage.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(PrologueOverlayGroup, _tunnelEffect, _whiteOutEffect, _bgmFadeOutDuration);
DEFINE_COMPONENT(OverlayFadeInOut, _whiteTexture, _effectType, _duration, _onFinishEventTarget, _onFinishCmd,
                 _finishPrologueAfterEnd);
DEFINE_COMPONENT(OverlayTunnelEffect, _beginPos, _endPos, _targetBlackPanelTexture, _targetWhitePanelTexture);

namespace {

// Fast at first and slow towards the end: a ratio of 0.5 gives 1 - 0.25 = 0.75, so a panel fading
// from alpha 0.8 is down to 0.2 at half time.
float EaseOut(float ratio) {
    return 1 - (1 - ratio) * (1 - ratio);
}

/// The timings are the tunnel's, so that the panels pass with its sound and grading.
const PrologueTunnelController* Tunnel() {
    return PrologueTunnelController::HasInstance() ? PrologueTunnelController::Instance().Get() : nullptr;
}

} // namespace

/// A fade-out keeps the screen covered this long after it has filled it.
constexpr float FadeOutHold = 2;

void PrologueOverlayGroup::OnAwake() {
    // Both effects start on being enabled, so they are kept off until one is asked for.
    if (_tunnelEffect) _tunnelEffect->SetActive(false);
    if (_whiteOutEffect) _whiteOutEffect->SetActive(false);
}

void PrologueOverlayGroup::PlayWhiteOutEffect() {
    if (_whiteOutEffect) {
        // Off and then on, so that OnEnable fires even if the node was already active.
        _whiteOutEffect->SetActive(false);
        _whiteOutEffect->SetActive(true);
    }
    // The sounds fade even when no white-out node is linked.
    if (PrologueManager::HasInstance()) PrologueManager::Instance()->StopPrologueSounds(_bgmFadeOutDuration);
}

bool PrologueOverlayGroup::IsWhiteOutPlaying() const {
    return _whiteOutEffect && _whiteOutEffect->IsActiveSelf();
}

void OverlayFadeInOut::OnEnable() {
    StartRoutine(Play());
}

Routine OverlayFadeInOut::Play() {
    const bool fadeOut = _effectType == EffectType::FadeOut;
    const float from = fadeOut ? 0.f : 1.f;
    const float to = fadeOut ? 1.f : 0.f;
    const double start = Time::Now();
    // The first pass draws ratio 0, so the starting alpha is seen for a frame. The floor of 0.001
    // keeps a duration of 0 from dividing by zero. With a duration of 3, a fade-in stands at alpha
    // 0.5 after 1.5 seconds.
    for (float ratio = 0; ratio < 1; ratio = static_cast<float>(Time::Now() - start) / std::max(_duration, 0.001f)) {
        _curAlpha = Lerp(from, to, ratio);
        _whiteTexture->SetAlpha(_curAlpha);
        co_await NextFrame();
    }
    // The loop leaves without drawing a ratio of 1 or more, so the exact end value is set here.
    _curAlpha = to;
    _whiteTexture->SetAlpha(_curAlpha);
    // Both the target and the command are needed. This step and the finish below come before the
    // hold, so after a fade-out they happen while the screen is still covered.
    if (_onFinishEventTarget && !_onFinishCmd.empty()) ScriptMessage::Send(*_onFinishEventTarget, _onFinishCmd);
    if (_finishPrologueAfterEnd && PrologueManager::HasInstance()) PrologueManager::Instance()->PrologueFinished();
    if (fadeOut) co_await Seconds(FadeOutHold);
    GetNode()->SetActive(false);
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
    // A former run left both panels at _endPos with alpha 0, so place and alpha are set afresh
    // before the first wait.
    black.GetNode()->SetLocalPosition(_beginPos);
    white.GetNode()->SetLocalPosition(_beginPos);
    black.SetAlpha(timing._maxAlphaBlack);
    white.SetAlpha(timing._maxAlphaWhite);
    co_await Seconds(timing._preDelay);

    // Each step is awaited, so the white panel does not move until the black one has faded and the
    // delay has passed. The whole effect lasts about the sum of the six times.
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
    // With 0 seconds the loop is skipped, so nothing is divided by zero and the panel goes
    // straight to _endPos.
    for (float elapsed = 0; elapsed < seconds; elapsed = static_cast<float>(Time::Now() - start)) {
        panel.GetNode()->SetLocalPosition(Lerp(from, _endPos, elapsed / seconds));
        co_await NextFrame();
    }
    panel.GetNode()->SetLocalPosition(_endPos);
}

Routine OverlayTunnelEffect::Fade(UIWidget& panel, float seconds) {
    // Starts from the alpha the panel has now, which Play set from the tunnel's maximum for that
    // colour.
    const float from = panel.GetAlpha();
    const double start = Time::Now();
    for (float elapsed = 0; elapsed < seconds; elapsed = static_cast<float>(Time::Now() - start)) {
        panel.SetAlpha(Lerp(from, 0.f, EaseOut(elapsed / seconds)));
        co_await NextFrame();
    }
    panel.SetAlpha(0);
}

} // namespace Tarvish
