/*
 * Drives the level bars from the recogniser's loudness callbacks. OnRmsChanged stores only the
 * latest level, and StartCycle fixes a height and duration from it, so a change in loudness shows
 * when a bar begins its next cycle. OnUpdate works out the heights from the clock.
 */
#include "ui/screens/chat/speech/STTWaveWidget.h"

#include "audio/speech/SpeechToText.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(STTWaveWidget, _waveSprites, _speed, _speedRandomRange, _randomDelayRange);

float STTWaveWidget::Now() {
    return static_cast<float>(Time::Real());
}

// The volume is cleared before the cycles start because StartCycle reads it.
void STTWaveWidget::OnEnable() {
    SpeechToText::OnRmsChanged.Add(this, &STTWaveWidget::OnRmsChanged);
    _latestVolume = 0;
    const bool first = _tweens.empty();
    if (first) _tweens.resize(_waveSprites.size());
    for (WaveTween& tween : _tweens) StartCycle(tween, first ? Random::Range(0.0f, 0.4f) : 0.0f);
}

void STTWaveWidget::OnDisable() {
    SpeechToText::OnRmsChanged.Remove(this, &STTWaveWidget::OnRmsChanged);
    for (const Ref<UISprite>& bar : _waveSprites)
        if (bar) bar->SetHeight(RestingHeight);
}

void STTWaveWidget::OnRmsChanged(float level) {
    // Not clamped: a shout makes taller bars.
    _latestVolume = (level - mindB) / (maxdB - mindB);
}

// A level of 4 gives a volume of (4 + 2) / 12 = 0.5, so the peak is 20 and, at a speed of 0.4, the
// duration is 0.2 plus the random part.
void STTWaveWidget::StartCycle(WaveTween& tween, float randomDelay) {
    tween.Delay = randomDelay;
    tween.WaveBarHeight = static_cast<int>(_latestVolume * 32 + 4);
    tween.Duration = _latestVolume * _speed + Random::Range(0.0f, _speedRandomRange);
    tween.StartedTime = Now();
}

void STTWaveWidget::OnUpdate() {
    const float now = Now();
    for (std::size_t index = 0; index < _tweens.size() && index < _waveSprites.size(); ++index) {
        WaveTween& tween = _tweens[index];
        const float end = tween.StartedTime + 2 * tween.Duration;
        // A duration of zero or less restarts here, before the divisions below.
        if (now >= end || tween.Duration <= 0) {
            StartCycle(tween, Random::Range(0.0f, _randomDelayRange));
            continue;
        }
        // The factor runs from 1 to 0 in the first duration and back to 1 in the second.
        const float f = now < tween.StartedTime + tween.Duration
                            ? (tween.StartedTime + tween.Duration - now) / tween.Duration
                            : 1 - (end - now) / tween.Duration;
        if (UISprite* bar = _waveSprites[index].Get())
            bar->SetHeight(static_cast<int>(f * static_cast<float>(tween.WaveBarHeight - 4)));
    }
}

} // namespace Tarvish::UI
