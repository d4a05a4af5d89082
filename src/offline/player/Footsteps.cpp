#include "offline/player/Footsteps.h"

#include "engine/base/Time.h"
#include "offline/Limits.h"

#include <algorithm>

namespace Tarvish::Offline {

void Footsteps::PlaceAt(Vector2 at) {
    _at = at;
    // Its client has not yet heard of the new place, and what it sends meanwhile comes from the old one.
    _reach = 0;
    _since = Time::Real();
}

void Footsteps::CatchUp() {
    const double now = Time::Real();
    _reach = std::min(Limits::StrideAtOnce, _reach + (now - _since) * Limits::StridePerSecond);
    _since = now;
}

bool Footsteps::StepTo(Vector2 to) {
    CatchUp();
    const double distance = glm::distance(_at, to);
    if (distance <= _reach) {
        _reach -= distance;
        _at = to;
        return true;
    }
    _at += (to - _at) * static_cast<float>(_reach / distance);
    _reach = 0;
    return false;
}

} // namespace Tarvish::Offline
