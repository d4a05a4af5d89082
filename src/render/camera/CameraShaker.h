// Shakes the camera whose node it sits on, after that has been placed for the frame. It runs on real time.
#pragma once

#include "core/scene/Singleton.h"

#include <optional>

namespace Tarvish {

class CameraShaker : public Singleton<CameraShaker> {
    COMPONENT(CameraShaker, Singleton)
public:
    static constexpr float DefaultShakeDuration = 0.3f;
    static constexpr float DefaultShakeInterval = 0.02f;
    static constexpr float DefaultDampRatio = 0.5f;

    /// Replaces any shake in progress. The powers are world units across and up; they are damped every five steps.
    void Shake(float powerU, float powerV, std::optional<float> updateInterval = {}, std::optional<float> duration = {},
               std::optional<float> dampRatio = {}, std::optional<float> delay = {});

private:
    struct ShakeArguments {
        Vector2 Power;
        double Since = 0;
        double Until = 0;
        float DampRatio = 0;
        float Interval = 0;
        int Step = 0;
    };

    void OnLateUpdate() override;

    ShakeArguments _arguments;
};

} // namespace Tarvish
