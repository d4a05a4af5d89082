// A strip of cloud pictures that drift to the right and fade at its ends, for the world map's route view.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class UIWidget;

/// It lies on the widget that bounds the strip, whose origin is its top left corner.
class SunsetClouds : public Component {
    COMPONENT(SunsetClouds, Component)
public:
    void ArrangeRandomClouds();

private:
    void OnStart() override;
    void OnUpdate() override;
    UIWidget& ShowNextCloud();

    /// The pictures that clouds are copied from.
    std::vector<Ref<UIWidget>> _cloudBaseArray;
    float _cloudHorzMinSpace = 64, _cloudHorzMaxSpace = 128;
    float _cloudMoveSpeedPerSec = 10;

    /// Those shown come first.
    std::vector<Ref<UIWidget>> _clouds;
    size_t _activeCloudCount = 0;
};

} // namespace Tarvish
