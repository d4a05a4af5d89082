// The train's passage through the tunnel: the grading goes dark, the tunnel's sound and music play, a bulb sparks, the
// country turns to night and the rain begins; then lightning strikes every few seconds. It also holds the timings of
// the tunnel's overlay of black and white panels.
#pragma once

#include "audio/SoundTypes.h"
#include "core/scene/Singleton.h"
#include "engine/math/Curve.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tarvish {

class CustomColorCorrectionEffect;
class Texture;

class PrologueTunnelController : public Singleton<PrologueTunnelController> {
    COMPONENT(PrologueTunnelController, Singleton)
public:
    /// The grading's time at the middle of a band of its ramp.
    static float BandTime(int band, int bands);
    /// How many flashes one strike has, for a draw in [0, 1).
    static int FlashCount(float draw, int least, int mostExclusive);

    void TunnelEffect(bool skipTunnelEffect);
    void BeginTunnelEffect();
    void BeginLightning();
    /// One last strike, and no lightning after it.
    void StopLightning();
    void ForceLightningOnce();
    void EndLightning();
    void PlayBGM();
    void TransitionBgm();
    void StopBgm(float fadeOutSeconds);
    void PlayBulbSpark();
    void SetColorCorrectionFromCC_ID(int band);
    /// The characters under the listed roots take the lightning's lit sphere, or their own back.
    void SetLightningLitSphere(bool lightning);
    bool IsLightning() const { return _lightning; }

    /// Read by the tunnel overlay.
    float _preDelay = 2.5f;
    float _tunnelEnteringDuration = 1;
    float _tunnelEnteringFadeOut = 1;
    float _tunnelLeavingDelay = 5;
    float _tunnelLeavingDuration = 0.5f;
    float _tunnelLeavingFadeOut = 3;
    float _maxAlphaBlack = 0.8f;
    float _maxAlphaWhite = 0.6f;

private:
    void OnAwake() override;
    Routine ColourRamp();
    Routine LightningLoop();
    Routine OneStrike();
    Routine Strike();
    Routine FadeIntensity(float from, float to, float duration);
    void SetNightOverride(float value);
    void ApplyIntensity(float intensity);

    Curve _timeLine = Curve::EaseInOut(0, 0, 10, 10);
    int _numColorCorrectionLevel = 6;
    int _normalCC_ID = 5;
    float TunnelCC_OverallDuration = 10;
    SoundEventType _tunnelSound;
    SoundEventType _tunnelBgm;
    SoundEventType _tunnelBgmTransition;
    float _tunnelBGMPlayDelay = 7;
    float _bulbSparkPlayDelay = 7;
    std::string _bulbSparkObjectName = "FX_BulbSparkArea_01";
    float _ScrollBG_TunnelDelay = 3;
    float _ScrollBG_TunnelFadeTime = 1;
    float _ScrollBG_TunnelDuration = 5;
    float _beginRainingDelay = 10;
    float _preLightningDelay = 13;
    float _lightningPeriodMin = 5;
    float _lightningPeriodMax = 7;
    int _lightningNumFlickerMin = 1;
    int _lightningNumFlickerMax = 3;
    float _lightningBrightDurationMin = 0.1f;
    float _lightningBrightDurationMax = 0.3f;
    float _lightningDarkDuraionMin = 0.01f;
    float _lightningDarkDuraionMax = 0.05f;
    int _lightningCC_ID = 0;
    int _lightningNormalCC_ID = 1;
    SoundEventType _lightningSound;
    /// Characters are dressed as the scene runs, so the roots are listed and their figures found at each flash.
    std::vector<Link<Node>> _lightningLitSphereMeshes;
    std::shared_ptr<Texture> _lightningLitSphereTexture;
    std::shared_ptr<Texture> _normalLitSphereTexture;
    float _nightCurveNormal = 0;
    float _nightCurveAfterTunnel = 0.4f;
    float _nightCurveAtLightning = 1;
    float _lightningIntensity = 2;
    Curve _lightningIntensityCurve = Curve::EaseInOut(0, 0, 1, 1);

    Ref<CustomColorCorrectionEffect> _colorCorrection;
    Ref<Node> _bulbSpark;
    std::uint32_t _soundInstanceId = 0;
    bool _lightning = false;
};

} // namespace Tarvish
