// Turns a voxel statue into a mesh with shaded vertex colours, in units of cells.
#pragma once

#include <memory>

namespace Tarvish {

class Mesh;
struct VoxelStatue;

namespace VoxelMeshBuilder {

/// Refills the mesh, or makes one. Only faces that look up, left and back are built: the camera sees no others.
std::shared_ptr<Mesh> Make(std::shared_ptr<Mesh> mesh, const VoxelStatue& statue);

} // namespace VoxelMeshBuilder
} // namespace Tarvish
