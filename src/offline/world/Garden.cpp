/*
 * Keeps an island's natural objects in one list per chunk, and writes each change to the world
 * context as well. The constructor builds the lists from the base objects, leaves out those on
 * removed tiles and then lays the added ones over them. Add and Remove change the chunk's list and
 * the context's lists together, so a Garden built later from the same context holds the same
 * objects.
 */
#include "offline/world/Garden.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <unordered_set>

namespace Tarvish::Offline {
namespace {

/// An object that is already on the tile keeps its place in the list.
void Put(std::vector<NaturalInfo>& naturals, const NaturalInfo& natural) {
    const auto found = std::ranges::find(naturals, natural.Tile(), &NaturalInfo::Tile);
    if (found != naturals.end())
        *found = natural;
    else
        naturals.push_back(natural);
}

void Take(std::vector<NaturalInfo>& naturals, Point2 tile) {
    std::erase_if(naturals, [tile](const NaturalInfo& natural) { return natural.Tile() == tile; });
}

} // namespace

Garden::Garden(const TerrainData& terrain, WorldContext& context) : _terrain(terrain), _context(context) {
    const std::unordered_set<Point2> removed(context.RemovedNatural.begin(), context.RemovedNatural.end());
    size_t outside = 0;
    // A garden in the context replaces the terrain's own as the base; the two are not merged.
    for (const auto& natural : NaturalInfo::FromBytes(context.Garden ? *context.Garden : terrain.Garden)) {
        const auto chunk = terrain.ChunkOf(natural.Tile());
        outside += !chunk;
        if (chunk && !removed.contains(natural.Tile())) _chunks[*chunk].push_back(natural);
    }
    if (outside > 0)
        Log::Error(Concat("The island leaves out ", outside, " natural objects beyond its last whole chunk"));
    // The removed tiles filter the base alone and additions come last, so an added object wins
    // over a base object on its tile.
    for (const auto& natural : context.AddedNatural) {
        if (const auto chunk = terrain.ChunkOf(natural.Tile())) Put(_chunks[*chunk], natural);
    }
}

Bytes Garden::OfChunk(Point2 chunk) const {
    const auto found = _chunks.find(chunk);
    return found != _chunks.end() ? NaturalInfo::ToBytes(found->second) : Bytes();
}

// Returns a copy, which stays good when a later Add or Remove changes the chunk's list.
std::optional<NaturalInfo> Garden::At(Point2 tile) const {
    const auto chunk = _terrain.ChunkOf(tile);
    const auto found = chunk ? _chunks.find(*chunk) : _chunks.end();
    if (found == _chunks.end()) return std::nullopt;
    const auto natural = std::ranges::find(found->second, tile, &NaturalInfo::Tile);
    return natural != found->second.end() ? std::optional(*natural) : std::nullopt;
}

bool Garden::Add(Point2 tile, int entityType) {
    const auto chunk = _terrain.ChunkOf(tile);
    if (!chunk || !DataHelper::IsNaturalObject(entityType)) return false;

    const NaturalInfo natural{{static_cast<uint16_t>(tile.x), static_cast<uint16_t>(tile.y)},
                              static_cast<uint16_t>(entityType)};
    Put(_chunks[*chunk], natural);
    Put(_context.AddedNatural, natural);
    std::erase(_context.RemovedNatural, tile);
    return true;
}

Garden::Removal Garden::Remove(Point2 tile) {
    if (!_terrain.ChunkOf(tile)) return Removal::OffTheIsland;
    // A tile where nothing grows is not remembered as cleared: every empty tile of the island would fit in the save.
    if (!At(tile)) return Removal::NothingThere;

    Take(_chunks[*_terrain.ChunkOf(tile)], tile);
    Take(_context.AddedNatural, tile);
    // This holds for an object that was itself added, too: it may have replaced a base object,
    // which would otherwise grow again on the next load.
    if (std::ranges::count(_context.RemovedNatural, tile) == 0) _context.RemovedNatural.push_back(tile);
    return Removal::Removed;
}

} // namespace Tarvish::Offline
