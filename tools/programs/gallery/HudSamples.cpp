// The parts of the play screen that show only while the player is doing something.
#include "Samples.h"

#include "engine/window/Screen.h"
#include "ui/screens/hud/JoystickGroup.h"

namespace Tarvish::Gallery {

namespace {

/// A thumb pressed in the lower left of the screen and pushed up and to the right.
void DragStick(Node& screen) {
    auto& stick = *screen.Get<JoystickGroup>();
    const Vector2 size{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const Vector2 press{size.x * 0.2f, size.y * 0.7f};
    stick.Press(press);
    for (int step = 1; step <= 4; ++step) stick.Drag(press + Vector2{10.f * step, -7.f * step});
}

const bool registered = AddSample("ui/screens/hud/JoystickGroup", DragStick);

} // namespace

} // namespace Tarvish::Gallery
