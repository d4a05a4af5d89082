// Shifts its node while the display is upright: through its anchors if it has any.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class PortraitModePositionChanger : public Component {
    COMPONENT(PortraitModePositionChanger, Component)

    void OnAwake() override;
    void Follow();

    Vector2 _offset;
    /// A field, so that the clone of a shifted node knows that it is.
    bool _isPortrait = false;
};

} // namespace Tarvish
