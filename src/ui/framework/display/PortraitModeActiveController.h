// Switches nodes on and off with the orientation of the display.
#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace Tarvish {

class PortraitModeActiveController : public Component {
    COMPONENT(PortraitModeActiveController, Component)

    void OnAwake() override;
    void Follow();

    std::vector<Link<Node>> _onlyLandscape;
    std::vector<Link<Node>> _onlyPortrait;
    std::optional<bool> _isPortrait;
};

} // namespace Tarvish
