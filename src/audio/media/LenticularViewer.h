// Turns a picture of several frames into a tilt picture: the frame shown follows where the picture stands on the
// screen and how the device is tilted, as on a lenticular print, instead of the clock.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class ApngTexture;

class LenticularViewer : public Component {
    COMPONENT(LenticularViewer, Component)

public:
    /// Interface units across the screen that run once through all frames.
    static constexpr float FramesSweep = 320;
    /// Times a tilt from one side to the other runs through them.
    static constexpr float TiltSweeps = 3;

    static void Enable(ApngTexture& texture, bool enable);
    /// Where in its frames the picture stands, from 0 to 1, for its place across the screen and the device's tilt.
    static float FramePosition(float screenX, float tilt);

private:
    void OnEnable() override;
    void OnUpdate() override;

    Ref<ApngTexture> _apngTexture;
};

} // namespace Tarvish
