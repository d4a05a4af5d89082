// The parts of the play screen that show only while the player is doing something.
#include "Samples.h"

#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "engine/window/Screen.h"
#include "ui/screens/hud/player/PlayerHudGroupBase.h"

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

/// A player somewhat hurt and out of breath; the fatigue bar is empty until the server sends a gauge.
void FillPlayerHud(Node& screen) {
    auto& hud = *Ref(screen.GetInChildren<PlayerHudGroupBase>(Inactive::Include));
    hud.SetLife(Gauge::Constant(100, 0, 72));
    hud.SetEnergy(Gauge::Constant(100, 0, 38));
    Frame::Step(0.5);
}

const bool registered = AddSample("ui/screens/hud/JoystickGroup", DragStick);
const bool hud = AddSample("ui/screens/hud/player/PlayerHudGroup", FillPlayerHud);

} // namespace

} // namespace Tarvish::Gallery
