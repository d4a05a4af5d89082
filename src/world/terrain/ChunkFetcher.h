// Fetches the bodies of the chunks that the game server announces, and asks again for those that fail.
#pragma once

#include "engine/base/Event.h"
#include "world/terrain/ChunkData.h"

#include <unordered_map>
#include <unordered_set>

namespace Tarvish {

class ChunkPool;

class ChunkFetcher : public Owner {
public:
    Event<Point2, std::shared_ptr<const ChunkData>> Fetched;

    void Fetch(Point2 coord, std::vector<NaturalInfo> garden);
    /// Keeps a chunk's garden up to date, so that a change is not lost while its body is on its way or loading.
    void ChangeNatural(const NaturalInfo& natural);
    /// Once a frame. Chunks that are out of the pool's range are forgotten.
    void RetryFailed(const ChunkPool& pool);
    void Clear();

private:
    void Request(Point2 coord, bool disableCache);

    /// The latest announcement of each chunk in range.
    std::unordered_map<Point2, std::shared_ptr<ChunkData>> _chunks;
    std::unordered_set<Point2> _failedChunks;
};

} // namespace Tarvish
