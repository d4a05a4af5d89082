/*
 * Shows the chunks around the player with a fixed set of chunk objects, which are reused as the
 * centre moves. UpdateChunks drives this: it retries waiting data, holds still until the current
 * block has loaded, and sets a new centre once the player has left the dead zone. A new centre is
 * told to the server, frees the objects out of range and fills the places beyond the island with
 * open sea. Data given to Load goes into a free object, or waits in _chunkDataList for one.
 */
#include "world/terrain/ChunkPool.h"

#include "net/Connections.h"
#include "net/messages/world/Terrain.h"
#include "world/terrain/TerrainMeta.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

namespace Tarvish {

using namespace Terrain;

namespace {

/// From the middle of the centre chunk: walking along a chunk's edge must not reload chunks over and over.
constexpr float DeadZoneReach = 2200;

bool IsOnIsland(Point2 coord) {
    return std::min(coord.x, coord.y) >= 0 && std::max(coord.x, coord.y) < TerrainMeta::ChunkCount;
}

} // namespace

void ChunkPool::Add(TerrainChunkBase* chunk) {
    _chunks.push_back(chunk);
}

TerrainChunkBase* ChunkPool::GetLoadedChunk(Point2 coord) const {
    const auto found = _loadedChunks.find(coord);
    return found != _loadedChunks.end() ? found->second.Get() : nullptr;
}

bool ChunkPool::IsVisibleChunk(Point2 coord) const {
    const Point2 offset = coord - _center;
    // The larger distance counts, so the range is a square: with a VisibleRange of 1, a chunk (1,
    // 1) off the centre is visible and one (2, 0) off is not.
    return !IsValidCenter() || std::max(std::abs(offset.x), std::abs(offset.y)) <= VisibleRange;
}

bool ChunkPool::IsEnoughChunkLoaded() const {
    // Border chunks count as well, so the full number can be reached at the island's edge too.
    return std::ranges::count(_chunks, TerrainChunkLoadingStatus::Loaded, &TerrainChunkBase::LoadingStatus) >= Size;
}

bool ChunkPool::UpdateChunks(Vector3 position) {
    LoadWaitingChunks();
    if (_isLoadingChunks && !IsEnoughChunkLoaded()) return false;
    _isLoadingChunks = false;

    const Point2 under = Util::ClientPositionToChunkCoords(position);
    // Just off the island's low edges the position is outside the dead zone yet still truncates to the centre.
    if (IsValidCenter() && (IsInDeadZone(position) || under == _center)) return false;
    SetCenterChunkCoords(under);
    return true;
}

void ChunkPool::SetCenterChunkCoords(Point2 center) {
    _isLoadingChunks = true;
    _center = center;
    Connections::Frontend().Send(Messages::SetChunk{.Chunk = center}, true);
    // Works by the new centre, so that must be set already. It comes before the border chunks,
    // which need the objects it frees.
    ReleaseFarChunks();
    LoadBorderChunks();
}

void ChunkPool::ResetAround(Point2 center) {
    Reset();
    _center = center;
}

// Leaves the centre and the loading flag as they are.
void ChunkPool::Reset() {
    _chunkDataList.clear();
    _loadedChunks.clear();
    for (TerrainChunkBase* chunk : _chunks) chunk->Reset();
}

TerrainChunkBase* ChunkPool::Load(Point2 coord, std::shared_ptr<const ChunkData> data) {
    if (!IsVisibleChunk(coord)) return nullptr;
    // Newer data replaces what still waits for the same chunk, or the old data could later be
    // loaded over it.
    std::erase_if(_chunkDataList, [&](const auto& waiting) { return waiting.first == coord; });
    TerrainChunkBase* chunk = TryLoad(coord, data);
    if (!chunk) _chunkDataList.emplace_back(coord, std::move(data));
    return chunk;
}

bool ChunkPool::IsInDeadZone(Vector3 position) const {
    // Adding half a chunk leads from the chunk's corner to its middle. Height plays no part.
    const Vector3 offset = glm::abs(position - Util::ChunkCoordsToClientPosition(_center.ToVector2() + 0.5f));
    return offset.x <= DeadZoneReach && offset.z <= DeadZoneReach;
}

void ChunkPool::ReleaseFarChunks() {
    for (TerrainChunkBase* chunk : _chunks) {
        if (chunk->LoadingStatus() == TerrainChunkLoadingStatus::Unloaded || IsVisibleChunk(chunk->Coord())) continue;
        _loadedChunks.erase(chunk->Coord());
        chunk->Reset();
    }
}

void ChunkPool::LoadBorderChunks() {
    for (int dx = -VisibleRange; dx <= VisibleRange; ++dx) {
        for (int dy = -VisibleRange; dy <= VisibleRange; ++dy) {
            const Point2 coord = _center + Point2(dx, dy);
            if (!IsOnIsland(coord)) Load(coord, ChunkData::GetBorderChunk());
        }
    }
}

void ChunkPool::LoadWaitingChunks() {
    // Backwards, so that erasing an entry does not shift those still to be visited.
    for (size_t i = _chunkDataList.size(); i-- > 0;) {
        const auto [coord, data] = _chunkDataList[i];
        if (!IsVisibleChunk(coord) || TryLoad(coord, data)) _chunkDataList.erase(_chunkDataList.begin() + i);
    }
}

TerrainChunkBase* ChunkPool::TryLoad(Point2 coord, std::shared_ptr<const ChunkData> data) {
    // Without a centre every chunk counts as visible, so Load accepts the data, and it waits here
    // until a centre is set.
    if (!IsValidCenter()) return nullptr;
    TerrainChunkBase* chunk = GetLoadedChunk(coord);
    if (chunk) {
        // A chunk that is already shown loads its new data into the same object, so that one place
        // does not take up two.
        chunk->Reset();
    } else {
        const auto free =
            std::ranges::find(_chunks, TerrainChunkLoadingStatus::Unloaded, &TerrainChunkBase::LoadingStatus);
        if (free == _chunks.end()) return nullptr;
        chunk = *free;
    }
    _loadedChunks[coord] = chunk;
    chunk->Load(coord, std::move(data));
    return chunk;
}

} // namespace Tarvish
