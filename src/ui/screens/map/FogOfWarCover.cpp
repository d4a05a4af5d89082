/*
 * Keeps one bit per tile for uncovered ground and clears it in squares taken from four queues, a
 * limited number per call. SetDefoggedChunks fills the queues, Process drains them and only then
 * follows the player, and ClearSquare marks the tiles and reports the rectangle through Cleared.
 * Initialize must come first, because it sizes the bits.
 */
#include "ui/screens/map/FogOfWarCover.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

void FogOfWarCover::Initialize(int mapSize, std::function<void()> onCompleted) {
    _mapSize = mapSize;
    _clear.assign(static_cast<std::size_t>(mapSize) * mapSize, false);
    _onCompleted = std::move(onCompleted);
    _setDefoggingChunk = false;
    _lastFogRenderPos.reset();
    for (auto& queue : _defoggingChunks) queue.clear();
}

void FogOfWarCover::SetDefoggedChunks(const BitArray2D& chunks) {
    for (auto& queue : _defoggingChunks) queue.clear();
    for (int i = 0; i < chunks.Width(); ++i) {
        for (int j = 0; j < chunks.Height(); ++j) {
            if (!chunks.Get(i, j)) continue;
            const Vector2 chunk(static_cast<float>(i), static_cast<float>(j));
            // The neighbour tests reach one past the last column and row, so they rely on Get
            // answering there.
            const bool right = chunks.Get(i + 1, j), up = chunks.Get(i, j + 1);
            _defoggingChunks[0].push_back(chunk);
            if (right) _defoggingChunks[1].push_back(chunk + Vector2(0.5f, 0));
            if (up) _defoggingChunks[2].push_back(chunk + Vector2(0, 0.5f));
            if (right && up && chunks.Get(i + 1, j + 1)) _defoggingChunks[3].push_back(chunk + Vector2(0.5f));
        }
    }
    _setDefoggingChunk = true;
}

bool FogOfWarCover::HasDefoggingChunks() const {
    return std::ranges::any_of(_defoggingChunks, [](const auto& queue) { return !queue.empty(); });
}

void FogOfWarCover::Process(std::optional<Vector2> playerTile) {
    if (!playerTile || !_setDefoggingChunk || _clear.empty()) return;
    const bool queued = HasDefoggingChunks();
    // The callback is emptied before it runs, so it cannot run twice. As the queues are checked
    // before any work, it comes on the call after the one that drained them.
    if (!queued && _onCompleted) std::exchange(_onCompleted, nullptr)();
    if (!queued && (!UpdateLocalPlayer || _lastFogRenderPos == playerTile)) return;

    for (auto& queue : _defoggingChunks) {
        if (queue.empty()) continue;
        // One call works on one queue only: 250 entries take three calls of 100, 100 and 50, and
        // the player's own square waits until all four are empty.
        const int count = std::min<int>(SquaresPerFrame, static_cast<int>(queue.size()));
        for (int n = 0; n < count; ++n) {
            // Chunk 3 has its centre at 3.5 * 16 = 56; the half step 3.5 gives 64, the border
            // between chunks 3 and 4.
            ClearSquare((queue.front() + Vector2(0.5f)) * static_cast<float>(ChunkTiles));
            queue.pop_front();
        }
        return;
    }
    if (UpdateLocalPlayer && _lastFogRenderPos != playerTile) {
        ClearSquare(*playerTile);
        _lastFogRenderPos = playerTile;
    }
}

void FogOfWarCover::ClearSquare(Vector2 centre) {
    const float half = RevealSize / 2.0f;
    // Tiles touched in part count whole: a centre of 56 covers tiles 46 to 65, one of 56.3 covers
    // 46 to 66.
    const Point2 from(std::max(0, static_cast<int>(std::floor(centre.x - half))),
                      std::max(0, static_cast<int>(std::floor(centre.y - half))));
    const Point2 to(std::min(_mapSize - 1, static_cast<int>(std::ceil(centre.x + half)) - 1),
                    std::min(_mapSize - 1, static_cast<int>(std::ceil(centre.y + half)) - 1));
    if (from.x > to.x || from.y > to.y) return;
    // Revealing a whole island clears most squares more than once: rows already clear are only looked at.
    bool changed = false;
    for (int y = from.y; y <= to.y; ++y) {
        const auto first =
            _clear.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * _mapSize + from.x);
        const auto end = first + (to.x - from.x + 1);
        if (std::all_of(first, end, [](bool clear) { return clear; })) continue;
        std::fill(first, end, true);
        changed = true;
    }
    if (changed && Cleared) Cleared(from, to);
}

} // namespace Tarvish
