// How rotations, footprint edges and corners turn into angles and pivots, shared by the structures' models.
#pragma once

#include "core/shared/Etc.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <optional>

#include <string>
#include <string_view>

namespace Tarvish::ArtifactUtil {

using Shared::Etc::Direction;
using Shared::Etc::Rotation;

/// "Models/" and the resource.
std::string GetAssetDirectory(std::string_view resource);

// Each throws std::invalid_argument for a value that names no edge or corner.
Direction RotationToDirection(Rotation rotation);
/// Euler angles: a yaw about the up axis.
Vector3 DirectionToAngle(Direction direction);
/// The same, but an edge faces the way its wall add-ons look out.
Vector3 DirectionToForwardAngle(Direction direction);
/// Where the edge or corner lies in the unit square of the footprint.
Vector2 GetDirectionPivot(Direction direction);

/// "RRGGBB" or "RRGGBBAA", with or without "#"; none for anything else.
std::optional<Color> ParseHexColor(std::string_view text);

/// Stable for the same text on every run, unlike std::hash.
int StableHash(std::string_view text);

} // namespace Tarvish::ArtifactUtil
