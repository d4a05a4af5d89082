// TerrainBase's answers about the ground and what stands on it.
#include "actors/naturals/NaturalObject.h"
#include "actors/structures/Artifact.h"
#include "world/roads/Road.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

namespace Tarvish {

using namespace Terrain;

namespace {

// T is deduced from the list alone; the value then converts to it, so a call need not spell out
// the type.
template <class T>
bool IsListed(std::span<const T> list, std::type_identity_t<T> value) {
    return std::ranges::find(list, value) != list.end();
}

// A null tile, which GetTileObject gives where no chunk is loaded, and a tile without a natural
// object both count as no match.
bool HoldsNaturalOf(const TileObject* tile, std::span<const int> entityTypes) {
    return tile && tile->NaturalObject && IsListed(entityTypes, tile->NaturalObject->EntityType);
}

// Floors rather than truncates, so that positions just below zero fall in tile -1: a world x of
// -50 is -0.25 tiles, which truncation would put in tile 0.
Point2 TileUnder(Vector3 world) {
    return Point2(glm::floor(Util::WorldPositionToTilePosition(world)));
}

} // namespace

TerrainChunkBase* TerrainBase::GetChunkFromTile(Point2 tile) const {
    return GetLoadedChunk(Util::TilePositionToChunkCoords(tile));
}

TerrainChunkBase* TerrainBase::GetChunkFromWorldPosition(Vector3 world) const {
    return GetLoadedChunk(Util::WorldPositionToChunkCoords(world));
}

uint8_t TerrainBase::GetRawTileBiome(Vector3 world) const {
    return TilePositionToRawBiome(TileUnder(world));
}

// Where no chunk is loaded the answer is NoTile, so callers must expect it besides the real
// biomes.
uint8_t TerrainBase::TilePositionToRawBiome(Point2 tile) const {
    const TerrainChunkBase* chunk = GetChunkFromTile(tile);
    return chunk ? chunk->GetRawTileBiome(chunk->FromWorldTile(tile)) : TerrainChunkBase::NoTile;
}

float TerrainBase::GetWaterDepth(Vector3 world) const {
    const TerrainChunkBase* chunk = GetChunkFromWorldPosition(world);
    return chunk ? chunk->Water().GetDepth(chunk->ToLocalTilePosition(world)) : 0;
}

// The tile's fraction counts: (3.5, 2) reads the depth halfway along the tile's x side, while a
// whole tile reads it at its corner. A tile whose structure ignores water is dry.
float TerrainBase::GetTileDepth(Vector2 tile) const {
    const TileObject* object = GetTileObject(Point2(tile));
    return object && !object->IsIgnoreWaterDepth() ? GetWaterDepth(Util::TilePositionToWorldPosition(tile)) : 0;
}

float TerrainBase::GetTileMinDepth(Point2 tile) const {
    const TerrainChunkBase* chunk = GetChunkFromTile(tile);
    return chunk ? chunk->Water().GetTileMinDepth(chunk->FromWorldTile(tile)) : 0;
}

float TerrainBase::GetTileMaxDepth(Point2 tile) const {
    const TerrainChunkBase* chunk = GetChunkFromTile(tile);
    return chunk ? chunk->Water().GetTileMaxDepth(chunk->FromWorldTile(tile)) : 0;
}

Vector2 TerrainBase::GetWaterFlow(Vector3 world) const {
    const TerrainChunkBase* chunk = GetChunkFromWorldPosition(world);
    return chunk ? chunk->Water().GetFlow(chunk->ToLocalTilePosition(world)) : Vector2();
}

TileObject* TerrainBase::GetTileObject(Point2 tile) const {
    const TerrainChunkBase* chunk = GetChunkFromTile(tile);
    return chunk ? chunk->GetTileObject(chunk->FromWorldTile(tile)) : nullptr;
}

ImmovableBase* TerrainBase::GetMoveAffectingObject(Vector3 world) const {
    const TerrainChunkBase* chunk = GetChunkFromWorldPosition(world);
    return chunk ? chunk->GetMoveAffectingObject(chunk->FromWorldTile(TileUnder(world))) : nullptr;
}

// Null is allowed, since the cast then yields null. A road still being built does not count.
bool TerrainBase::IsRoad(const ImmovableBase* immovable) {
    const auto* artifact = dynamic_cast<const Artifact*>(immovable);
    return artifact && artifact->GetArtifactComponent<Road>() && artifact->BuildCompleted();
}

// Both ends of the range are included, so a tileLength of 2 looks at 5 by 5 tiles around the
// client's own.
bool TerrainBase::HasBiomeInSquareRange(std::span<const Biome> biomes, Vector3 client, int tileLength) const {
    const Point2 center(Util::ClientPositionToTilePosition(client));
    for (int dx = -tileLength; dx <= tileLength; ++dx) {
        for (int dy = -tileLength; dy <= tileLength; ++dy) {
            if (IsListed(biomes, TilePositionToBiome(center + Point2(dx, dy)))) return true;
        }
    }
    return false;
}

// The centre keeps its fraction, which can widen the square by a tile: with a tileLength of 2, a
// centre x of 10.5 covers columns 8 to 12, but one of 10 only 8 to 11.
bool TerrainBase::HasNaturalObjectInSquareRange(std::span<const int> entityTypes, Vector3 client,
                                                int tileLength) const {
    const Vector2 center = Util::ClientPositionToTilePosition(client);
    for (int x = int(center.x - tileLength); x < center.x + tileLength; ++x) {
        for (int y = int(center.y - tileLength); y < center.y + tileLength; ++y) {
            if (HoldsNaturalOf(GetTileObject({x, y}), entityTypes)) return true;
        }
    }
    return false;
}

Vector3 TerrainBase::GetNearestBiome(std::span<const Biome> biomes, Vector3 client) const {
    return FindNearestTile(client,
                           [&](const auto& chunk, Point2 tile) { return IsListed(biomes, chunk.GetTileBiome(tile)); });
}

Vector3 TerrainBase::GetNearestNaturalObject(std::span<const int> entityTypes, Vector3 client) const {
    return FindNearestTile(
        client, [&](const auto& chunk, Point2 tile) { return HoldsNaturalOf(chunk.GetTileObject(tile), entityTypes); });
}

// Tries every tile of every chunk in Chunks(), 256 for each. `matches` is given local tiles, while
// the result is a tile's centre in client coordinates.
Vector3 TerrainBase::FindNearestTile(Vector3 client,
                                     const std::function<bool(const TerrainChunkBase&, Point2)>& matches) const {
    Vector3 nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const TerrainChunkBase* chunk : Chunks()) {
        for (int x = 0; x < Util::NumTilesInChunkX; ++x) {
            for (int y = 0; y < Util::NumTilesInChunkY; ++y) {
                if (!matches(*chunk, {x, y})) continue;
                const Vector3 center = Util::TilePositionToClientPosition(chunk->ToWorldTile({x, y}), true);
                // Each centre has the same height, so the client's own height changes the
                // distances but not which tile is nearest.
                const float distance = glm::distance(center, client);
                // The strict comparison keeps the first of equally near tiles.
                if (distance < nearestDistance) std::tie(nearest, nearestDistance) = std::pair(center, distance);
            }
        }
    }
    return nearest;
}

} // namespace Tarvish
