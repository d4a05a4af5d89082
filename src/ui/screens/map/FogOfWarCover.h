// The fog of war over the map: one bit a tile, set where the player has uncovered the island. Uncovered chunks are
// cleared as squares a few at a time, so that a large island spreads the work over frames; the map view recolours
// the tiles that changed.
#pragma once

#include "core/collections/BitArray2D.h"
#include "core/maths/Point2.h"
#include "engine/base/Callback.h"
#include "engine/math/Vector.h"

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace Tarvish {

class FogOfWarCover {
public:
    /// The side, in tiles, of a cleared square.
    static constexpr int RevealSize = 20;
    /// Squares cleared in one frame at most.
    static constexpr int SquaresPerFrame = 100;
    static constexpr int ChunkTiles = 16;

    /// Called with the first and the last tile of each cleared square, clipped to the island.
    std::function<void(Point2 from, Point2 to)> Cleared;
    /// Also clear around the local player as the player walks.
    bool UpdateLocalPlayer = true;

    /// A new cover, fogged everywhere. `onCompleted` runs once, when every queued square has been cleared.
    void Initialize(int mapSize, std::function<void()> onCompleted);
    /// The chunks that are free of fog.
    void SetDefoggedChunks(const BitArray2D& chunks);
    bool HasDefoggingChunks() const;
    /// Once a frame, with the player's fractional tile when the terrain has placed the player.
    void Process(std::optional<Vector2> playerTile);
    /// 255 where clear.
    uint8_t CoverAt(int x, int y) const {
        return _clear.empty() || _clear[static_cast<std::size_t>(y) * _mapSize + x] ? 255 : 0;
    }
    int MapSize() const { return _mapSize; }

private:
    void ClearSquare(Vector2 centre);

    /// Set where the tile is clear: a tile is either fogged or not, so a bit holds it.
    std::vector<bool> _clear;
    bool _setDefoggingChunk = false;
    std::optional<Vector2> _lastFogRenderPos;
    int _mapSize = 0;
    std::function<void()> _onCompleted;
    std::array<std::deque<Vector2>, 4> _defoggingChunks;
};

} // namespace Tarvish
