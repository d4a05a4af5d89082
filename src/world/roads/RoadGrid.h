// The road cells of one chunk, drawn as one mesh. Tiles are world tiles.
#pragma once

#include "engine/scene/Component.h"
#include "world/roads/RoadTile.h"

#include <map>

namespace Tarvish {

class Mesh;
class MeshRenderer;
class TerrainChunkBase;

class RoadGrid : public Component {
    COMPONENT(RoadGrid, Component)
public:
    void Init(TerrainChunkBase* chunk);

    void AddRoad(Point2 tile, const std::string& sprite);
    void RemoveRoad(Point2 tile);
    void ClearRoad();
    /// Null for a tile without a road, or of another chunk.
    RoadTile* GetRoad(Point2 tile);

    void ForceUpdateRoads();
    /// Redraws the mesh in the next frame, once however often it is asked for.
    void UpdateRoad();
    const Mesh& RoadMesh() const { return *_roadMesh; }

private:
    static void UpdatePivot(Point2 tile);
    static void UpdatePivotsAround(Point2 tile);
    void PrepareMeshObject();
    Routine CoDelayUpdateRoad();

    Ref<TerrainChunkBase> _chunk;
    /// By the index of the local tile.
    std::map<int, RoadTile> _roads;
    std::shared_ptr<Mesh> _roadMesh;
    Ref<MeshRenderer> _roadMeshObject;
    RoutineHandle _update;
};

} // namespace Tarvish
