// Shows one chunk of the island and holds what is known about its tiles. The pool reuses it for chunk after chunk.
//
// Tiles are local, from 0 to 15, unless a name says otherwise.
#pragma once

#include <map>
#include <memory>

#include "world/terrain/ChunkHash.h"
#include "world/terrain/chunk/ChunkWater.h"
#include "world/terrain/chunk/GroundBlend.h"
#include "world/terrain/chunk/StaticObjectChunk.h"

namespace Tarvish {

struct BiomeSpriteInfo;
class Material;
class Mesh;
class MeshRenderer;
class RoadGrid;
class WallJointGrid;
class WaterChunk;

ENUM(TerrainChunkLoadingStatus, Unloaded, Loading, Loaded);

class TerrainChunkBase : public Component {
    COMPONENT(TerrainChunkBase, Component)
public:
    TerrainChunkBase();
    ~TerrainChunkBase() override;

    /// The masked byte where there is no tile: it blocks, and names no biome.
    static constexpr uint8_t NoTile = 255;

    /// Once, with its share of each water surface that the scene has.
    virtual void Init(WaterChunk* ocean, WaterChunk* lake, WaterChunk* river);
    /// Shows the ground, water and landmarks at once; natural objects and grass follow over the next frames.
    void Load(Point2 coord, std::shared_ptr<const ChunkData> data);
    /// Frees it for another chunk. Its ground and water stay where they are until then.
    void Reset();
    /// Lays the ground's quads again, leaving out the tiles that `TerrainBase::IsGroundCovered`.
    void LayGround();
    TerrainChunkLoadingStatus LoadingStatus() const { return _loadingStatus; }
    bool IsLoading() const { return _loadingStatus == TerrainChunkLoadingStatus::Loading; }

    Point2 Coord() const { return _coord; }
    /// The world tile of its first tile.
    Point2 ChunkTileOffset() const { return _coord * Terrain::Util::NumTilesInChunkX; }
    Point2 FromWorldTile(Point2 worldTile) const { return worldTile - ChunkTileOffset(); }
    Point2 ToWorldTile(Point2 tile) const { return tile + ChunkTileOffset(); }
    Vector3 LocalTileToWorldPosition(Point2 tile, bool tileCenter) const;
    Vector2 ToLocalTilePosition(Vector3 world) const;

    bool HasTileBiome() const { return _data != nullptr; }
    uint8_t GetRawTileBiome(Point2 tile) const;
    Shared::Region::Biome GetTileBiome(Point2 tile) const {
        return Terrain::Util::GetUnmaskedBiome(GetRawTileBiome(tile));
    }
    const ChunkWater& Water() const { return _water; }
    bool HasRiver() const { return _hasRiver; }
    /// 0 before the first load.
    float GetHashValue(ChunkHash::Category category, Point2 tile, int offset = 0) const;

    StaticObjectChunk* GetStaticObjectChunk() const { return _staticObjectChunk; }
    TileObject* GetTileObject(Point2 tile) const { return _staticObjectChunk->GetTileObject(tile); }
    RoadGrid* GetRoadGrid() const { return _roadGrid; }
    WallJointGrid* GetWallJointGrid() const { return _wallJointGrid.get(); }

    /// Applies changes of the garden; an entity type of 0 removes what stands on the tile.
    void OnReceivedNaturals(std::span<const NaturalInfo> naturals);
    void UpdateEntityId(Point2 worldTile, const std::string& entityId);

    /// Takes the tile's grass away and keeps it bare until the chunk loads again.
    virtual void RemoveGrass(Point2 tile) {}
    virtual void ReloadGrass() {}
    virtual void HideWorldSpritePool() {}
    virtual void RestoreWorldSpritePoolVisibility() {}

    /// The shrub or road that changes the pace on a tile.
    ImmovableBase* GetMoveAffectingObject(Point2 tile) const;
    void FillRoadCollisionToGrid(Point2 tile, Artifact* road);
    /// With `updatePartial`, shrubs take back the cells that the object had won from them.
    void RemoveFromCollisionGrid(const ImmovableBase* immovable, bool updatePartial);
    /// Clears every cell that the object holds.
    void FastRemovetFromCollisionGrid(const ImmovableBase* immovable);
    /// Lets the shrubs of the chunk, but for `immovable`, enter their cells again where they are free.
    void UpdatePartialCollisionGrid(const ImmovableBase* immovable);

protected:
    virtual void InitTerrainMesh(Mesh& mesh) = 0;
    /// Gives the ground material the textures of a ground; slots count from 1.
    virtual void AssignGround(Material& material, int slot, Shared::Region::Biome biome) = 0;
    virtual void AssignMask(Material& material) = 0;
    /// Places a natural object whose look is a sprite's name rather than a model's path.
    virtual void AddNaturalFromSpriteName(const BiomeSpriteInfo& info, const std::string& name, Point2 tile) = 0;
    /// Clears away what the last chunk left, ahead of the natural objects.
    virtual void ReleaseSprites() {}
    /// After the chunk's own natural objects, before its grass.
    virtual void OnNaturalsLoaded() {}
    virtual Routine LoadGrass() { return {}; }
    virtual void FillShrubCollisionToGrid(Point2 tile, NaturalObject* natural) {}

    /// A child at the chunk's corner.
    Node* CreateLayer(const char* name);
    const ChunkHash& Hash() const { return _chunkHash.value(); }
    void AddNaturalPrefab(int entityType, const std::string& path, Point2 tile);
    /// Beyond the chunk's edge, the cell at the edge is set.
    void SetMoveAffectingObject(Point2 tile, ImmovableBase* immovable);
    /// Says that a natural object has come onto that tile of the chunk, now that the tile holds it, or gone from it.
    void NaturalChanged(Point2 tile) const;

private:
    void GenerateTileMesh();
    void LoadWaterSurfaces();
    void AddLandmark(const LandmarkInfo& landmark);
    Routine LoadContents();

    void ApplyNatural(const NaturalInfo& natural);
    void AddNaturalEntity(int entityType, Point2 tile);
    void SetNaturalPrefab(Node* model, int entityType, Point2 tile, const std::string& poolName);

    Link<MeshRenderer> _ground;
    /// The template's ground material, and a copy of it for each set of grounds that a part of the chunk has shown,
    /// with those grounds alone: see GroundBlend::ApplyApartTo.
    std::shared_ptr<Material> _groundMaterial;
    std::map<GroundBlend::GroundSet, std::shared_ptr<Material>> _groundMaterials;
    /// Draws the light of molten ground into the night's light mask.
    Link<MeshRenderer> _lavaGlow;
    Ref<StaticObjectChunk> _staticObjectChunk;
    Ref<RoadGrid> _roadGrid;
    std::unique_ptr<WallJointGrid> _wallJointGrid;
    Ref<WaterChunk> _oceanChunk, _lakeChunk, _riverChunk;

    Point2 _coord;
    TerrainChunkLoadingStatus _loadingStatus = TerrainChunkLoadingStatus::Unloaded;
    std::shared_ptr<const ChunkData> _data;
    std::optional<ChunkHash> _chunkHash;
    ChunkWater _water;
    bool _hasRiver = false;
    std::array<Ref<ImmovableBase>, Terrain::Util::TilesInChunk> _moveAffectingCollisionGrid;
    /// Own the requests for models, which must not land on the next chunk, or on a tile that has changed since.
    Owner _landmarkRequests;
    std::array<Owner, Terrain::Util::TilesInChunk> _naturalRequests;
};

} // namespace Tarvish
