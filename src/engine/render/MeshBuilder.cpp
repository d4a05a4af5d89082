/*
 * Collects quads and strips in plain vectors, which WriteTo then copies into a mesh. Positions,
 * colours and texture coordinates grow together, so one index serves all three.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/render/Mesh.h"

namespace Tarvish {

MeshBuilder& MeshBuilder::Scratch() {
    static MeshBuilder builder;
    builder._positions.clear();
    builder._colors.clear();
    builder._uvs.clear();
    builder._indices.clear();
    return builder;
}

void MeshBuilder::AddQuad(Vector3 center, Vector3 right, Vector3 up, Color color, const Rect& uv) {
    const int first = static_cast<int>(_positions.size());
    _positions.insert(_positions.end(),
                      {center - right - up, center - right + up, center + right + up, center + right - up});
    _uvs.insert(_uvs.end(), {uv.Min(), {uv.X, uv.YMax()}, uv.Max(), {uv.XMax(), uv.Y}});
    // The colours were as many as the positions before, so only the new vertices get this one.
    _colors.resize(_positions.size(), color);
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void MeshBuilder::AddRung(Vector3 first, Vector3 second, Color color, float u, bool joined) {
    const int at = static_cast<int>(_positions.size());
    _positions.insert(_positions.end(), {first, second});
    _uvs.insert(_uvs.end(), {Vector2(u, 0), Vector2(u, 1)});
    _colors.resize(_positions.size(), color);
    // Connects to the last two vertices, whatever added them. The second rung of a strip adds 0 1
    // 3 and 3 2 0; a first rung has nothing to join and adds no triangles.
    if (joined && at >= 2) _indices.insert(_indices.end(), {at - 2, at - 1, at + 1, at + 1, at, at - 2});
}

void MeshBuilder::WriteTo(Mesh& mesh) const {
    mesh.SetPositions(_positions);
    mesh.SetColors(_colors);
    mesh.SetUvs(0, _uvs);
    mesh.SetTriangles(_indices);
}

} // namespace Tarvish
