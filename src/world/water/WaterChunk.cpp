#include "world/water/WaterChunk.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "world/terrain/Util.h"

namespace Tarvish {
namespace {

constexpr float WaterTileSize = Terrain::Util::ChunkWidth / WaterMask::TilesPerSide;

} // namespace

DEFINE_COMPONENT(WaterChunk);

std::shared_ptr<Mesh> WaterChunk::CreateMesh(Point2 waterTile, int quads) {
    const int side = quads + 1;
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
    for (int v = 0; v < side * side; ++v) {
        const Vector2 within = Vector2(v % side, v / side) / float(quads);
        positions.emplace_back(within.x, 0, within.y);
        uvs.push_back((waterTile.ToVector2() + within) / float(WaterMask::TilesPerSide));
        if (v % side < quads && v / side < quads)
            indices.insert(indices.end(), {v, v + side, v + side + 1, v, v + side + 1, v + 1});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(positions);
    mesh->SetNormals(std::vector(positions.size(), Axis::Up));
    mesh->SetUvs(0, uvs);
    mesh->SetUvs(1, uvs);
    mesh->SetTriangles(indices);
    return mesh;
}

void WaterChunk::Init(int quads, const std::shared_ptr<Material>& material) {
    for (int i = 0; i < WaterMask::TileCount; ++i) {
        const Point2 tile(i % WaterMask::TilesPerSide, i / WaterMask::TilesPerSide);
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
        std::vector<Color> colors;
        std::ranges::transform(tile.Colors, std::back_inserter(colors), ToColor);
        _waterTiles[i]->GetMesh()->SetColors(colors);
    }
}

} // namespace Tarvish
