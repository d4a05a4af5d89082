// The kinds of sprite that dress the island.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish {

ENUM(SpriteObjectType, Unspecified = -1, Grass, Puddle, Shrub, Rock, Pebble, Tree, TypeCount);

/// Such sprites only cover the ground: they are no objects, and cannot be picked.
constexpr bool IsGrassLike(SpriteObjectType kind) {
    return kind == SpriteObjectType::Grass || kind == SpriteObjectType::Puddle;
}

} // namespace Tarvish
