// The chunk objects that show the chunks around the player, and the rule by which they follow.
#pragma once

#include "core/maths/Point2.h"
#include "engine/base/Ref.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Tarvish {

struct ChunkData;
class TerrainChunkBase;

class ChunkPool {
public:
    /// Chunks shown on each side of the centre, and how many that makes.
    static constexpr int VisibleRange = 1;
    static constexpr int Size = (2 * VisibleRange + 1) * (2 * VisibleRange + 1);

    void Add(TerrainChunkBase* chunk);
    const std::vector<Ref<TerrainChunkBase>>& Chunks() const { return _chunks; }
    TerrainChunkBase* GetLoadedChunk(Point2 coord) const;

    Point2 CenterChunkCoords() const { return _center; }
    bool IsValidCenter() const { return _center.x >= 0; }
    /// Without a centre every chunk is visible.
    bool IsVisibleChunk(Point2 coord) const;
    /// From the setting of a centre until all its chunks have loaded. The centre stays put meanwhile.
    bool IsLoadingChunks() const { return _isLoadingChunks; }
    bool IsEnoughChunkLoaded() const;

    /// Once a frame, with the player's client position. True when the centre has moved.
    bool UpdateChunks(Vector3 position);
    /// Tells the server, which then sends the chunks that have come into range.
    void SetCenterChunkCoords(Point2 center);
    /// Empties the pool around a new centre without telling the server.
    void ResetAround(Point2 center);
    void Reset();

    /// Null when the chunk is out of range, or has to wait for a free chunk object.
    TerrainChunkBase* Load(Point2 coord, std::shared_ptr<const ChunkData> data);

private:
    bool IsInDeadZone(Vector3 position) const;
    void ReleaseFarChunks();
    void LoadBorderChunks();
    void LoadWaitingChunks();
    TerrainChunkBase* TryLoad(Point2 coord, std::shared_ptr<const ChunkData> data);

    std::vector<Ref<TerrainChunkBase>> _chunks;
    std::unordered_map<Point2, Ref<TerrainChunkBase>> _loadedChunks;
    std::vector<std::pair<Point2, std::shared_ptr<const ChunkData>>> _chunkDataList;
    Point2 _center{-1, -1};
    bool _isLoadingChunks = false;
};

} // namespace Tarvish
