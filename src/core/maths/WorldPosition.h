// A point of the island's ground plane as servers know it: `x` is the world's x and `y` the world's z.
#pragma once

#include "engine/math/Vector.h"
#include "engine/reflect/Fields.h"

#include <string>

namespace Tarvish {

namespace FloatingOrigin {

/// The world position of the scene's origin. The terrain sets it when the local player has been placed, which keeps
/// scene coordinates small, and zeroes it when a reconnect begins.
inline Vector3 Correction{0.0f};

} // namespace FloatingOrigin

struct WorldPosition {
    float x = 0;
    float y = 0;

    FIELDS(x, y)

    Vector2 ToVector2() const { return {x, y}; }
    Vector3 ToVector3() const { return {x, 0.0f, y}; }
    Vector3 ToClientPosition() const { return ToVector3() - FloatingOrigin::Correction; }

    void SetFromClientPosition(Vector3 position) {
        x = position.x + FloatingOrigin::Correction.x;
        y = position.z + FloatingOrigin::Correction.z;
    }

    std::string ToString() const;
    bool operator==(const WorldPosition&) const = default;
};

} // namespace Tarvish
