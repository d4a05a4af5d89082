/*
 * Runs spells of random length in Sway, which stores an offset that OnLateUpdate adds to the
 * node's local position. During the pause the last offset is still added on each frame.
 */
#include "prologue/scenery/TrainShakeCameraController.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(TrainShakeCameraController, _u, _v, _w, _period, _minVibDuration, _maxVibDuration, _minVibInterval,
                 _maxVibInterval);

// One sine serves all three axes, so the view moves along a line; with the defaults each axis
// stays within 10 units.
Vector3 TrainShakeCameraController::SwayAt(double now) const {
    const float sine = static_cast<float>(std::sin(now * _period));
    return Vector3(_u, _v, _w) * sine;
}

void TrainShakeCameraController::OnStart() {
    StartRoutine(Sway());
}

Routine TrainShakeCameraController::Sway() {
    while (true) {
        const double until = Time::Now() + Random::Range(_minVibDuration, _maxVibDuration);
        while (Time::Now() < until) {
            _shakeDisplace = SwayAt(Time::Now());
            co_await NextFrame();
        }
        // The view rests where the spell left it.
        co_await Seconds(Random::Range(_minVibInterval, _maxVibInterval));
    }
}

// Adds to the current position, so the node must be placed anew before each call, or the offsets
// would pile up.
void TrainShakeCameraController::OnLateUpdate() {
    GetNode()->SetLocalPosition(GetNode()->LocalPosition() + _shakeDisplace);
}

} // namespace Tarvish
