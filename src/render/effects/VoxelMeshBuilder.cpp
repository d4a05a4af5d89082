/*
 * Collects the exposed cell faces of a statue as quads and hands them to a mesh. Make runs
 * MakeSide for each entry of Sides, which scans the whole grid and lets AddFace append a face
 * where a filled cell has an empty neighbour on that side. Positions, texture coordinates and
 * colours must grow in step, four entries a face, because the mesh makes its triangles from them
 * without an index list.
 */
#include "render/effects/VoxelMeshBuilder.h"

#include "engine/math/Scalar.h"
#include "engine/render/Mesh.h"
#include "logic/statue/VoxelStatue.h"

#include <array>

namespace Tarvish::VoxelMeshBuilder {
namespace {

using Cell = glm::ivec3;

struct Side {
    Cell Direction;
    float Brightness;
    /// The axes in the order of the scan: layer, outer, inner.
    std::array<int, 3> Axes;
    std::array<Cell, 4> Corners;
};

// In each row the corners run so that the cross product of the first two edges points along
// Direction. A row in the other order would wind its faces against the rest.
constexpr Side Sides[] = {
    {{0, 1, 0}, 1.0f, {1, 0, 2}, {{{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}}},
    {{-1, 0, 0}, 0.9f, {0, 1, 2}, {{{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}}},
    {{0, 0, -1}, 0.8f, {2, 0, 1}, {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}}},
};

struct Faces {
    std::vector<Vector3> Positions;
    std::vector<Vector2> Uvs;
    std::vector<Color> Colors;
};

// The scans also ask for cells just beyond the grid, such as x = -1; where the statue has no
// voxel, 0 makes the cell empty.
int VoxelAt(const VoxelStatue& statue, Cell cell) {
    return statue.TryGetVoxel(cell.x, cell.y, cell.z).value_or(0);
}

/// 1 in the open, down to a half in a nook.
float OpennessAt(const VoxelStatue& statue, Cell corner) {
    // One filled cell does not darken a corner: 0 or 1 filled gives 1, 2 give 0.75 and 3 give 0.5.
    float filled = 0;
    for (const Cell& offset : {Cell(-1, 0, 0), Cell(0, 0, -1), Cell(-1, -1, -1)})
        filled += VoxelAt(statue, corner + offset) != 0;
    return 1 - std::max(0.f, (filled - 1) / 2) / 2;
}

void AddFace(const VoxelStatue& statue, const Side& side, Cell cell, Faces& faces) {
    const int voxel = VoxelAt(statue, cell);
    if (voxel == 0 || VoxelAt(statue, cell + side.Direction) != 0) return;
    faces.Uvs.insert(faces.Uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    for (const Cell& corner : side.Corners) {
        faces.Positions.emplace_back(cell + corner);
        // Voxel values count from 1, so voxel 1 takes the first colour. On the left side, a corner
        // with two filled cells keeps 0.9 * 0.75 = 0.675 of it.
        faces.Colors.push_back(
            Lerp(Colors::Black, statue.Colors.at(voxel - 1), side.Brightness * OpennessAt(statue, cell + corner)));
    }
}

void MakeSide(const VoxelStatue& statue, const Side& side, Faces& faces) {
    const Cell size(statue.Size.X, statue.Size.Y, statue.Size.Z);
    const auto [layer, outer, inner] = side.Axes;
    Cell cell;
    for (cell[layer] = 0; cell[layer] < size[layer]; ++cell[layer]) {
        for (cell[outer] = 0; cell[outer] < size[outer]; ++cell[outer]) {
            for (cell[inner] = 0; cell[inner] < size[inner]; ++cell[inner]) AddFace(statue, side, cell, faces);
        }
    }
}

} // namespace

std::shared_ptr<Mesh> Make(std::shared_ptr<Mesh> mesh, const VoxelStatue& statue) {
    Faces faces;
    for (const Side& side : Sides) MakeSide(statue, side, faces);
    if (!mesh) mesh = std::make_shared<Mesh>();
    mesh->Clear();
    mesh->SetPositions(faces.Positions);
    mesh->SetUvs(0, faces.Uvs);
    mesh->SetColors(faces.Colors);
    mesh->SetQuadTriangles();
    return mesh;
}

} // namespace Tarvish::VoxelMeshBuilder
