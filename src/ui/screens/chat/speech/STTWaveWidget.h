// The level bars of dictation: while the player speaks, each bar falls and rises again, as tall and as quickly as the
// microphone is loud.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {
class UISprite;
}

namespace Tarvish::UI {

class STTWaveWidget : public Component {
    COMPONENT(STTWaveWidget, Component)

public:
    /// One bar's cycle.
    struct WaveTween {
        /// Not waited for; a cycle starts at once.
        float Delay = 0;
        int WaveBarHeight = 4;
        float Duration = 0;
        float StartedTime = 0;
    };

    static constexpr float mindB = -2.0f;
    static constexpr float maxdB = 10.0f;
    /// The height of a bar at rest.
    static constexpr int RestingHeight = 4;

    const std::vector<WaveTween>& Tweens() const { return _tweens; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void OnRmsChanged(float level);
    void StartCycle(WaveTween& tween, float randomDelay);
    static float Now();

    std::vector<Ref<UISprite>> _waveSprites;
    float _speed = 0.4f;
    float _speedRandomRange = 0.2f;
    float _randomDelayRange = 0.1f;
    float _latestVolume = 0;
    std::vector<WaveTween> _tweens;
};

} // namespace Tarvish::UI
