// Puts a node that has no rect at a side or corner of another node's rect, or of the screen.
#pragma once

#include "engine/scene/Component.h"
#include "ui/toolkit/widgets/Pivot.h"

namespace Tarvish {

class SideAnchor : public Component {
    COMPONENT(SideAnchor, Component)

public:
    /// None is the screen.
    Ref<Node> Container;
    Pivot Side = Pivot::Center;
    /// In fractions of the container, and in units.
    Vector2 RelativeOffset{};
    Vector2 PixelOffset{};
    /// It disables itself once it has placed the node; enable it to have that done again.
    bool RunOnlyOnce = true;

    void UpdatePosition();

private:
    void OnLateUpdate() override;
};

} // namespace Tarvish
