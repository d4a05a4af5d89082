/*
 * Collects vertices and indices cell by cell, then copies them into a mesh in one go. Each cell
 * draws its own side of a link, so a connection is complete only once both cells are drawn.
 * Positions are worked out in tiles relative to the origin and converted to world units as they
 * are stored.
 */
#include "world/roads/RoadMeshBuilder.h"

#include "core/maths/Curves.h"
#include "engine/render/Mesh.h"
#include "world/roads/RoadTile.h"
#include "world/terrain/Util.h"

namespace Tarvish {

using namespace Terrain;

namespace {

/// Wider than a tile, so that the soft edges of neighbours overlap.
constexpr float TileRoadWidth = 280;

// A quarter turn clockwise: (0, 1) becomes (1, 0).
Vector2 RightOf(Vector2 direction) {
    return {direction.y, -direction.x};
}

} // namespace

void RoadMeshBuilder::DrawRoad(RoadTile& road) {
    const size_t before = _positions.size();
    for (size_t direction = 0; direction < RoadTile::Directions.size() && !_settings.IsTileRoad; ++direction) {
        if (RoadTile* neighbour = road.Neighbour(direction)) DrawLink(road, direction, *neighbour);
    }
    // No new vertices means that no link was drawn, either for want of neighbours or because
    // IsTileRoad suppresses them.
    if (_positions.size() == before) DrawSquare(road);
}

void RoadMeshBuilder::DrawLink(RoadTile& road, size_t direction, RoadTile& neighbour) {
    const Vector2 out = road.Vectors()[direction];
    // Two steps on is the opposite direction, which requires four directions listed in circular
    // order: 3 leads to (3 + 2) % 4 = 1.
    const Vector2 back = neighbour.Vectors()[(direction + 2) % RoadTile::Directions.size()];
    // One border of the strip, with side 1 for the right and -1 for the left. The neighbour's
    // vector points back, so its right is negated to stay on the same side: for (0, -1) it is (-1,
    // 0), negated (1, 0).
    const auto edge = [&](float side) {
        const float half = side * _settings.RoadWidth / 2 / Util::SingleTileSize;
        return Maths::MakeBezierCurve4(road.Pivot - _origin + RightOf(out) * half,
                                       neighbour.Pivot - _origin - RightOf(back) * half, out, back);
    };
    const Maths::BezierCurve4 right = edge(1), left = edge(-1);

    // Roads of one kind meet halfway. Different kinds each go the whole way, fading out.
    const bool differs = road.Sprite != neighbour.Sprite;
    // Twice the length gets twice the segments, which keeps them equally fine. The minimum of 1
    // avoids dividing by zero below.
    const int segments = std::max(_settings.CurveLineCount, 1) * (differs ? 2 : 1);
    const bool isEnd = road.LinkCount < 2;
    const Rect mask = _settings.GetMask(isEnd ? RoadManager::Mask::Edge : RoadManager::Mask::Link);
    // Adjacent tiles differ in parity, so one strip runs from the mask's bottom edge and the other
    // from its top, and both arrive at its centre without a seam.
    const bool downwards = isEnd || (road.WorldTile.x + road.WorldTile.y) % 2 == 0;

    for (int i = 0; i <= segments; ++i) {
        const float progress = float(i) / segments;
        const float along = differs ? progress : progress / 2;
        const float v = std::lerp(downwards ? mask.YMax() : mask.Y, mask.Center().y, progress);
        // Falls slowly at first: 0.75 halfway, 0 at the neighbour's pivot.
        const float alpha = differs ? 1 - progress * progress : 1;
        AddVertex(road, right.Get(along), {mask.X, v}, alpha);
        AddVertex(road, left.Get(along), {mask.XMax(), v}, alpha);
        // The first pair of vertices has no predecessor to join. Later quads share a pair, so two
        // segments take six vertices.
        if (i > 0) AddQuad();
    }
}

void RoadMeshBuilder::DrawSquare(const RoadTile& road) {
    const float size = (_settings.IsTileRoad ? TileRoadWidth : _settings.RoadWidth) / Util::SingleTileSize;
    const Rect mask = _settings.GetMask(RoadManager::Mask::Alone);
    // Centred on the pivot; the corners come in the order that AddQuad expects.
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(1, 1)})
        AddVertex(road, road.Pivot - _origin + (corner - 0.5f) * size, mask.Min() + corner * mask.Size(), 1);
    AddQuad();
}

// Appends to all four lists together, so that one index means the same vertex in each.
void RoadMeshBuilder::AddVertex(const RoadTile& road, Vector2 tilePosition, Vector2 maskUv, float alpha) {
    _positions.push_back(Util::TilePositionToWorldPosition(tilePosition));
    _maskUvs.push_back(maskUv);
    _kindUvs.push_back(_settings.GetRoadRect(road.Sprite).Min());
    _colors.push_back(Colors::White.WithAlpha(alpha));
}

void RoadMeshBuilder::AddQuad() {
    const int first = int(_positions.size()) - 4;
    // For vertices 0 to 3 this gives the triangles 0, 1, 2 and 2, 1, 3, both wound the same way.
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

void RoadMeshBuilder::WriteTo(Mesh& mesh) const {
    // Cleared first, so that no old triangle refers to a vertex beyond a shorter new list; the new
    // triangles come last for the same reason.
    mesh.Clear();
    mesh.SetPositions(_positions);
    mesh.SetUvs(0, _maskUvs);
    mesh.SetUvs(1, _kindUvs);
    mesh.SetColors(_colors);
    mesh.SetTriangles(_indices);
}

} // namespace Tarvish
