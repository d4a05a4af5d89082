// Repeatable random numbers for the tiles of one chunk, so that everybody sees the same island at every visit.
#pragma once

#include "core/maths/Point2.h"

#include <cstdint>

namespace Tarvish {

class ChunkHash {
public:
    enum class Category {
        GrassBiome,
        GrassLoading,
        GrassChoose,
        GrassColor,
        NaturalName,
        SpriteX,
        SpriteY,
        NaturalBrightness,
        NaturalScale,
        NaturalYaw,
        NaturalHeight,
        NaturalColor,
        FireFly,
        RoadGrid,
        EstateColor,
    };

    /// Takes all variation out of the island: values are the middle of their range, whole numbers `FixedRange`.
    static inline bool FixedValueMode = false;
    static inline int FixedRange = 0;

    /// The island's metadata must have loaded.
    explicit ChunkHash(Point2 chunk);

    static int CreateKey(Point2 localTile, Category category, int offset);

    /// In [0, 1].
    float Value(Point2 localTile, Category category, int offset = 0) const;
    /// In [min, max).
    int Range(int min, int max, Point2 localTile, Category category, int offset = 0) const;
    float Range(float min, float max, Point2 localTile, Category category, int offset = 0) const;

private:
    uint32_t Hash(Point2 localTile, Category category, int offset) const;

    uint32_t _seed;
};

} // namespace Tarvish
