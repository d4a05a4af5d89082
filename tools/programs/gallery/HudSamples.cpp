// The parts of the play screen that show only while the player is doing something.
#include "Samples.h"

#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "engine/window/Screen.h"

namespace Tarvish::Gallery {

namespace {

/// A thumb held in the lower left of the screen and pushed up and to the right. The studio lifts it afterwards.
void DragStick(Node&) {
    constexpr int Finger = 1;
    constexpr int Steps = 12;
    // Screen points count up from the bottom.
    const Vector2 press{Screen::Width() * 0.18f, Screen::Height() * 0.3f};
    for (int step = 0; step <= Steps; ++step) {
        Input::Inject::Finger(Finger, press + Vector2{5.f, 3.f} * static_cast<float>(step), true);
        Frame::Step(0.03);
    }
}

const bool registered = AddSample("ui/screens/hud/JoystickGroup", DragStick);

} // namespace

} // namespace Tarvish::Gallery
