// A weapon's swing recorded relative to its character, so that the trail looks the same at any frame rate.
#pragma once

#include "engine/math/Vector.h"
#include "engine/reflect/Fields.h"

#include <algorithm>
#include <vector>

namespace Tarvish::TrailBaker {

struct TrailData {
    /// Seconds from the start of the swing, ascending.
    std::vector<float> Times;
    /// x, y, z for each time.
    std::vector<float> BasePoints;
    /// x, y, z, w for each time.
    std::vector<float> BaseRotations;

    FIELDS(Times, BasePoints, BaseRotations)

    /// The samples that all three lists have.
    std::size_t Count() const { return std::min({Times.size(), BasePoints.size() / 3, BaseRotations.size() / 4}); }
    Vector3 PointAt(std::size_t i) const { return {BasePoints[3 * i], BasePoints[3 * i + 1], BasePoints[3 * i + 2]}; }
    Quaternion RotationAt(std::size_t i) const {
        return {BaseRotations[4 * i + 3], BaseRotations[4 * i], BaseRotations[4 * i + 1], BaseRotations[4 * i + 2]};
    }
};

/// The character's own height does not count.
inline Vector3 GetBasePosition(Vector3 baked, Quaternion characterRotation, Vector3 characterPosition) {
    return characterRotation * baked + Vector3(characterPosition.x, 0, characterPosition.z);
}

inline Vector3 GetTipPosition(Vector3 base, Quaternion characterRotation, Quaternion baked, Vector3 tipLocalPosition) {
    return base + characterRotation * baked * tipLocalPosition;
}

} // namespace Tarvish::TrailBaker
