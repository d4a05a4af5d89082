// The island around the player: it keeps the chunks loaded, and answers every question about the ground.
//
// Positions are world positions and tiles world tiles, unless a name says otherwise. Where no chunk is loaded the
// biome is Invalid, the ground blocks, the depth is 0 and nothing stands.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/templates/Templates.h"
#include "world/terrain/ChunkFetcher.h"
#include "world/terrain/ChunkPool.h"
#include "world/terrain/Util.h"

#include <unordered_set>

namespace Tarvish {

namespace Messages {
struct AppearNatural;
struct DisappearEntityOnTile;
struct GardenDiff;
} // namespace Messages

class ImmovableBase;
class TileObject;

class TerrainBase : public Singleton<TerrainBase> {
    COMPONENT(TerrainBase, Singleton)
public:
    using Biome = Shared::Region::Biome;
    NESTED_ENUM(TileMoveType, None, Road, Tiny, Small, Medium, Large);

    Event<> CenterChunkChanged;
    /// A fetched chunk has gone into a chunk object; its naturals and grass follow over the next frames.
    Event<TerrainChunkBase*> ChunkLoaded;
    Event<> LoadingChunksFinished;
    /// A natural object has come onto that world tile of a loaded chunk, or gone from it: a tree planted or felled, a
    /// crop that grew, or the chunk's own naturals as it loads.
    Event<Point2> NaturalChanged;

    /// The client position at which the local player was last seen. The chunks, the wind and the clouds follow it.
    Vector3 PlayerPosition;

    // Loading

    /// Whether the local player has been placed, so that the floating origin is in force.
    static bool IsPlayerInitialized();
    /// Sets the floating origin from the local player's first position on the world plane, and begins to load.
    void SetCorrectionPostion(Vector2 position);
    Vector3 CorrectionPosition() const { return FloatingOrigin::Correction; }

    /// Whether the chunks around the player have loaded once since the start or the last reconnect.
    bool IsReady() const { return _isReady; }
    /// Runs it at once when ready, else when that happens.
    void OnReady(Callback<> callback);
    bool IsChunkLoading() const { return _pool.IsLoadingChunks(); }
    bool IsEnoughChunksLoaded() const { return _pool.IsEnoughChunkLoaded(); }
    void FinishChunksLoading();

    // Chunks

    Point2 CenterChunkCoords() const { return _pool.CenterChunkCoords(); }
    bool IsVisibleChunk(Point2 coord) const { return _pool.IsVisibleChunk(coord); }
    const std::vector<Ref<TerrainChunkBase>>& Chunks() const { return _pool.Chunks(); }
    TerrainChunkBase* GetLoadedChunk(Point2 coord) const { return _pool.GetLoadedChunk(coord); }
    TerrainChunkBase* GetChunkFromTile(Point2 tile) const;
    TerrainChunkBase* GetChunkFromWorldPosition(Vector3 world) const;
    /// For showing chunks that do not come from the game server: empties the pool and moves its centre silently.
    void SetCenterChunk(Point2 coord) { _pool.ResetAround(coord); }
    TerrainChunkBase* LoadChunk(Point2 coord, std::shared_ptr<const ChunkData> data);
    /// A developer's aid: sweeps the centre over the island, so that the server sends all of it.
    void LoadAllChunks();

    void ReloadGrass();
    void HideWorldSpritePool();
    void RestoreWorldSpritePoolVisibility();

    // The ground

    Biome GetTileBiome(Vector3 world) const { return Terrain::Util::GetUnmaskedBiome(GetRawTileBiome(world)); }
    Biome TilePositionToBiome(Point2 tile) const {
        return Terrain::Util::GetUnmaskedBiome(TilePositionToRawBiome(tile));
    }
    uint8_t GetRawTileBiome(Vector3 world) const;
    uint8_t TilePositionToRawBiome(Point2 tile) const;
    bool IsCollidableMasked(Vector3 world) const { return Terrain::Util::IsCollidableMasked(GetRawTileBiome(world)); }

    /// Whether a building stands shut over the tile, so that no eye reaches its ground: the chunk lays no quad there.
    bool IsGroundCovered(Point2 tile) const { return _coveredGround.contains(tile); }
    /// Marks the world tiles from `corner`, `size` of them, as covered or not. Ground that comes back is laid again
    /// at once, before any frame shows the tile; ground that goes, with the frame's other changes at its late update.
    void CoverGround(Point2 corner, Point2 size, bool covered);

    /// Depths run from 0 to 1; TerrainWater tells what they mean.
    float GetWaterDepth(Vector3 world) const;
    /// At a fractional tile position; 0 on a structure that stands in the water.
    float GetTileDepth(Vector2 tile) const;
    float GetTileMinDepth(Point2 tile) const;
    float GetTileMaxDepth(Point2 tile) const;
    /// The direction of a river, or zero.
    Vector2 GetWaterFlow(Vector3 world) const;

    // What stands on it

    TileObject* GetTileObject(Point2 tile) const;
    /// The shrub or road that changes the pace of whoever walks there.
    ImmovableBase* GetMoveAffectingObject(Vector3 world) const;
    virtual TileMoveType GetTileMoveType(Vector3 world) const = 0;
    virtual bool IsBushWhackableSize(const ImmovableBase* immovable) const = 0;
    virtual bool IsShakable(const ImmovableBase* immovable) const = 0;
    /// Whether it is a finished road.
    static bool IsRoad(const ImmovableBase* immovable);

    // Searches around a client position. The nearest are client positions of tile centres, or zero.

    bool HasBiomeInSquareRange(std::span<const Biome> biomes, Vector3 client, int tileLength) const;
    bool HasNaturalObjectInSquareRange(std::span<const int> entityTypes, Vector3 client, int tileLength) const;
    Vector3 GetNearestBiome(std::span<const Biome> biomes, Vector3 client) const;
    Vector3 GetNearestNaturalObject(std::span<const int> entityTypes, Vector3 client) const;

protected:
    /// Chooses the ground textures of the present island.
    virtual void ApplyTileSet() = 0;

    /// The first of `overrides` that is named like the island's tile set, else `fallback`.
    template <class TileSet>
    static const TileSet& ChooseTileSet(const std::vector<TileSet>& overrides, const TileSet& fallback) {
        const auto found = std::ranges::find(overrides, TileSetName(), &TileSet::Name);
        return found != overrides.end() ? *found : fallback;
    }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    static const std::string& TileSetName();
    void RegisterHandlers();
    void CreateSurface(const std::string& path, const char* name);
    void CreateChunks();
    void Forget();

    void OnGardenDiff(const Messages::GardenDiff& message);
    void OnDisappearEntityOnTile(const Messages::DisappearEntityOnTile& message);
    void OnAppearNatural(const Messages::AppearNatural& message);

    Vector3 FindNearestTile(Vector3 client, const std::function<bool(const TerrainChunkBase&, Point2)>& matches) const;

    /// Absent in a scene without terrain.
    TemplateRef TerrainChunk;
    /// Asset paths of the water surfaces.
    std::string _oceanChunk, _riverChunk, _lakeChunk;

    ChunkPool _pool;
    ChunkFetcher _fetcher;
    std::unordered_set<Point2> _coveredGround;
    /// The chunks whose ground loses tiles at the next late update.
    std::unordered_set<Point2> _groundToLay;
    Event<> _onReady;
    bool _initialized = false;
    bool _playerPositionInitialized = false;
    bool _isReady = false;
};

} // namespace Tarvish
