/*
 * Builds 16 flat water tiles around the chunk's centre and later fits them to a mask. Init makes
 * the vertices, which stay; Show then rewrites colours and triangles for each wet tile and hides
 * the dry ones. Tiles and vertices are numbered row by row as in WaterMask, and the mask must have
 * been made with the same number of quads as the meshes.
 */
#include "world/water/WaterChunk.h"

#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "world/terrain/Util.h"

namespace Tarvish {
namespace {

constexpr float WaterTileSize = Terrain::Util::ChunkWidth / WaterMask::TilesPerSide;

/// Only quads with a wet corner get triangles: water is the costliest thing to draw, even where it is invisible.
void ApplyMask(Mesh& mesh, const std::vector<WaterMask::Vertex>& vertices) {
    // The vertices form a square grid: 9 of them give a side of 3, 25 a side of 5. Rounding guards
    // against a root just below the whole number.
    const int side = int(std::lround(std::sqrt(vertices.size())));
    std::vector<Color> colors;
    std::vector<int> indices;
    for (int v = 0; v < side * side; ++v) {
        colors.push_back(ToColor(vertices[v].Color));
        // The last column and row start no quad, but their colours are already added, as the mesh
        // needs one for each vertex.
        if (v % side == side - 1 || v / side == side - 1) continue;
        const std::array quad = {v, v + side, v + side + 1, v, v + side + 1, v + 1};
        if (std::ranges::any_of(quad, [&](int corner) { return vertices[corner].IsWet; }))
            indices.insert(indices.end(), quad.begin(), quad.end());
    }
    mesh.SetColors(colors);
    mesh.SetTriangles(indices);
}

/// The vertices of a unit square, with UVs that run from 0 to 1 across the whole chunk.
std::shared_ptr<Mesh> CreateMesh(Point2 waterTile, int quads) {
    const int side = quads + 1;
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    for (int v = 0; v < side * side; ++v) {
        const Vector2 within = Vector2(v % side, v / side) / float(quads);
        positions.emplace_back(within.x, 0, within.y);
        // Water tile (1, 2) with a vertex at its middle gives (1.5, 2.5) / 4 = (0.375, 0.625).
        uvs.push_back((waterTile.ToVector2() + within) / float(WaterMask::TilesPerSide));
    }
    // Each water tile needs a mesh of its own, since ApplyMask writes different colours and
    // triangles into each.
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(positions);
    mesh->SetNormals(std::vector(positions.size(), Axis::Up));
    mesh->SetUvs(0, uvs);
    mesh->SetUvs(1, uvs);
    return mesh;
}

} // namespace

DEFINE_COMPONENT(WaterChunk);

void WaterChunk::Init(int quads, const std::shared_ptr<Material>& material) {
    // Must run once only: a second call would append 16 more renderers, and Show would index past
    // the mask's 16 tiles.
    for (int i = 0; i < WaterMask::TileCount; ++i) {
        const Point2 tile(i % WaterMask::TilesPerSide, i / WaterMask::TilesPerSide);
        // Tile 0 starts two tiles before the node on both axes, which puts the chunk's centre at
        // the node.
        const Vector2 corner = (tile.ToVector2() - WaterMask::TilesPerSide / 2.0f) * WaterTileSize;
        Node* node = Node::Create("WaterTile", GetNode());
        node->SetLocal({corner.x, 0, corner.y}, {}, {WaterTileSize, 1, WaterTileSize});
        _waterTiles.emplace_back(node->Add<MeshRenderer>())->SetMesh(CreateMesh(tile, quads));
    }
    SetMaterial(material);
}

void WaterChunk::SetMaterial(const std::shared_ptr<Material>& material) {
    for (MeshRenderer* tile : _waterTiles) tile->SetSharedMaterial(material);
}

void WaterChunk::Show(const std::optional<WaterMask>& mask, Vector3 position) {
    GetNode()->SetActive(mask.has_value());
    if (!mask) return;
    GetNode()->SetPosition(position);
    for (size_t i = 0; i < _waterTiles.size(); ++i) {
        const WaterMask::Tile& tile = mask->Tiles[i];
        _waterTiles[i]->GetNode()->SetActive(tile.HasWater);
        // A dry tile keeps its old triangles while hidden; they are replaced before it is drawn
        // wet again.
        if (tile.HasWater) ApplyMask(*_waterTiles[i]->GetMesh(), tile.Vertices);
    }
}

} // namespace Tarvish
