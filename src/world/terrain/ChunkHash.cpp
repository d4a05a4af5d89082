/*
 * Derives each number from a hash of tile, category and offset, seeded by the chunk, so no state
 * advances and the order of calls does not matter.
 */
#include "world/terrain/ChunkHash.h"

#include "world/terrain/TerrainMeta.h"
#include "world/terrain/Util.h"

#include <xxhash.h>

namespace Tarvish {

using namespace Terrain;

// Numbers the chunks row by row: if ChunkCount were 100, chunk (3, 2) would get 203.
ChunkHash::ChunkHash(Point2 chunk) : _seed(uint32_t(chunk.x) + uint32_t(chunk.y) * TerrainMeta::ChunkCount) {}

int ChunkHash::CreateKey(Point2 localTile, Category category, int offset) {
    // Each category has its own block of keys, so inserting one before others changes their
    // numbers and with them the island's look.
    return Util::LocalTileIndex(localTile) + int(category) * Util::TilesInChunk + offset;
}

float ChunkHash::Value(Point2 localTile, Category category, int offset) const {
    return Range(0.0f, 1.0f, localTile, category, offset);
}

int ChunkHash::Range(int min, int max, Point2 localTile, Category category, int offset) const {
    // Also keeps the modulo below from dividing by zero.
    if (max <= min) return min;
    if (FixedValueMode) return std::clamp(FixedRange, min, max - 1);
    return min + int(Hash(localTile, category, offset) % uint32_t(max - min));
}

float ChunkHash::Range(float min, float max, Point2 localTile, Category category, int offset) const {
    if (FixedValueMode) return (min + max) * 0.5f;
    // The largest hashes round up to 2^32 as floats, so max itself can come out.
    return min + (max - min) * float(Hash(localTile, category, offset)) * 0x1p-32f;
}

uint32_t ChunkHash::Hash(Point2 localTile, Category category, int offset) const {
    const int32_t key = CreateKey(localTile, category, offset);
    return XXH32(&key, sizeof key, _seed);
}

} // namespace Tarvish
