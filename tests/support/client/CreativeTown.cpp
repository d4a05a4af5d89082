/*
 * Lays out a town as a list of structures and keeps those that can stand on a given island. Plot
 * lists what one plot holds, in building order, and Town goes through the plots from the landing
 * outwards. Town turns each structure into the same command text that BuildCommand gives to
 * callers, has the offline host's own code read it, and asks that host's placement rules whether
 * it may stand. What is accepted counts as standing for all that follows, so the order of the list
 * decides the result.
 */
#include "CreativeTown.h"

#include "engine/base/Strings.h"
#include "offline/world/Cheats.h"
#include "offline/world/Placement.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace Tarvish::Testing {
namespace {

constexpr int Storeys = 3;
constexpr const char* House = "6001 tile:plank pillar:wood wall:wood roof:leaf";
constexpr int HouseSide = 3;
constexpr const char* GateType = "6011";

} // namespace

// The house comes before its furniture, because Town tests each structure against those accepted
// before it.
std::vector<Placed> Plot(Point2 corner) {
    std::vector<Placed> plot;
    const Point2 house = corner + Point2(1, 1);
    plot.push_back({.Kind = Concat(House, " stories:", Storeys), .Tile = house, .Size = {HouseSide, HouseSide}});
    for (int floor = 0; floor < Storeys; ++floor) {
        plot.push_back({"6040", house, {1, 2}, floor});
        plot.push_back({"6041", house + Point2(1, 1), {1, 1}, floor});
        plot.push_back({"6042", house + Point2(2, 1), {1, 1}, floor});
        plot.push_back({"6043", house + Point2(2, 2), {1, 1}, floor});
    }
    for (int x = 0; x < PlotSide; ++x) {
        for (int y = 0; y < PlotSide; ++y) {
            const Point2 tile = corner + Point2(x, y);
            // With a side of 6 the border is rows and columns 0 and 5, with the gate at (3, 0).
            // The house takes 1 to 3 each way, which leaves seven tiles: the one at (4, 4) differs
            // from the other six.
            const bool border = x == 0 || y == 0 || x == PlotSide - 1 || y == PlotSide - 1;
            const bool inHouse = x >= 1 && y >= 1 && x <= HouseSide && y <= HouseSide;
            if (border)
                plot.push_back({x == PlotSide / 2 && y == 0 ? GateType : "6010", tile});
            else if (!inHouse)
                plot.push_back({x == PlotSide - 2 && y == PlotSide - 2 ? "6050" : "6020", tile});
        }
    }
    return plot;
}

// Only the row counts, so the avenue is five tiles wide and runs the whole width of the island.
bool OnAvenue(Point2 tile, Point2 landing) {
    return std::abs(tile.y - landing.y) <= AvenueHalfWidth;
}

std::string BuildCommand(const Placed& placed) {
    // Floor is tested for being set, not for its value, so the ground storey is still written as
    // floor:0.
    return Concat("immortal prop ", placed.Kind, " rotation:0 position:", placed.Tile.x, ",", placed.Tile.y,
                  " size:", placed.Size.x, ",", placed.Size.y, placed.Floor ? Concat(" floor:", *placed.Floor) : "",
                  " level:1");
}

bool IsLand(const Offline::TerrainData& island, Point2 tile) {
    using Shared::Region::Biome;
    // The bounds come first because the biomes are one array, row after row, and a tile outside
    // would index another row or none.
    if (tile.x < 0 || tile.y < 0 || tile.x >= island.Width || tile.y >= island.Height) return false;
    const Biome biome = Terrain::Util::GetUnmaskedBiome(island.Biomes[tile.x + island.Width * tile.y]);
    return biome != Biome::Invalid && biome != Biome::ColdOcean && biome != Biome::WarmOcean && biome != Biome::River &&
           biome != Biome::Lake && biome != Biome::Lava;
}

std::vector<Placed> Town(const Offline::TerrainData& island, Point2 landing, int count,
                         OrderedMap<std::string, Messages::AppearArtifact> standing, const Offline::Garden* garden) {
    // The count is compared only after a structure is added, so zero would never be met below.
    if (count == 0) return {};
    std::vector<Point2> corners;
    constexpr int Reach = 20;
    for (int x = -Reach; x <= Reach; ++x)
        for (int y = -Reach; y <= Reach; ++y) corners.push_back(landing + Point2(x, y) * PlotPitch);
    // Distances are squared, which keeps them whole numbers. Plots equally far stay in the order
    // they were generated, so the same island gives the same town.
    std::ranges::stable_sort(corners, {}, [&](Point2 corner) {
        const Point2 middle = corner + Point2(PlotSide / 2, PlotSide / 2) - landing;
        return middle.x * middle.x + middle.y * middle.y;
    });
    std::vector<Placed> town;
    for (const Point2 corner : corners) {
        for (Placed& placed : Plot(corner)) {
            bool fits = true;
            for (int x = 0; x < placed.Size.x && fits; ++x)
                for (int y = 0; y < placed.Size.y && fits; ++y) {
                    const Point2 tile = placed.Tile + Point2(x, y);
                    fits = IsLand(island, tile) && !OnAvenue(tile, landing);
                }
            // One bad tile drops this structure alone; the rest of its plot is still tried.
            if (!fits) continue;
            const std::string command = BuildCommand(placed);
            const auto made = Offline::Cheats::MakeAppearArtifact(Words(command), {island.Width, island.Height});
            if (!made || Offline::Placement::Refusal(made->Artifact, standing)) continue;
            if (garden && Offline::Placement::GrowthRefusal(made->Artifact, {island, *garden})) continue;
            standing.emplace(made->Artifact.EntityId, made->Artifact);
            town.push_back(std::move(placed));
            if (static_cast<int>(town.size()) == count) return town;
        }
    }
    throw std::runtime_error(Concat("the island has room for only ", town.size(), " structures"));
}

} // namespace Tarvish::Testing
