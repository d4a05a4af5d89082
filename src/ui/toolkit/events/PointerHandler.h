// What the event camera tells the components of the node under the pointer. Derive from it beside Component.
#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace Tarvish {

/// Every component of an active node is told, also one that is disabled. The node needs a UICollider.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// A release goes to the node that was pressed, wherever the pointer is by then.
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnRightClick() {}
    /// Follows the second of two quick clicks.
    virtual void OnDoubleClick() {}
    /// Held still for half a second. Call EventCamera::CancelClick if the release should not click as well.
    virtual void OnLongPress() {}
    virtual void OnHover(bool /*hovered*/) {}
    virtual void OnDragStart() {}
    /// In screen pixels.
    virtual void OnDrag(Vector2 /*delta*/) {}
    virtual void OnDragEnd() {}
    /// A drag that started on another node came onto this one.
    virtual void OnDragOver() {}
    /// A tenth for each notch of the wheel.
    virtual void OnScroll(float /*delta*/) {}
    virtual void OnSelect(bool /*selected*/) {}
    /// A key went down while the node was selected.
    virtual void OnKey(KeyCode /*key*/) {}

    /// Presses, drags and the wheel also move the scroll views above the node, unless one of its handlers keeps them.
    virtual bool KeepsDrags() const { return false; }
    virtual bool KeepsWheel() const { return false; }
};

} // namespace Tarvish
