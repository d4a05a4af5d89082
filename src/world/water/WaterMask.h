// What a water surface needs to know of one chunk: which of its 4 by 4 water tiles are wet, and their vertex colours.
#pragma once

#include "engine/math/Color.h"
#include "world/water/CornerGrid.h"

#include <optional>
#include <vector>

namespace Tarvish {

struct WaterMask {
    static constexpr int TilesPerSide = 4;
    static constexpr int TileCount = TilesPerSide * TilesPerSide;
    /// Quads along a water tile's side.
    static constexpr int StillQuads = 2, RiverQuads = 4;

    struct Vertex {
        Color32 Color;
        bool IsWet;
    };
    struct Tile {
        bool HasWater = false;
        /// Row by row.
        std::vector<Vertex> Vertices;
    };
    std::array<Tile, TileCount> Tiles;

    /// Asks `describe(corner index, column and row in the water tile)` for every Vertex. None when none is wet.
    template <class Describe>
    static std::optional<WaterMask> Create(int quads, Describe describe) {
        const int cornersPerQuad = CornerGrid::Tiles / TilesPerSide / quads;
        WaterMask mask;
        for (int i = 0; i < TileCount; ++i) {
            const Point2 first = Point2(i % TilesPerSide, i / TilesPerSide) * quads;
            for (int v = 0; v < (quads + 1) * (quads + 1); ++v) {
                const Point2 inTile(v % (quads + 1), v / (quads + 1));
                const Vertex vertex = describe(CornerGrid::Index((first + inTile) * cornersPerQuad), inTile);
                mask.Tiles[i].Vertices.push_back(vertex);
                mask.Tiles[i].HasWater |= vertex.IsWet;
            }
        }
        return std::ranges::any_of(mask.Tiles, &Tile::HasWater) ? std::optional(std::move(mask)) : std::nullopt;
    }
};

} // namespace Tarvish
