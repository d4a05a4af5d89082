#include "devtools/overlays/TestGrid.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/Util.h"

namespace Tarvish::Development {

DEFINE_COMPONENT(TestGrid, _tileColor, _gridColor, _gridSize, _borderColor, _borderSize, _lift);

namespace {

constexpr int Chunks = 3;
constexpr float ChunkSide = Terrain::Util::NumTilesInChunkX * Terrain::Util::SingleTileSize;
constexpr float TileSide = Terrain::Util::SingleTileSize;

} // namespace

void TestGrid::ShowGrid(float duration) {
    if (IsEnabled()) return;
    _hideAt = duration > 0 ? Time::Now() + duration : 0;
    SetEnabled(true);
}

void TestGrid::HideGrid() {
    if (IsEnabled()) SetEnabled(false);
}

void TestGrid::OnAwake() {
    SetEnabled(false);
}

void TestGrid::OnEnable() {
    if (!TerrainBase::HasInstance()) return SetEnabled(false);
    if (!std::exchange(_isInit, true)) Build();
    _parent->SetActive(true);
    if (_hideAt <= Time::Now()) _hideAt = 0;
    TerrainBase& terrain = *TerrainBase::Instance();
    terrain.LoadingChunksFinished.Add(this, &TestGrid::Place);
    if (!terrain.IsChunkLoading()) Place();
}

void TestGrid::OnDisable() {
    if (_parent) _parent->SetActive(false);
    if (TerrainBase::HasInstance()) TerrainBase::Instance()->LoadingChunksFinished.Remove(this, &TestGrid::Place);
}

void TestGrid::OnUpdate() {
    if (_hideAt > 0 && _hideAt < Time::Now()) HideGrid();
}

void TestGrid::OnDestroy() {
    if (_parent) _parent->Destroy();
}

std::vector<TestGrid::Quad> TestGrid::Quads() const {
    std::vector<Quad> quads;
    const auto add = [&quads](Vector2 corner, Vector2 size, Color tint) {
        if (tint.a > 0) quads.push_back({corner, size, tint});
    };
    const float line = static_cast<float>(_gridSize);
    const float border = static_cast<float>(_borderSize);
    for (int i = 0; i < Chunks; ++i) {
        for (int j = 0; j < Chunks; ++j) {
            const Vector2 o(ChunkSide * static_cast<float>(i), ChunkSide * static_cast<float>(j));
            add(o, {ChunkSide, ChunkSide}, _tileColor);
            for (int k = 1; k < Terrain::Util::NumTilesInChunkX; ++k) {
                const float d = TileSide * static_cast<float>(k) - line / 2;
                add(o + Vector2(d, 0), {line, ChunkSide}, _gridColor);
                add(o + Vector2(0, d), {ChunkSide, line}, _gridColor);
            }
            const Vector2 c = o - Vector2(border / 2);
            add(c, {border, ChunkSide + border}, _borderColor);
            add(c + Vector2(ChunkSide, 0), {border, ChunkSide + border}, _borderColor);
            add(c, {ChunkSide + border, border}, _borderColor);
            add(c + Vector2(0, ChunkSide), {ChunkSide + border, border}, _borderColor);
        }
    }
    return quads;
}

void TestGrid::Build() {
    // On the ground, not under the screen that holds this component.
    _parent = Node::Create("ChunkGrid");
    _mesh = std::make_shared<Mesh>();
    _mesh->Name = "chunk grid";
    _material = Material::Create("Tarvish/Unlit/Transparent");
    auto* renderer = _parent->Add<MeshRenderer>();
    renderer->SetMesh(_mesh);
    renderer->SetMaterials({_material});

    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    for (const Quad& quad : Quads()) {
        const Vector3 p(quad.Corner.x, _lift, quad.Corner.y);
        positions.insert(positions.end(), {p, p + Vector3(quad.Size.x, 0, 0), p + Vector3(quad.Size.x, 0, quad.Size.y),
                                           p + Vector3(0, 0, quad.Size.y)});
        uvs.insert(uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        colors.insert(colors.end(), 4, quad.Tint);
    }
    _mesh->SetPositions(positions);
    _mesh->SetUvs(0, uvs);
    _mesh->SetColors(colors);
    _mesh->SetQuadTriangles();
}

void TestGrid::Place() {
    if (!_parent || !TerrainBase::HasInstance()) return;
    // The 3 x 3 chunks around the centre chunk, as the build grid covers them, from the corner of their first tile.
    const Point2 first =
        (TerrainBase::Instance()->CenterChunkCoords() - Point2(1, 1)) * Terrain::Util::NumTilesInChunkX;
    _parent->SetPosition(Terrain::Util::TilePositionToClientPosition(first));
}

} // namespace Tarvish::Development
