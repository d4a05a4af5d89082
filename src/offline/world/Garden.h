// The natural objects of the running island, by chunk. Only the differences from the template are saved.
#pragma once

#include "offline/saves/WorldContext.h"
#include "offline/world/TerrainData.h"

#include <unordered_map>

namespace Tarvish::Offline {

class Garden {
public:
    /// Applies the saved changes to the base garden. Both arguments must outlive it.
    Garden(const TerrainData& terrain, WorldContext& context);

    Bytes OfChunk(Point2 chunk) const;
    /// The object that grows on a tile, if any.
    std::optional<NaturalInfo> At(Point2 tile) const;

    /// Puts an object on a tile, in place of the one there. False off the island and for any other kind of entity.
    bool Add(Point2 tile, int entityType);
    enum class Removal { Removed, NothingThere, OffTheIsland };
    /// Only a removal of what grows on the tile is kept.
    Removal Remove(Point2 tile);

private:
    const TerrainData& _terrain;
    WorldContext& _context;
    std::unordered_map<Point2, std::vector<NaturalInfo>> _chunks;
};

} // namespace Tarvish::Offline
