/*
 * Drives the tunnel and lightning sequence by changing shared state over time: the colour grading,
 * the night override, the glow on thunder meshes and the textures on listed figures. TunnelEffect
 * starts it and queues the later steps as delayed calls through PrologueManager, while the grading
 * ramp and the strikes run as routines here. Those routines write the same grading, so
 * BeginTunnelEffect, BeginLightning, StopLightning and EndLightning each stop the running ones
 * before going on. A strike leaves the after-tunnel look behind it; EndLightning brings back the
 * normal grading and night.
 */
#include "prologue/scenery/PrologueTunnelController.h"

#include "audio/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "prologue/PrologueManager.h"
#include "prologue/scenery/PrologueTrainManager.h"
#include "prologue/scenery/ScrollBackgroundController.h"
#include "prologue/scenery/TrainTrexController.h"
#include "render/screen/CustomColorCorrectionEffect.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/prologue/overlay/PrologueOverlayGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(PrologueTunnelController, _timeLine, _numColorCorrectionLevel, _normalCC_ID, _tunnelSound, _tunnelBgm,
                 _tunnelBgmTransition, _tunnelBGMPlayDelay, _bulbSparkPlayDelay, _bulbSparkObjectName,
                 _beginRainingDelay, _preLightningDelay, _lightningPeriodMin, _lightningPeriodMax,
                 _lightningNumFlickerMin, _lightningNumFlickerMax, _lightningBrightDurationMin,
                 _lightningBrightDurationMax, _lightningDarkDuraionMin, _lightningDarkDuraionMax, _lightningCC_ID,
                 _lightningNormalCC_ID, _lightningSound, _lightningLitSphereMeshes, _lightningLitSphereTexture,
                 _normalLitSphereTexture, _nightCurveNormal, _nightCurveAfterTunnel, _nightCurveAtLightning,
                 _lightningIntensity, _lightningIntensityCurve, _preDelay, _tunnelEnteringDuration,
                 _tunnelEnteringFadeOut, _tunnelLeavingDelay, _tunnelLeavingDuration, _tunnelLeavingFadeOut,
                 _maxAlphaBlack, _maxAlphaWhite);

namespace {

// Without a PrologueManager the action is dropped, not run at once.
void Later(std::function<void()> action, float seconds) {
    if (PrologueManager::HasInstance()) PrologueManager::Instance()->DelayedCall(std::move(action), seconds);
}

} // namespace

// The half step aims at the middle of a band, away from the edge it shares with its neighbour: of
// 6 bands, band 0 gives 0.083 and band 5 gives 0.917. A count below 1 is taken as 1, which avoids
// dividing by zero.
float PrologueTunnelController::BandTime(int band, int bands) {
    const float count = static_cast<float>(std::max(bands, 1));
    return Clamp01(static_cast<float>(band) / count + 0.5f / count);
}

// With bounds 1 and 3 the span is 2, so draws below 0.5 give 1 flash and the rest give 2. The
// inner cap keeps a draw of exactly 1 from reaching the exclusive bound, and equal bounds give
// `least`.
int PrologueTunnelController::FlashCount(float draw, int least, int mostExclusive) {
    const int span = std::max(mostExclusive - least, 1);
    return least + std::min(static_cast<int>(draw * static_cast<float>(span)), span - 1);
}

void PrologueTunnelController::OnAwake() {
    // Returning here leaves the effect and the bulb null, which the methods using them check for.
    if (!Used) return;
    _colorCorrection = CustomColorCorrectionEffect::Instance();
    SetColorCorrectionFromCC_ID(_normalCC_ID);
    if (const auto* train = Scene::Find<PrologueTrainManager>(Inactive::Include))
        _bulbSpark = train->GetNode()->FindDescendant(_bulbSparkObjectName);
    SetNightOverride(_nightCurveNormal);
}

void PrologueTunnelController::SetNightOverride(float value) {
    // An override of 0 leaves the night to the effect's own curve.
    if (_colorCorrection) _colorCorrection->NightTimeOverride = value > 0 ? value : -1;
}

void PrologueTunnelController::SetColorCorrectionFromCC_ID(int band) {
    if (_colorCorrection) _colorCorrection->Time = BandTime(band, _numColorCorrectionLevel);
}

// Skipping starts rain and lightning at once, without the ramp, the overlay or the frightened
// motion; music and bulb spark keep their delays either way. With the default timings the full
// passage has music, fright and spark at 7 seconds, rain at 10 and lightning at 13.
void PrologueTunnelController::TunnelEffect(bool skipTunnelEffect) {
    SetNightOverride(0);
    SoundManager::PlayEvent(_tunnelSound);
    Later([this] { PlayBGM(); }, _tunnelBGMPlayDelay);
    if (skipTunnelEffect) {
        if (PrologueManager::HasInstance()) PrologueManager::Instance()->BeginRaining();
        BeginLightning();
    } else {
        if (ScrollBackgroundController::HasInstance())
            ScrollBackgroundController::Instance()->PlayTunnelEffect(_ScrollBG_TunnelDelay, _ScrollBG_TunnelFadeTime,
                                                                     _ScrollBG_TunnelDuration);
        if (auto* overlay = UIManager::FindScript<PrologueOverlayGroup>()) overlay->PlayTunnelEffect();
        BeginTunnelEffect();
        Later(
            [] {
                if (PrologueManager::HasInstance()) PrologueManager::Instance()->PlayFrightenMotion();
            },
            _tunnelBGMPlayDelay);
    }
    Later([this] { PlayBulbSpark(); }, _bulbSparkPlayDelay);
}

void PrologueTunnelController::BeginTunnelEffect() {
    StopAllRoutines();
    _lightning = false;
    StartRoutine(ColourRamp());
    Later(
        [] {
            if (PrologueManager::HasInstance()) PrologueManager::Instance()->BeginRaining();
        },
        _beginRainingDelay);
    Later([this] { BeginLightning(); }, _preLightningDelay);
}

// The curve gives a position counted in bands, so dividing by the number of bands turns it into
// the grading's time. The ramp must be over before lightning begins, since BeginLightning would
// cut it short.
Routine PrologueTunnelController::ColourRamp() {
    const double start = Time::Now();
    for (float elapsed = 0; elapsed < TunnelCC_OverallDuration; elapsed = static_cast<float>(Time::Now() - start)) {
        if (_colorCorrection)
            _colorCorrection->Time = _timeLine.Evaluate(elapsed) / static_cast<float>(_numColorCorrectionLevel);
        co_await NextFrame();
    }
}

void PrologueTunnelController::BeginLightning() {
    StopAllRoutines();
    StartRoutine(LightningLoop());
}

// Has no end of its own: it runs until another method stops the routines. The pause is counted
// from the end of a strike, not from its start.
Routine PrologueTunnelController::LightningLoop() {
    _lightning = true;
    SetNightOverride(0);
    while (true) {
        co_await Strike();
        co_await Seconds(Random::Range(_lightningPeriodMin, _lightningPeriodMax));
    }
}

// The loop may be cut in mid-flash; the new strike then plays in full, and IsLightning keeps its
// value until that strike is over.
void PrologueTunnelController::StopLightning() {
    StopAllRoutines();
    StartRoutine(OneStrike());
}

void PrologueTunnelController::ForceLightningOnce() {
    StopLightning();
}

Routine PrologueTunnelController::OneStrike() {
    co_await Strike();
    _lightning = false;
}

void PrologueTunnelController::EndLightning() {
    StopAllRoutines();
    _lightning = false;
    // A flash that was cut short leaves no figure lit by it.
    SetLightningLitSphere(false);
    SetColorCorrectionFromCC_ID(_normalCC_ID);
    SetNightOverride(_nightCurveNormal);
}

// The sound plays once per strike, however many flashes follow. Each flash brightens under the
// lightning grading, then drops back under the after-tunnel one, so the strike ends in the dark
// state.
Routine PrologueTunnelController::Strike() {
    SoundManager::PlayEvent(_lightningSound);
    const int flashes = FlashCount(Random::Range(0.f, 1.f), _lightningNumFlickerMin, _lightningNumFlickerMax);
    ScrollBackgroundController* country =
        ScrollBackgroundController::HasInstance() ? ScrollBackgroundController::Instance().Get() : nullptr;
    for (int flash = 0; flash < flashes; ++flash) {
        SetColorCorrectionFromCC_ID(_lightningCC_ID);
        SetNightOverride(_nightCurveAtLightning);
        if (country) country->SetTreeVisible(false, true);
        SetLightningLitSphere(true);
        co_await FadeIntensity(0, _lightningIntensity,
                               Random::Range(_lightningBrightDurationMin, _lightningBrightDurationMax));
        SetColorCorrectionFromCC_ID(_lightningNormalCC_ID);
        SetNightOverride(_nightCurveAfterTunnel);
        if (country) country->SetTreeVisible(true, false);
        SetLightningLitSphere(false);
        co_await FadeIntensity(_lightningIntensity, 0,
                               Random::Range(_lightningDarkDuraionMin, _lightningDarkDuraionMax));
    }
}

// Here `t` is the share of time left, so the curve is read at 1 - t: with 0.05 of 0.2 seconds
// left, at 0.75.
Routine PrologueTunnelController::FadeIntensity(float from, float to, float duration) {
    const double end = Time::Now() + duration;
    while (Time::Now() < end) {
        const float t = duration > 0 ? static_cast<float>(end - Time::Now()) / duration : 0;
        ApplyIntensity(Lerp(from, to, _lightningIntensityCurve.Evaluate(1 - t)));
        co_await NextFrame();
    }
    // Frames rarely land on the end time, and a dark fade of 0.01 seconds can be shorter than one
    // frame, so the final value is set outright. A duration of zero comes straight here.
    ApplyIntensity(to);
}

void PrologueTunnelController::ApplyIntensity(float intensity) {
    if (PrologueTrainManager::HasInstance()) PrologueTrainManager::Instance()->SetThunderMeshIntensity(intensity);
    if (TrainTrexController::HasInstance()) TrainTrexController::Instance()->SetThunderMeshIntensity(intensity);
}

// Inactive figures are included, so one shown later does not appear with the wrong texture. If the
// wanted texture is not set, the figures keep what they have.
void PrologueTunnelController::SetLightningLitSphere(bool lightning) {
    static const PropertyId LitSphere = "_LitSphereTex";
    const std::shared_ptr<Texture>& texture = lightning ? _lightningLitSphereTexture : _normalLitSphereTexture;
    if (!texture) return;
    for (const Link<Node>& root : _lightningLitSphereMeshes) {
        if (!root) continue;
        for (SkinnedMeshRenderer* figure : root->GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include))
            for (const std::shared_ptr<Material>& material : figure->OwnMaterials())
                if (material->HasProperty(LitSphere)) material->SetTexture(LitSphere, texture);
    }
}

void PrologueTunnelController::PlayBGM() {
    _soundInstanceId = SoundManager::PlayEvent(_tunnelBgm, {}, true);
}

// Acts on the instance that PlayBGM stored; once StopBgm has cleared the id, this does nothing.
void PrologueTunnelController::TransitionBgm() {
    if (_soundInstanceId != SoundManager::InvalidInstanceId)
        SoundManager::PlayEvent(_soundInstanceId, _tunnelBgmTransition);
}

void PrologueTunnelController::StopBgm(float fadeOutSeconds) {
    SoundManager::StopEvent(std::exchange(_soundInstanceId, SoundManager::InvalidInstanceId), fadeOutSeconds);
}

// The night changes even when no bulb was found, so the darkening does not depend on the spark.
void PrologueTunnelController::PlayBulbSpark() {
    if (_bulbSpark) _bulbSpark->SetActive(true);
    SetNightOverride(_nightCurveAfterTunnel);
}

} // namespace Tarvish
