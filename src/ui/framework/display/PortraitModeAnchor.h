// Gives the side anchor of its node other settings in portrait. It always holds those of the layout not in use.
#pragma once

#include "engine/scene/Component.h"
#include "ui/toolkit/widgets/Pivot.h"

namespace Tarvish {

class PortraitModeAnchor : public Component {
    COMPONENT(PortraitModeAnchor, Component)

    void OnAwake() override;
    void Follow();

    Ref<Node> _container;
    Pivot _side = Pivot::Center;
    bool _runOnlyOnce = true;
    Vector2 _relativeOffset;
    Vector2 _pixelOffset;
    bool _isPortrait = false;
};

} // namespace Tarvish
