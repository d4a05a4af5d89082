// One mouse button or finger, from its press to its release.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

namespace Tarvish {

class Node;

struct Pointer {
    static constexpr int LeftButton = -1;
    static constexpr int RightButton = -2;
    static constexpr int MiddleButton = -3;

    /// Whether a release over the pressed node is a click: never, always, or only if the pointer has hardly moved.
    enum class Click { None, Always, BasedOnDelta };

    /// A mouse button as above, or a finger's number.
    int Id = LeftButton;
    /// All in screen pixels: where it is, its way in this frame, and its way since the press.
    Vector2 Position{};
    Vector2 Delta{};
    Vector2 TotalDelta{};
    /// The node under it, and the one it went down on.
    Ref<Node> Current;
    Ref<Node> Pressed;
    Click ClickNotification = Click::Always;
    bool IsDown = false;
    bool DragStarted = false;
    /// The interface took this press, as a popup does that a press outside it closes: the game under the interface
    /// acts on neither the press nor its release. It holds until the next press.
    bool Taken = false;
    /// Let go because the window lost the focus, not by the player: the release neither clicks nor drops what it
    /// dragged, which goes back where it came from.
    bool Cancelled = false;

    bool IsMouse() const { return Id < 0; }
    /// Whether the release being handled now is such a one: a drag handler puts back what it held instead of dropping.
    static bool IsReleaseCancelled();
};

} // namespace Tarvish
