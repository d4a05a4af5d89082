// Where a visitor's character can be. Its client says where it has walked, and the host believes each move only as far
// as the character could have gone since the last one that it believed: a client that claims to stand anywhere gets
// there no faster than its legs would carry it, and so reaches no structure that it could not have walked up to.
#pragma once

#include "engine/math/Vector.h"

namespace Tarvish::Offline {

class Footsteps {
public:
    /// Where the host puts the character as it lands.
    explicit Footsteps(Vector2 at) { PlaceAt(at); }

    /// The host has put the character there itself, as a warp does; the way from there starts afresh.
    void PlaceAt(Vector2 at);
    /// Goes towards `to` as far as the character can have gone by now, and says whether it got all the way.
    bool StepTo(Vector2 to);
    Vector2 At() const { return _at; }

private:
    void CatchUp();

    Vector2 _at{};
    /// How far the character may still go at once, in world units: what it could have walked since it was last
    /// believed, and no more than a late packet's worth.
    double _reach = 0;
    double _since = 0;
};

} // namespace Tarvish::Offline
