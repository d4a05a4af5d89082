// Which grounds a chunk shows, and how much of each there is at every tile corner.
#pragma once

#include "world/terrain/ChunkData.h"
#include "world/terrain/Util.h"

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
    /// As ApplyTo, but a tile that shows one ground alone, with all its neighbours, goes to sub-mesh 1 + that ground's
    /// slot with its whole weight on the first ground, for a material that has that ground first and no other. The rest
    /// are sub-mesh 0. Such a tile looks the same, and reads one ground texture a pixel instead of every ground's.
    void ApplyApartTo(Mesh& mesh) const;

private:
    /// The slot of the one ground that a tile shows, or -1 where it shows more.
    int SoleGroundOf(Point2 tile) const;

    std::vector<Shared::Region::Biome> _types;
    ChunkData::BiomeGrid _typeOfTile{};
};

} // namespace Tarvish
