/*
 * Holds a chunk's road cells by local tile index and rebuilds one shared mesh from all of them. A
 * cell's pivot depends on its neighbours, so adding or removing one also updates the pivots around
 * it. Those updates find their cells through RoadManager and so reach across the chunk's border.
 */
#include "world/roads/RoadGrid.h"

#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "world/roads/RoadManager.h"
#include "world/roads/RoadMeshBuilder.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

namespace Tarvish {

using namespace Terrain;

DEFINE_COMPONENT(RoadGrid);

// Must run before the other methods, which use the chunk and the mesh unchecked.
void RoadGrid::Init(TerrainChunkBase* chunk) {
    _chunk = chunk;
    // Created before the prefab is asked for, because the callback hands it to the renderer.
    _roadMesh = std::make_shared<Mesh>();
    PrepareMeshObject();
    GameManager::Instance()->PostReconnect.Add(this, &RoadGrid::PrepareMeshObject);
}

void RoadGrid::PrepareMeshObject() {
    const auto show = [this](std::shared_ptr<Prefab> prefab) {
        // An answer may come after another request, made on reconnecting, has already been served;
        // the second must not create another object.
        if (!prefab || _roadMeshObject) return;
        _roadMeshObject = prefab->Instantiate(_chunk->GetStaticObjectChunk()->GetNode())->Get<MeshRenderer>();
        _roadMeshObject->SetMesh(_roadMesh);
    };
    if (!_roadMeshObject)
        AssetBundleManager::Instance()->RequestAsset<Prefab>(RoadManager::Instance()->RoadObject, {this, show});
}

void RoadGrid::AddRoad(Point2 tile, const std::string& sprite) {
    const Point2 local = _chunk->FromWorldTile(tile);
    // Tiles of other chunks are ignored.
    if (!Util::IsLocalTile(local)) return;
    // Creates the cell or reuses the one there, so adding a road twice just replaces its sprite.
    RoadTile& road = _roads[Util::LocalTileIndex(local)];
    road.Grid = this;
    road.WorldTile = tile;
    road.Sprite = sprite;
    UpdatePivot(tile);
    UpdatePivotsAround(tile);
}

void RoadGrid::RemoveRoad(Point2 tile) {
    if (!GetRoad(tile)) return;
    _roads.erase(Util::LocalTileIndex(_chunk->FromWorldTile(tile)));
    // Follows the erasure, so that the neighbours no longer find the removed cell.
    UpdatePivotsAround(tile);
    // Asked for here so that a cell without neighbours vanishes from the mesh too.
    UpdateRoad();
}

void RoadGrid::ClearRoad() {
    _roads.clear();
    // At once: the chunk may move elsewhere before the next frame.
    _roadMesh->Clear();
}

RoadTile* RoadGrid::GetRoad(Point2 tile) {
    const Point2 local = _chunk->FromWorldTile(tile);
    const auto found = Util::IsLocalTile(local) ? _roads.find(Util::LocalTileIndex(local)) : _roads.end();
    return found != _roads.end() ? &found->second : nullptr;
}

void RoadGrid::ForceUpdateRoads() {
    for (const auto& [index, road] : _roads) UpdatePivot(road.WorldTile);
}

void RoadGrid::UpdatePivot(Point2 tile) {
    RoadTile* road = RoadManager::GetRoad(tile);
    if (!road) return;
    // The jitter is the cell's own chunk's, whichever side of a border asks: a pivot that changed with the order in
    // which two chunks load would show a road differently from one visit to the next.
    const TerrainChunkBase& chunk = *road->Grid->_chunk;
    road->UpdatePivot(chunk.GetHashValue(ChunkHash::Category::RoadGrid, chunk.FromWorldTile(tile)));
}

void RoadGrid::UpdatePivotsAround(Point2 tile) {
    for (const Point2 direction : RoadTile::Directions) UpdatePivot(tile + direction);
}

void RoadGrid::UpdateRoad() {
    // While a redraw is pending, further requests join it.
    if (!_update.IsRunning()) _update = StartRoutine(CoDelayUpdateRoad());
}

Routine RoadGrid::CoDelayUpdateRoad() {
    co_await NextFrame();
    // Built after the wait, so it takes in all changes made until then. Positions are relative to
    // the chunk's first tile.
    RoadMeshBuilder builder(_chunk->ChunkTileOffset());
    for (auto& [index, road] : _roads) builder.DrawRoad(road);
    // Refills the same mesh object, so the renderer needs no new assignment.
    builder.WriteTo(*_roadMesh);
}

} // namespace Tarvish
