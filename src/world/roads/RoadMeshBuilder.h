// Turns road cells into triangles: a curved strip towards each neighbour, or a square for a piece on its own.
#pragma once

#include "engine/math/Color.h"
#include "world/roads/RoadManager.h"

namespace Tarvish {

class Mesh;

/// The first UV reads the mask; the second is the corner of the road's kind in the road texture.
class RoadMeshBuilder {
public:
    /// The mesh's origin lies at the corner of this tile.
    explicit RoadMeshBuilder(Point2 origin) : _origin(origin.ToVector2()), _settings(*RoadManager::Instance()) {}

    void DrawRoad(RoadTile& road);
    void WriteTo(Mesh& mesh) const;

private:
    void DrawLink(RoadTile& road, size_t direction, RoadTile& neighbour);
    void DrawSquare(const RoadTile& road);
    void AddVertex(const RoadTile& road, Vector2 tilePosition, Vector2 maskUv, float alpha);
    /// Joins the last four vertices.
    void AddQuad();

    Vector2 _origin;
    const RoadManager& _settings;
    std::vector<Vector3> _positions;
    std::vector<Vector2> _maskUvs, _kindUvs;
    std::vector<Color> _colors;
    std::vector<int> _indices;
};

} // namespace Tarvish
