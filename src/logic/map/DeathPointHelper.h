// Keeps the place where the player last died marked while the player is alive on that island, and forgets it when
// the player comes near.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Vector.h"

#include <optional>

namespace Tarvish {
class MapSystem;
}

namespace Tarvish::Logic::Map {

class DeathPointHelper : public Owner {
public:
    static constexpr const char* DeathPointKey = "Points:Death";
    /// Stopping within this many world units of the death point forgets it.
    static constexpr float ForgetDistance = 600;

    void Init(MapSystem& parent);
    void RefreshDeathPoint();
    void OnPlayerMoveEnded();
    const std::optional<Vector3>& DeathPosition() const { return _deathPosition; }

private:
    void DelayedRefresh();

    bool _isLocalPlayerAlive = false;
    std::optional<Vector3> _deathPosition;
    MapSystem* _parent = nullptr;
    bool _refreshPending = false;
};

} // namespace Tarvish::Logic::Map
