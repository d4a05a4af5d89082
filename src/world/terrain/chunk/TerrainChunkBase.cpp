/*
 * Puts one chunk at a time on a reused node and answers for its tiles. Init runs once and builds
 * the layers and meshes; after that Load and Reset take turns. Load sets coordinate, data and node
 * position before the steps that read them, and leaves the slow part to the LoadContents routine,
 * which calls the subclass hooks in a fixed order. Reset first cuts off whatever could still
 * arrive, then drops the data. Beside the data lies a grid that names, for each cell, the object
 * that affects movement there.
 */
#include "world/terrain/chunk/TerrainChunkBase.h"

#include "actors/structures/joints/WallJointGrid.h"

#include "actors/naturals/NaturalObject.h"
#include "actors/structures/Artifact.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "render/shadows/PlaneShadowManager.h"
#include "world/roads/RoadGrid.h"
#include "world/terrain/StaticObjectPool.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TerrainMeta.h"
#include "world/water/WaterChunk.h"

namespace Tarvish {

using namespace Terrain;

namespace {

// The chunk's node stands at the middle, while layers step back by this much so that tile
// positions count from the corner.
constexpr Vector3 CornerToCenter{Util::ChunkWidth / 2, 0, Util::ChunkHeight / 2};
constexpr float GroundHeight = 0.1f;
constexpr size_t NaturalsPerFrame = 10;

} // namespace

DEFINE_COMPONENT(TerrainChunkBase, _ground, _lavaGlow);

// Both are defined here because the header only declares WallJointGrid, and the unique_ptr needs
// the complete type to destroy it.
TerrainChunkBase::TerrainChunkBase() = default;
TerrainChunkBase::~TerrainChunkBase() = default;

void TerrainChunkBase::Init(WaterChunk* ocean, WaterChunk* lake, WaterChunk* river) {
    _staticObjectChunk = CreateLayer("StaticObjects")->Add<StaticObjectChunk>();
    _wallJointGrid = std::make_unique<WallJointGrid>();
    _wallJointGrid->Init(this);
    _roadGrid = GetNode()->Add<RoadGrid>();
    _roadGrid->Init(this);

    for (MeshRenderer* renderer : {&*_ground, &*_lavaGlow}) {
        // Each renderer gets a mesh of its own, since GenerateTileMesh writes different weights
        // into the two: by part for the ground, for the whole chunk in the glow.
        const auto mesh = std::make_shared<Mesh>();
        InitTerrainMesh(*mesh);
        renderer->SetMesh(mesh);
        renderer->SetEnabled(false);
    }
    // Serves only as the pattern that GenerateTileMesh clones for each set of grounds.
    _groundMaterial = _ground->OwnMaterial();

    _oceanChunk = ocean;
    _lakeChunk = lake;
    _riverChunk = river;
}

Node* TerrainChunkBase::CreateLayer(const char* name) {
    Node* layer = Node::Create(name, GetNode());
    layer->SetLocalPosition(-CornerToCenter);
    return layer;
}

void TerrainChunkBase::Load(Point2 coord, std::shared_ptr<const ChunkData> data) {
    _coord = coord;
    _data = std::move(data);
    _chunkHash.emplace(coord);
    _water = ChunkWater(*_data);
    _loadingStatus = TerrainChunkLoadingStatus::Loading;
    // The node must be in place before LoadWaterSurfaces, which reads its position for the masks.
    // Likewise _coord is set before the landmarks, whose world tiles are made local with it.
    GetNode()->SetLocalPosition(Util::ChunkCoordsToClientPosition(coord.ToVector2(), GroundHeight) + CornerToCenter);

    GenerateTileMesh();
    for (const LandmarkInfo& landmark : _data->Landmarks) {
        if (!TerrainMeta::IsGlobalLandmark(landmark.Id)) AddLandmark(landmark);
    }
    LoadWaterSurfaces();
    StartRoutine(LoadContents());
}

void TerrainChunkBase::Reset() {
    _landmarkRequests.LapseCallbacks();
    for (Owner& request : _naturalRequests) request.LapseCallbacks();
    // The routine reads _data after every wait, so it has to stop before the pointer is cleared
    // below.
    StopAllRoutines();
    _coord = {};
    // Its tiles answer as no place until it shows another: it stands at chunk (0, 0) meanwhile.
    _data = nullptr;
    _loadingStatus = TerrainChunkLoadingStatus::Unloaded;
    _staticObjectChunk->ResetAllTiles();
    _moveAffectingCollisionGrid.fill(nullptr);
    _roadGrid->ClearRoad();
    _wallJointGrid->ClearAllJoints();
}

void TerrainChunkBase::LayGround() {
    // Between Reset and the next Load there is no data to lay ground from, so the call does
    // nothing.
    if (_data) GenerateTileMesh();
}

// Splits the ground into one part for each set of grounds that occurs on a tile, and gives every
// part a material with just those textures. The materials are pushed in the order of the returned
// sets, which is the order of the mesh's parts. The glow mesh is not split and keeps the slots of
// the whole chunk.
void TerrainChunkBase::GenerateTileMesh() {
    const GroundBlend blend(*_data);
    // Without a terrain instance no tile counts as covered, and every quad is laid.
    const TerrainBase* terrain = TerrainBase::HasInstance() ? TerrainBase::Instance().Get() : nullptr;
    const auto covered = [&](Point2 tile) { return terrain && terrain->IsGroundCovered(ToWorldTile(tile)); };
    const auto isLava = [&](int slot) { return blend.Types()[slot] == Shared::Region::Biome::Lava; };

    Mesh& mesh = *_ground->GetMesh();
    std::vector<std::shared_ptr<Material>> materials;
    for (const GroundBlend::GroundSet grounds : blend.ApplyApartTo(mesh, covered)) {
        // The key's bits stand for slots, and a slot may be another biome in the next chunk. A
        // kept material therefore gets its mask, textures and keywords anew each time.
        std::shared_ptr<Material>& kept = _groundMaterials[grounds];
        if (!kept) kept = _groundMaterial->Clone();
        Material& material = *kept;
        AssignMask(material);
        int count = 0, lavaSlot = 0;
        // Packs the part's grounds into texture slots from 1 without gaps, as its weights are
        // packed. With grounds 0b101, slot 0 becomes texture 1 and slot 2 becomes texture 2, so
        // TILE2 is on; if slot 2 is lava, _LavaSlot is 2. Zero means no lava.
        for (int slot = 0; slot < std::ssize(blend.Types()); ++slot) {
            if (!(grounds & (1u << slot))) continue;
            AssignGround(material, ++count, blend.Types()[slot]);
            if (isLava(slot)) lavaSlot = count;
        }
        for (int tiles = 1; tiles <= GroundBlend::MaxTileTypes; ++tiles)
            material.SetKeyword("TILE" + std::to_string(tiles), tiles == count);
        material.SetKeyword("LAVA_ON", lavaSlot != 0);
        material.SetFloat("_LavaSlot", lavaSlot);
        materials.push_back(kept);
    }
    // A part that an earlier chunk here had is empty now, and costs no draw.
    materials.resize(mesh.SubMeshCount());
    _ground->SetMaterials(std::move(materials));
    _ground->SetEnabled(true);

    // Counted over all the chunk's grounds, because ApplyTo does not pack the weights: lava in
    // slot 2 gives 3 here, even where a ground part has it as 2. With no lava the glow is switched
    // off.
    int lavaSlot = 0;
    for (int slot = 0; slot < std::ssize(blend.Types()); ++slot) {
        if (isLava(slot)) lavaSlot = slot + 1;
    }
    blend.ApplyTo(*_lavaGlow->GetMesh());
    _lavaGlow->OwnMaterial()->SetFloat("_LavaSlot", lavaSlot);
    _lavaGlow->SetEnabled(lavaSlot != 0);
}

// The river comes first because its data also goes into the ocean and lake masks. Any of the three
// surfaces may be absent from the scene, and _hasRiver is set either way; it tells whether a mask
// came out, not merely whether the chunk has river data.
void TerrainChunkBase::LoadWaterSurfaces() {
    const Vector3 position = GetNode()->Position();
    const RiverData* river = _data->RiverData ? &*_data->RiverData : nullptr;
    const std::optional<WaterMask> riverMask = river ? river->CreateRiverMask() : std::nullopt;
    _hasRiver = riverMask.has_value();
    if (_riverChunk) _riverChunk->Show(riverMask, position);
    if (_oceanChunk) _oceanChunk->Show(_data->WaterData.CreateWaterMask(WaterBody::Ocean, river, position), position);
    if (_lakeChunk) _lakeChunk->Show(_data->WaterData.CreateWaterMask(WaterBody::Lake, river, position), position);
}

// A landmark whose tile lies outside this chunk is logged and left out.
void TerrainChunkBase::AddLandmark(const LandmarkInfo& landmark) {
    const Point2 tile = FromWorldTile(landmark.Tile());
    TileObject* object = GetTileObject(tile);
    if (!object) return Log::Error("GetTileObject failed - " + tile.ToString());

    const std::string path = TerrainMeta::GetLandmarkPrefab(landmark.Id);
    // Captures by value, since the model may come after this method has returned. The tile object
    // lies in the layer's fixed array, so its address stays good.
    const auto attach = [=, this](Node* model) {
        // A tile keeps track of one landmark; a second would otherwise follow this object to its next chunk.
        object->RemoveLandmark();
        _staticObjectChunk->AttachObject(tile, model, true, landmark.Offset(), landmark.Rotation());
        PlaneShadowManager::ExpandBound(*model);
        object->LandmarkObject = model;
        object->LandmarkPoolName = path;
    };
    StaticObjectPool::Instance()->Obtain(path, {&_landmarkRequests, attach});
}

// Every entry counts towards the ten a frame, even one with entity type 0 that places nothing.
// With 25 entries it waits after the 10th and the 20th, and the last five run straight on into
// OnNaturalsLoaded. The status becomes Loaded only when the grass is done as well.
Routine TerrainChunkBase::LoadContents() {
    ReleaseSprites();
    // By index, since the garden may change between frames.
    for (size_t i = 0; i < _data->Naturals.size(); ++i) {
        if (const NaturalInfo natural = _data->Naturals[i]; natural.EntityType != 0) ApplyNatural(natural);
        if ((i + 1) % NaturalsPerFrame == 0) co_await NextFrame();
    }
    OnNaturalsLoaded();
    co_await LoadGrass();
    _loadingStatus = TerrainChunkLoadingStatus::Loaded;
}

Vector3 TerrainChunkBase::LocalTileToWorldPosition(Point2 tile, bool tileCenter) const {
    return Util::TilePositionToWorldPosition(ToWorldTile(tile), tileCenter);
}

// Keeps the fraction, so the result is a point within a tile rather than a tile index.
Vector2 TerrainChunkBase::ToLocalTilePosition(Vector3 world) const {
    return Util::WorldPositionToTilePosition(world - Util::ChunkCoordsToWorldPosition(_coord));
}

uint8_t TerrainChunkBase::GetRawTileBiome(Point2 tile) const {
    return _data && Util::IsLocalTile(tile) ? _data->BiomeAt(tile) : NoTile;
}

// Reset leaves the hash in place, so an unloaded chunk still answers with its last one until Load
// replaces it.
float TerrainChunkBase::GetHashValue(ChunkHash::Category category, Point2 tile, int offset) const {
    return _chunkHash ? _chunkHash->Value(tile, category, offset) : 0;
}

void TerrainChunkBase::UpdateEntityId(Point2 worldTile, const std::string& entityId) {
    const TileObject* object = GetTileObject(FromWorldTile(worldTile));
    if (ImmovableBase* immovable = object ? object->GetImmovable() : nullptr) immovable->UpdateEntityId(entityId);
}

// Reading does not clamp as writing does: a tile beyond the edge gives null, not the cell at the
// edge.
ImmovableBase* TerrainChunkBase::GetMoveAffectingObject(Point2 tile) const {
    return Util::IsLocalTile(tile) ? _moveAffectingCollisionGrid[Util::LocalTileIndex(tile)].Get() : nullptr;
}

// The last writer wins, whatever the cell held. Tile (16, 3) is written to cell (15, 3).
void TerrainChunkBase::SetMoveAffectingObject(Point2 tile, ImmovableBase* immovable) {
    const Point2 cell(std::clamp(tile.x, 0, Util::NumTilesInChunkX - 1),
                      std::clamp(tile.y, 0, Util::NumTilesInChunkY - 1));
    _moveAffectingCollisionGrid[Util::LocalTileIndex(cell)] = immovable;
}

void TerrainChunkBase::FillRoadCollisionToGrid(Point2 tile, Artifact* road) {
    // A null road is ignored here, as passing it on would clear the cell.
    if (road) SetMoveAffectingObject(tile, road);
}

void TerrainChunkBase::RemoveFromCollisionGrid(const ImmovableBase* immovable, bool updatePartial) {
    if (!immovable) return;
    // The object's cells must be empty before the partial update, which puts back whatever it
    // still finds in the grid.
    FastRemovetFromCollisionGrid(immovable);
    if (updatePartial) UpdatePartialCollisionGrid(immovable);
}

// Walks the whole grid, because one object may hold several cells.
void TerrainChunkBase::FastRemovetFromCollisionGrid(const ImmovableBase* immovable) {
    std::ranges::replace(_moveAffectingCollisionGrid, immovable, nullptr, &Ref<ImmovableBase>::Get);
}

// Copies the grid, lets each remaining natural object write its cells over it, then restores every
// cell that was taken in the copy. Say a road held a cell that a shrub also covers: once the road
// is cleared, the shrub gets that cell, while a neighbouring cell held by another road goes back
// to that road.
void TerrainChunkBase::UpdatePartialCollisionGrid(const ImmovableBase* immovable) {
    // The whole chunk is walked, and the removed object, which still stands on its tile, is left out.
    const auto others = _moveAffectingCollisionGrid;
    for (int i = 0; i < Util::TilesInChunk; ++i) {
        NaturalObject* natural = GetTileObject(Util::LocalTileAt(i))->NaturalObject;
        if (natural && natural != immovable) FillShrubCollisionToGrid(Util::LocalTileAt(i), natural);
    }
    // Only the freed cells change hands: a road keeps its own.
    for (int i = 0; i < Util::TilesInChunk; ++i) {
        if (others[i]) _moveAffectingCollisionGrid[i] = others[i];
    }
}

} // namespace Tarvish
