/*
 * Keeps one joint byte for each tile of a chunk, where 0 means no joint. Adding and removing
 * return true only if the stored byte changed, and an invalid tile reads as 0.
 */
#include "actors/structures/joints/WallJointGrid.h"

#include "actors/structures/joints/WallJointGridManager.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

namespace Tarvish {

void WallJointGrid::Init(TerrainChunkBase* chunk) {
    _chunk = chunk;
    _wallJoints.fill(0);
}

bool WallJointGrid::AddWallJoint(Point2 tile, std::uint8_t joint) {
    // Adding joint 3 twice to one tile returns true, then false.
    if (!IsValidTileIndex(tile) || _wallJoints[GetGridIndex(tile)] == joint) return false;
    _wallJoints[GetGridIndex(tile)] = joint;
    return true;
}

bool WallJointGrid::RemoveWallJoint(Point2 tile) {
    if (!IsValidTileIndex(tile) || _wallJoints[GetGridIndex(tile)] == 0) return false;
    _wallJoints[GetGridIndex(tile)] = 0;
    return true;
}

std::uint8_t WallJointGrid::GetJointType(Point2 tile) const {
    return IsValidTileIndex(tile) ? _wallJoints[GetGridIndex(tile)] : 0;
}

void WallJointGrid::ClearAllJoints() {
    _wallJoints.fill(0);
    // The bytes are already cleared here, even with no chunk or manager.
    if (_chunk && WallJointGridManager::HasInstance())
        WallJointGridManager::Instance()->ClearWalls(_chunk->GetStaticObjectChunk()->GetNode());
}

} // namespace Tarvish
