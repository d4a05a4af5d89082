#include "journeys/MapSteps.h"

#include "engine/input/Input.h"
#include "support/client/journey/Player.h"

namespace Tarvish::Testing::MapSteps {

void ZoomIn(Player& player) {
    const Vector2 middle(640, 360);
    if (!player.IsMobile()) {
        Input::Inject::Mouse(middle);
        Input::Inject::Wheel({0, 2});
        player.Wait(0.2);
        return;
    }
    for (int frame = 0; frame <= 10; ++frame) {
        const float spread = 40 + 12.0f * frame;
        Input::Inject::Finger(0, middle - Vector2(spread, 0), true);
        Input::Inject::Finger(1, middle + Vector2(spread, 0), true);
        player.Wait(0.02);
    }
    Input::Inject::Finger(0, middle, false);
    Input::Inject::Finger(1, middle, false);
    player.Wait(0.3);
}

} // namespace Tarvish::Testing::MapSteps
