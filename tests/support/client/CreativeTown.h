// The creative island's town, as one who builds for long lays it out: plots fenced with a gate about a house of three
// storeys, furnished on each, six small fields and a board, with lanes between them and an avenue through the middle.
// The game's benchmark builds it by the build panel's requests, and the structures' benchmark stages the same town to
// count what its frame costs.
#pragma once

#include "core/maths/Point2.h"
#include "net/messages/structures/Artifacts.h"
#include "offline/world/Garden.h"
#include "offline/world/TerrainData.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Testing {

/// One structure of a plot, as the build panel asks for it.
struct Placed {
    std::string Kind;
    Point2 Tile;
    Point2 Size{1, 1};
    /// The storey of what stands inside a house; what stands on the ground has none, which the host reads as such.
    std::optional<int> Floor;
};

/// Tiles a side of a plot, and from one plot's corner to the next, a lane of one tile between them.
constexpr int PlotSide = 6;
constexpr int PlotPitch = PlotSide + 1;
/// The avenue's half width in tiles, either side of the row of the tile that the town is laid out from.
constexpr int AvenueHalfWidth = 2;

/// What stands on the plot whose lowest corner is that tile.
std::vector<Placed> Plot(Point2 corner);
/// Whether the tile lies on the avenue through the town laid out from `landing`, which nothing is built on.
bool OnAvenue(Point2 tile, Point2 landing);
/// The build panel's command for it.
std::string BuildCommand(const Placed& placed);
/// Whether the island's map has land there, not water nor lava.
bool IsLand(const Offline::TerrainData& island, Point2 tile);
/// A town of plots about the landing place, the nearest first, whose avenue runs along the landing's row, up and to
/// the left on the screen: whole structures that stand on land, off the avenue, where the host lets them stand among
/// what the island already holds (a new island comes with a few things about the landing) and, given its garden, not
/// where something grows, up to `count`.
std::vector<Placed> Town(const Offline::TerrainData& island, Point2 landing, int count,
                         OrderedMap<std::string, Messages::AppearArtifact> standing = {},
                         const Offline::Garden* garden = nullptr);

} // namespace Tarvish::Testing
