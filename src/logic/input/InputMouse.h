// The mouse: the primary button presses things, the secondary one walks, and the wheel zooms.
#pragma once

#include "logic/input/InputCommand.h"

#include <optional>

namespace Tarvish {

class Camera;
class InputSystem;

class InputMouse {
public:
    explicit InputMouse(InputSystem& system) : _system(system) {}

    static KeyCode PrimaryButton();
    static KeyCode SecondaryButton();
    /// Whether the interface took the last press of that button, closing a popup with it, say.
    static bool IsPressTaken(KeyCode button);

    void ProcessWheel();
    void ProcessButtons(const Camera& camera);

private:
    struct Walk {
        Vector2 PressedPos;
        bool IsDragged = false;
    };

    void ProcessWalk(const Camera& camera, bool isPlain);
    void Pick(InputCommand command, const Camera& camera);

    InputSystem& _system;
    bool _isPrimaryPressed = false;
    bool _isMiddlePressed = false;
    /// The press of the secondary button.
    std::optional<Walk> _walk;
    bool _isCurrentlyTesselPressed = false;
    bool _isCurrentlyObjectPressed = false;
};

} // namespace Tarvish
