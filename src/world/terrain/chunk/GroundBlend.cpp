/*
 * Gives each tile's four vertices the shares of the grounds that meet there, so that neighbouring
 * grounds fade into one another. The constructor assigns the chunk's biomes to slots, and
 * WeightsAt averages the four tiles around a corner. ApplyTo writes these weights by slot into the
 * colours and the second UV set; ApplyApartTo also splits the mesh by the grounds a tile needs.
 * Both rely on a mesh from BuildMesh, whose vertices follow the same order of tiles and Dirs.
 */
#include "world/terrain/chunk/GroundBlend.h"

#include "engine/render/Mesh.h"

#include <bit>
#include <map>
#include <ranges>

namespace Tarvish {

using namespace Terrain;
using Shared::Region::Biome;

namespace {

/// A tile's corners in the order of its vertices.
constexpr std::array<Point2, 4> Dirs = {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};
// Two triangles that share the diagonal between corners 0 and 3.
constexpr std::array QuadIndices = {0, 3, 2, 1, 3, 0};
/// A little more than a tile, so that no gap shows between quads or chunks.
constexpr float QuadSize = 201.5635f;
constexpr float UvInset = 0.001f;

} // namespace

void GroundBlend::BuildMesh(Mesh& mesh, float uPerPair, bool hasNormals) {
    // The texture repeats every two tiles, so one tile covers half of uPerPair across and half of
    // v.
    const Vector2 uvPerTile(uPerPair / 2, 0.5f);
    const Point2 middle(Util::NumTilesInChunkX / 2, Util::NumTilesInChunkY / 2);
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
    for (int i = 0; i < Util::TilesInChunk; ++i) {
        const Point2 tile = Util::LocalTileAt(i);
        for (const int index : QuadIndices) indices.push_back(int(positions.size()) + index);
        for (const Point2 dir : Dirs) {
            positions.push_back(Util::TilePositionToWorldPosition(tile - middle) + Vector3(dir.x, 0, dir.y) * QuadSize);
            uvs.push_back(Vector2(tile.x % 2, tile.y % 2) * uvPerTile + dir.ToVector2() * (uvPerTile - UvInset));
        }
    }
    mesh.SetPositions(positions);
    mesh.SetUvs(0, uvs);
    mesh.SetTriangles(indices);
    if (hasNormals) mesh.SetNormals(std::vector(positions.size(), Axis::Up));
}

GroundBlend::GroundBlend(const ChunkData& data) {
    for (size_t i = 0; i < data.Biomes.size(); ++i) {
        Biome biome = Util::GetUnmaskedBiome(data.Biomes[i]);
        if (biome == Biome::Invalid) continue;
        if (biome == Biome::River) biome = Biome::Lake;

        // A biome not yet listed yields the size of _types, which is also the next free slot. Once
        // that equals MaxTileTypes, the tile keeps its initial slot.
        const size_t type = std::ranges::find(_types, biome) - _types.begin();
        if (type == MaxTileTypes) continue;
        if (type == _types.size()) _types.push_back(biome);
        _typeOfTile[i] = type;
    }
}

// The cells reach one past the corner: 16, the last corner along a side, reads cells 16 and 17.
// Three tiles of one ground and one of another give 0.75 and 0.25.
GroundBlend::Weights GroundBlend::WeightsAt(Point2 corner) const {
    Weights weights{};
    for (const Point2 dir : Dirs)
        weights[_typeOfTile[corner.x + dir.x + (corner.y + dir.y) * ChunkData::NumTilesInBiomes]] += 1.0f / Dirs.size();
    return weights;
}

// One bit for each slot in use at any of the four corners: slots 0 and 2 give binary 101, or 5.
GroundBlend::GroundSet GroundBlend::GroundsOf(Point2 tile) const {
    GroundSet grounds = 0;
    for (const Point2 dir : Dirs) {
        const Weights weights = WeightsAt(tile + dir);
        for (int slot = 0; slot < MaxTileTypes; ++slot) grounds |= weights[slot] > 0 ? 1u << slot : 0;
    }
    return grounds;
}

std::vector<GroundBlend::GroundSet> GroundBlend::ApplyApartTo(Mesh& mesh,
                                                              const std::function<bool(Point2)>& leftOut) const {
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::map<GroundSet, std::vector<int>> parts;
    for (int i = 0; i < Util::TilesInChunk; ++i) {
        const Point2 tile = Util::LocalTileAt(i);
        const GroundSet grounds = GroundsOf(tile);
        // Its corners stay, so that every tile keeps its place among the vertices.
        if (!leftOut || !leftOut(tile))
            for (const int index : QuadIndices) parts[grounds].push_back(int(colors.size()) + index);
        for (const Point2 dir : Dirs) {
            const Weights weights = WeightsAt(tile + dir);
            Weights own{};
            int next = 0;
            for (int slot = 0; slot < MaxTileTypes; ++slot) {
                // Closes the gaps between slots: with 0 and 2 in use, the weight of slot 2 goes to
                // own[1]. The returned set tells which ground that is.
                if (grounds & (1u << slot)) own[next++] = weights[slot];
            }
            colors.push_back({own[0], own[1], own[2], own[3]});
            uvs.emplace_back(own[4], own[5]);
        }
    }
    mesh.SetColors(colors);
    mesh.SetUvs(1, uvs);
    std::vector<GroundSet> order;
    // Parts that blend several grounds come first, those of a single ground last.
    for (const bool sole : {false, true}) {
        for (const GroundSet grounds : parts | std::views::keys) {
            if ((std::popcount(grounds) == 1) == sole) order.push_back(grounds);
        }
    }
    // Runs on to the mesh's old count, so that submeshes left from an earlier call are emptied.
    for (int part = 0; part < std::max(int(order.size()), mesh.SubMeshCount()); ++part)
        mesh.SetTriangles(part < std::ssize(order) ? parts[order[part]] : std::vector<int>(), part);
    return order;
}

void GroundBlend::ApplyTo(Mesh& mesh) const {
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    for (int i = 0; i < Util::TilesInChunk; ++i) {
        for (const Point2 dir : Dirs) {
            const Weights weights = WeightsAt(Util::LocalTileAt(i) + dir);
            colors.push_back({weights[0], weights[1], weights[2], weights[3]});
            uvs.emplace_back(weights[4], weights[5]);
        }
    }
    mesh.SetColors(colors);
    mesh.SetUvs(1, uvs);
}

} // namespace Tarvish
