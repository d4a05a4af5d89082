// Which grounds a chunk shows, and how much of each there is at every tile corner.
#pragma once

#include "world/terrain/ChunkData.h"
#include "world/terrain/Util.h"

#include <functional>

namespace Tarvish {

class Mesh;

class GroundBlend {
public:
    static constexpr int MaxTileTypes = 6;
    using Weights = std::array<float, MaxTileTypes>;

    /// Lays out a chunk's ground as one quad a tile around its centre. Two tiles span `uPerPair` of the first UV.
    static void BuildMesh(Mesh& mesh, float uPerPair, bool hasNormals);

    explicit GroundBlend(const ChunkData& data);

    /// In the order in which the biome grid first shows them. A river has a lake's ground.
    const std::vector<Shared::Region::Biome>& Types() const { return _types; }
    /// The shares of the four tiles that meet there. A ground beyond the sixth, or an unknown one, counts as the first.
    Weights WeightsAt(Point2 corner) const;
    /// Writes four weights into the vertex colours and two into the second UVs.
    void ApplyTo(Mesh& mesh) const;
    /// The grounds that a tile shows, a bit for each slot from the first.
    using GroundSet = unsigned;
    /// As ApplyTo, but the tiles are parted by the grounds that each shows, in the order of the sets returned: a part's
    /// weights are those of its grounds alone, in the order of their slots, for a material that has those grounds and
    /// no other. A tile looks the same so, and reads one ground texture a pixel for each ground it shows instead of for
    /// every ground of the chunk. The tiles that show several grounds come first, as one shared part did before. A tile
    /// for which `leftOut` says so has no quad, and a ground that only such tiles show has no part.
    std::vector<GroundSet> ApplyApartTo(Mesh& mesh, const std::function<bool(Point2)>& leftOut = {}) const;

private:
    GroundSet GroundsOf(Point2 tile) const;

    std::vector<Shared::Region::Biome> _types;
    ChunkData::BiomeGrid _typeOfTile{};
};

} // namespace Tarvish
