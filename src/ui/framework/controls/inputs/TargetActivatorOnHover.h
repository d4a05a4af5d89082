// Shows a hint once the pointer has rested on its node for a while.
#pragma once

#include "engine/scene/Component.h"
#include "ui/toolkit/events/PointerHandler.h"

namespace Tarvish {

class TargetActivatorOnHover : public Component, public virtual PointerHandler {
    COMPONENT(TargetActivatorOnHover, Component)

public:
    void OnHover(bool hovered) override;

private:
    void OnAwake() override;
    void OnDisable() override { OnHover(false); }
    Routine ShowAfterRest();

    /// Seconds before it shows, and how long it stays; 0 is until the pointer leaves.
    float _threshold = 0;
    float _duration = 0;
    Ref<Node> _target;
    bool _isFollowMouse = false;
    Vector2 _cursorOffset;
    RoutineHandle _hovering;
};

} // namespace Tarvish
