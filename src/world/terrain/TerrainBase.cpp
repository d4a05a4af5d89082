/*
 * Runs the terrain's loading from server messages and the player's position. Chunk messages go to
 * the fetcher, whose Fetched event puts the data into a pooled chunk; the other messages change
 * what stands on single tiles. OnUpdate does nothing until OnStart has finished and
 * SetCorrectionPostion has placed the player; from then on it moves the pool's centre and watches
 * for loading to end. A reconnect runs Forget first and needs a new position before updates
 * resume.
 */
#include "world/terrain/TerrainBase.h"
#include "actors/vehicles/Driver.h"

#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "app/platform/Platform.h"
#include "net/Connections.h"
#include "net/messages/world/Terrain.h"
#include "world/terrain/TerrainMeta.h"
#include "world/terrain/chunk/TerrainChunkBase.h"
#include "world/water/Lake.h"
#include "world/water/Ocean.h"
#include "world/water/River.h"

namespace Tarvish {

using namespace Terrain;

DEFINE_COMPONENT(TerrainBase, TerrainChunk, _oceanChunk, _riverChunk, _lakeChunk);

bool TerrainBase::IsPlayerInitialized() {
    return HasInstance() && Instance()->_initialized && Instance()->_playerPositionInitialized;
}

const std::string& TerrainBase::TileSetName() {
    return TerrainMeta::TileSet;
}

void TerrainBase::OnStart() {
    RegisterHandlers();
    // The surfaces have to exist before CreateChunks looks them up, since the chunks are given
    // their water parts there.
    CreateSurface(_oceanChunk, "Ocean");
    CreateSurface(_riverChunk, "River");
    CreateSurface(_lakeChunk, "Lake");
    CreateChunks();
    ApplyTileSet();
    _initialized = true;

    GameManager::Instance()->PreReconnect.Add(this, &TerrainBase::Forget);
    GameManager::Instance()->PostReconnect.Add(this, &TerrainBase::ApplyTileSet);
}

void TerrainBase::OnDestroy() {
    if (Used) FloatingOrigin::Correction = {};
}

void TerrainBase::RegisterHandlers() {
    Network::Connection& server = Connections::Frontend();
    server.On<Messages::Chunk>(this, [this](const Messages::Chunk& message) {
        _fetcher.Fetch(message._Chunk, NaturalInfo::FromBytes(message.Garden));
    });
    server.On<Messages::GardenDiff>(this, &TerrainBase::OnGardenDiff);
    server.On<Messages::DisappearEntityOnTile>(this, &TerrainBase::OnDisappearEntityOnTile);
    server.On<Messages::AppearNatural>(this, &TerrainBase::OnAppearNatural);

    _fetcher.Fetched.Add(this, [this](Point2 coord, std::shared_ptr<const ChunkData> data) {
        if (TerrainChunkBase* chunk = LoadChunk(coord, std::move(data))) ChunkLoaded.Raise(chunk);
    });
}

void TerrainBase::CreateSurface(const std::string& path, const char* name) {
    if (path.empty()) return;
    AssetBundleManager* assets = AssetBundleManager::Instance();
    std::shared_ptr<Prefab> prefab;
    // With the PC renderer the Hq variant is tried first, and the plain prefab fills in where
    // there is none.
    if (Platform::Instance().UsePCRenderer())
        prefab = assets->GetPrecachedAsset<Prefab>(AssetBundleManager::GetHqAssetPath(path));
    if (!prefab) prefab = assets->GetPrecachedAsset<Prefab>(path);
    if (Node* surface = prefab ? prefab->Instantiate() : nullptr) surface->Name = name;
}

void TerrainBase::CreateChunks() {
    // Without a chunk template the count is 0: the surfaces are still initialised, but no chunks
    // are made.
    const int count = TerrainChunk ? ChunkPool::Size : 0;
    const std::array<WaterSurface*, 3> surfaces = {Ocean::FindOcean(), Lake::FindLake(), River::FindRiver()};
    for (WaterSurface* surface : surfaces) {
        if (surface) surface->Init(count);
    }
    for (int i = 0; i < count; ++i) {
        // Chunk i takes part i of each surface, or null where that surface is absent. The
        // surfaces' Init above has to come first, as it is told how many parts are wanted.
        const auto share = [i](WaterSurface* surface) { return surface ? surface->GetWaterChunk(i) : nullptr; };
        auto* chunk = TerrainChunk.Instantiate(GetNode())->Get<TerrainChunkBase>();
        chunk->Init(share(surfaces[0]), share(surfaces[1]), share(surfaces[2]));
        _pool.Add(chunk);
    }
}

void TerrainBase::Forget() {
    // Callbacks waiting in _onReady are kept, so they run once the chunks have loaded after the
    // reconnect.
    _playerPositionInitialized = _isReady = false;
    FloatingOrigin::Correction = {};
    _pool.Reset();
    _fetcher.Clear();
    _coveredGround.clear();
    _groundToLay.clear();
}

void TerrainBase::CoverGround(Point2 corner, Point2 size, bool covered) {
    std::unordered_set<Point2> changed;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Point2 tile = corner + Point2(x, y);
            // Both insert and erase report whether the tile really changed, so marking it the same
            // way again lays no ground. The set keeps no count: one uncovering ends any number of
            // coverings of a tile.
            if (covered ? _coveredGround.insert(tile).second : _coveredGround.erase(tile) > 0)
                changed.insert(Util::TilePositionToChunkCoords(tile));
        }
    }
    for (const Point2 coord : changed) {
        if (covered) {
            _groundToLay.insert(coord);
        } else if (TerrainChunkBase* chunk = GetLoadedChunk(coord)) {
            chunk->LayGround();
            // The ground has just been laid from the present set, so a request still pending for
            // this chunk is already met.
            _groundToLay.erase(coord);
        }
    }
}

void TerrainBase::OnLateUpdate() {
    // The set is emptied before the walk, so chunks marked while it runs wait for the next late
    // update, and those not loaded are dropped.
    for (const Point2 coord : std::exchange(_groundToLay, {})) {
        if (TerrainChunkBase* chunk = GetLoadedChunk(coord)) chunk->LayGround();
    }
}

void TerrainBase::SetCorrectionPostion(Vector2 position) {
    const Vector3 world(position.x, 0, position.y);
    _playerPositionInitialized = true;
    // The origin sits on a whole tile: a player at tile position (12.7, 40.2) puts it at tile (12,
    // 40).
    FloatingOrigin::Correction =
        Util::TilePositionToWorldPosition(glm::floor(Util::WorldPositionToTilePosition(world)));
    PlayerPosition = Util::WorldPositionToClientPosition(world);
    _pool.SetCenterChunkCoords(Util::WorldPositionToChunkCoords(world));
}

void TerrainBase::OnUpdate() {
    if (!IsPlayerInitialized()) return;
    if (const PlayerBehavior* player = PlayerBehavior::LocalPlayer()) PlayerPosition = player->CurrentPosition();

    // Read before UpdateChunks, so that the end of loading shows as a change within this call; a
    // steady state raises nothing.
    const bool wasLoading = _pool.IsLoadingChunks();
    Vector3 centre = PlayerPosition;
    // The vehicle's bias moves just the centre of loading; PlayerPosition stays where the player
    // is.
    if (const PlayerBehavior* player = PlayerBehavior::LocalPlayer(); player && player->Driver)
        centre += player->Driver->CalcPosBiasForChunkUpdate();
    if (_pool.UpdateChunks(centre)) CenterChunkChanged.Raise();
    _fetcher.RetryFailed(_pool);
    if (wasLoading && !_pool.IsLoadingChunks()) FinishChunksLoading();
}

void TerrainBase::OnReady(Callback<> callback) {
    if (_isReady)
        callback();
    else
        _onReady.Add(this, callback);
}

void TerrainBase::FinishChunksLoading() {
    // The flag is set before the callbacks run, so one that calls OnReady again is served at once
    // and not added to the event being raised. Later loads skip this block and raise
    // LoadingChunksFinished alone.
    if (!std::exchange(_isReady, true)) {
        _onReady.Raise();
        _onReady.Clear();
    }
    LoadingChunksFinished.Raise();
}

TerrainChunkBase* TerrainBase::LoadChunk(Point2 coord, std::shared_ptr<const ChunkData> data) {
    return _pool.Load(coord, std::move(data));
}

void TerrainBase::LoadAllChunks() {
    constexpr int MostChunks = 32;
    if (PlayerController::HasInstance()) {
        const Vector3 middle =
            Util::TilePositionToClientPosition(Point2(TerrainMeta::TileCount / 2, TerrainMeta::TileCount / 2));
        PlayerController::Instance()->Teleport(middle, PlayerController::TeleportType::Unknown, true);
        PlayerPosition = middle;
    }
    const int count = std::min(MostChunks, TerrainMeta::ChunkCount);
    // Centres 1, 4, 7 and so on, with their neighbours, cover chunks 0 to 2, 3 to 5, 6 to 8. The
    // min holds the last centre one short of the edge: with 32 chunks, 31 becomes 30, whose
    // neighbours end at 31.
    for (int x = 1; x <= count; x += 3) {
        for (int y = 1; y <= count; y += 3)
            _pool.SetCenterChunkCoords({std::min(x, count - 2), std::min(y, count - 2)});
    }
    // The pool holds no more than the chunks around the centre, and loads the border chunks among those itself.
    _pool.SetCenterChunkCoords(Util::ClientPositionToChunkCoords(PlayerPosition));
}

void TerrainBase::ReloadGrass() {
    for (TerrainChunkBase* chunk : Chunks()) chunk->ReloadGrass();
}

void TerrainBase::HideWorldSpritePool() {
    for (TerrainChunkBase* chunk : Chunks()) chunk->HideWorldSpritePool();
}

void TerrainBase::RestoreWorldSpritePoolVisibility() {
    for (TerrainChunkBase* chunk : Chunks()) chunk->RestoreWorldSpritePoolVisibility();
}

void TerrainBase::OnGardenDiff(const Messages::GardenDiff& message) {
    const std::vector<NaturalInfo> naturals = NaturalInfo::FromBytes(message._GardenDiff);
    for (const NaturalInfo& natural : naturals) _fetcher.ChangeNatural(natural);
    if (TerrainChunkBase* chunk = GetLoadedChunk(message.Chunk)) chunk->OnReceivedNaturals(naturals);
}

void TerrainBase::OnDisappearEntityOnTile(const Messages::DisappearEntityOnTile& message) {
    const NaturalInfo nothing{{uint16_t(message.Tile.x), uint16_t(message.Tile.y)}, 0};
    _fetcher.ChangeNatural(nothing);

    const TileObject* tile = GetTileObject(message.Tile);
    if (!tile) return;
    // A natural object goes before an artifact on the same tile. A tile with neither also takes
    // this way and is told that nothing stands there. An artifact is left alone when the message
    // has no entity id.
    if (tile->NaturalObject || !tile->GetArtifact()) {
        GetChunkFromTile(message.Tile)->OnReceivedNaturals({&nothing, 1});
    } else if (!message.EntityId.empty()) {
        ArtifactManager::Instance()->RemoveArtifact(message.EntityId);
    }
}

void TerrainBase::OnAppearNatural(const Messages::AppearNatural& message) {
    TerrainChunkBase* chunk = GetChunkFromTile(message.Tile);
    if (chunk && !chunk->IsLoading()) chunk->UpdateEntityId(message.Tile, message.EntityId);
}

} // namespace Tarvish
