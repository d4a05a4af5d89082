/*
 * Allocates an owner's shared state when first asked for.
 */
#include "engine/base/Owner.h"

namespace Tarvish {

const Lifetime& Owner::GetLifetime() const {
    if (!_lifetime._state) _lifetime._state = new Lifetime::State;
    return _lifetime;
}

void Owner::LapseCallbacks() {
    if (!_lifetime.IsAlive()) return;
    _lifetime._state->Alive = false;
    _lifetime = {};
}

void Owner::EndLifetime() {
    // The dead state stays in place, so whatever is tied later has lapsed too.
    GetLifetime()._state->Alive = false;
}

const Owner* Forever() {
    static const Owner forever;
    return &forever;
}

} // namespace Tarvish
