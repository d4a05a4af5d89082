// The island's units, and conversions between world, client, tile and chunk coordinates.
//
// World positions have tile (0, 0) at the origin. Client positions, which the scene uses, are world positions less
// the floating origin.
#pragma once

#include "core/maths/Point2.h"
#include "core/maths/WorldPosition.h"
#include "core/shared/TileBiome.h"

namespace Tarvish::Terrain::Util {

constexpr int SingleTileSize = 200;
constexpr int NumTilesInChunkX = 16;
constexpr int NumTilesInChunkY = 16;
constexpr int TilesInChunk = NumTilesInChunkX * NumTilesInChunkY;
constexpr int ChunkWidth = SingleTileSize * NumTilesInChunkX;
constexpr int ChunkHeight = SingleTileSize * NumTilesInChunkY;
// This is (100, 0, 100): half a tile along each side and nothing in height.
constexpr Vector3 TileCenterOffset{SingleTileSize / 2, 0, SingleTileSize / 2};

inline Vector3 ClientPositionToWorldPosition(Vector3 client) {
    return client + FloatingOrigin::Correction;
}

inline Vector3 WorldPositionToClientPosition(Vector3 world) {
    return world - FloatingOrigin::Correction;
}

inline Vector3 WorldPositionToClientPosition(Vector2 onPlane) {
    return WorldPositionToClientPosition(Vector3(onPlane.x, 0, onPlane.y));
}

// World z becomes tile y. The fraction stays, so an x of 500 gives 2.5, and whoever needs a whole
// tile must round it down.
inline Vector2 WorldPositionToTilePosition(Vector3 world) {
    return Vector2(world.x, world.z) / float(SingleTileSize);
}

inline Vector2 ClientPositionToTilePosition(Vector3 client) {
    return WorldPositionToTilePosition(ClientPositionToWorldPosition(client));
}

// Without tileCenter the result is the tile's corner: (2, 3) gives (400, 0, 600), and with it
// (500, 0, 700).
inline Vector3 TilePositionToWorldPosition(Vector2 tile, bool tileCenter = false) {
    return Vector3(tile.x, 0, tile.y) * float(SingleTileSize) + (tileCenter ? TileCenterOffset : Vector3());
}

inline Vector3 TilePositionToWorldPosition(Point2 tile, bool tileCenter = false) {
    return TilePositionToWorldPosition(tile.ToVector2(), tileCenter);
}

inline Vector3 TilePositionToClientPosition(Vector2 tile, bool tileCenter = false) {
    return WorldPositionToClientPosition(TilePositionToWorldPosition(tile, tileCenter));
}

inline Vector3 TilePositionToClientPosition(Point2 tile, bool tileCenter = false) {
    return TilePositionToClientPosition(tile.ToVector2(), tileCenter);
}

/// Chunk coordinates truncate towards zero.
inline Point2 WorldPositionToChunkCoords(Vector3 world) {
    // A world x of 7000 over the chunk width of 3200 is about 2.19, which makes chunk 2.
    return Point2(Vector2(world.x / ChunkWidth, world.z / ChunkHeight));
}

inline Point2 ClientPositionToChunkCoords(Vector3 client) {
    return WorldPositionToChunkCoords(ClientPositionToWorldPosition(client));
}

// Integer division, so tiles 32 to 47 share chunk 2.
constexpr Point2 TilePositionToChunkCoords(Point2 tile) {
    return {tile.x / NumTilesInChunkX, tile.y / NumTilesInChunkY};
}

/// The chunk's corner.
inline Vector3 ChunkCoordsToWorldPosition(Point2 chunk) {
    return {float(chunk.x) * ChunkWidth, 0, float(chunk.y) * ChunkHeight};
}

// Fractional chunk coordinates are allowed: (0.5, 0.5) is the middle of chunk (0, 0), 1600 units
// from its corner along each side, before the floating origin is taken off.
inline Vector3 ChunkCoordsToClientPosition(Vector2 chunk, float height = 0) {
    return WorldPositionToClientPosition(Vector3(chunk.x * ChunkWidth, height, chunk.y * ChunkHeight));
}

/// Whether a tile, counted from a chunk's corner, belongs to that chunk.
constexpr bool IsLocalTile(Point2 tile) {
    return tile.x >= 0 && tile.x < NumTilesInChunkX && tile.y >= 0 && tile.y < NumTilesInChunkY;
}

// Counts row by row along x: (3, 2) gives 3 + 2 * 16 = 35. The tile must be local, as (16, 0)
// would give 16, the index of (0, 1).
constexpr int LocalTileIndex(Point2 tile) {
    return tile.x + tile.y * NumTilesInChunkX;
}

// Undoes LocalTileIndex: 35 gives back (3, 2). The index must lie from 0 to 255.
constexpr Point2 LocalTileAt(int index) {
    return {index % NumTilesInChunkX, index / NumTilesInChunkX};
}

} // namespace Tarvish::Terrain::Util
