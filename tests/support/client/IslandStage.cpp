/*
 * Shows an island's terrain without a game server behind it. The constructor loads the island,
 * prepares a web answer for each chunk's land and hooks the frontend connection. When the client
 * then asks for chunks around a centre, the hook pushes their gardens from the same data. Arrive
 * or MoveTo places the player and camera, and Settle runs frames until the chunks are in. Later
 * changes, such as planting or weather, are handed to the connection as messages, so they take the
 * client's usual path.
 */
#include "support/client/IslandStage.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "data/util/Loader.h"
#include "engine/templates/Templates.h"
#include "logic/explore/Region.h"
#include "net/Connections.h"
#include "net/messages/world/Terrain.h"
#include "offline/world/TerrainLoader.h"
#include "render/camera/CameraController.h"
#include "support/client/Players.h"
#include "support/engine/Sandbox.h"
#include "world/environment/CloudUpdater.h"
#include "world/environment/TimeGauge.h"
#include "world/environment/WeatherManager.h"
#include "world/terrain/TerrainMeta.h"

#include <unordered_set>

namespace Tarvish::Testing {

using namespace Terrain;

namespace {

constexpr int FramesForAssets = 4;
constexpr int LastTreeType = 10012;
constexpr int ViewReach = 4;
constexpr float BodyHeight = 100;

void WaitFor(const char* what, const std::function<bool()>& condition) {
    if (!RunUntil(condition)) throw std::runtime_error(std::string("Gave up waiting for ") + what);
}

} // namespace

IslandStage::IslandStage(const std::string& terrainId, std::string_view scenePart)
    : Island(Offline::TerrainLoader::Load(terrainId)) {
    // Gardens are sorted by chunk once, since the hook sends them chunk by chunk.
    for (const NaturalInfo& natural : NaturalInfo::FromBytes(Island.Garden))
        _gardens[Util::TilePositionToChunkCoords(natural.Tile())].push_back(natural);
    for (int x = 0; x < Island.NumChunks().x; ++x) {
        for (int y = 0; y < Island.NumChunks().y; ++y) Gateway.Answer(PathOf({x, y}), BodyOf({x, y}));
    }

    GameManager::Create("GameManager");
    RunFrames();
    GameManager::SetCluster("stage", Gateway.Url(), ClusterMode::Offline);
    const auto region = std::make_shared<Region>();
    // This id is part of the address that PathOf writes; change both together, or the chunks'
    // requests find no answer.
    region->TerrainId = "1";
    region->TemplateId = terrainId;
    GameManager::Region = region;
    Yaml::Util::Loader::Load();
    TerrainMeta::Apply(Island.Info);
    SetHour(12);

    AssetBundleManager::Instance()->Initialize();
    AssetBundleManager::Instance()->PrecacheAssets();
    WaitFor("the precached assets", [] { return AssetBundleManager::Instance()->IsPrecachedAssetsReady(); });

    // The hook is in place before the world's templates are made, so that even the first request
    // for chunks is answered.
    Connections::Frontend().AddHook(this);
    Templates::Instantiate("render/world_view");
    Templates::Instantiate(scenePart);
    RunFrames();
}

IslandStage::~IslandStage() {
    Scene::Clear();
    Connections::Reset();
    TerrainMeta::Reset();
}

void IslandStage::Arrive(std::optional<Point2> tile) {
    // Half a tile is added to reach the middle: tile (10, 4) becomes (10.5, 4.5).
    const Vector2 position = tile.value_or(Island.EntryPoint()).ToVector2() + 0.5f;
    // The correction takes the position scaled by the tile size, while MoveTo takes it in tiles.
    Terrain().SetCorrectionPostion(position * float(Util::SingleTileSize));
    MoveTo(position);
}

// Fractions of a tile are allowed. Without a local player only the terrain's centre and the camera
// move, so a stage can be viewed with no figure on it.
void IslandStage::MoveTo(Vector2 tilePosition) {
    Terrain().PlayerPosition = Util::TilePositionToClientPosition(tilePosition);
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer()) player->SetCurrentPosition(Terrain().PlayerPosition);
    CameraController::Instance()->Target(Terrain().PlayerPosition + Axis::Up * BodyHeight);
}

PlayerBehavior& IslandStage::AddFigure() {
    // The figure stands where the terrain has the player, so call Arrive or MoveTo before this.
    PlayerBehavior& player = MakePlayer(true, Terrain().PlayerPosition);
    PlayerBehavior::SetLocalPlayer(&player);
    Dress(player, 3);
    player.GetNode()->SetRotation(AngleAxis(200, Axis::Up));
    return player;
}

void IslandStage::Settle() {
    // A frame runs first so that a move just made can start its loading; otherwise the wait could
    // end before it began.
    RunFrames();
    WaitFor("the chunks", [this] { return !Terrain().IsChunkLoading(); });
    RunFrames(FramesForAssets);
}

void IslandStage::SetZoom(float zoom) {
    CameraController::Instance()->SetZoom(zoom);
}

void IslandStage::SetHour(float hour) {
    TimeGauge::SetTimeZone(hour, hour);
}

// Throws where there are no clouds, as a test of their shadow would mean nothing, while
// ClearTheSky takes a sky without them as already clear.
void IslandStage::HoldCloudOverhead() {
    auto* clouds = WeatherManager::Instance()->GetNode()->Get<CloudUpdater>();
    if (!clouds) throw std::runtime_error("the island has no clouds");
    clouds->HoldOver(TerrainBase::Instance()->PlayerPosition);
}

void IslandStage::ClearTheSky() {
    if (auto* clouds = WeatherManager::Instance()->GetNode()->Get<CloudUpdater>()) clouds->SetEnabled(false);
}

void IslandStage::Plant(Point2 tile, uint16_t entityType) {
    // Tiles are stored in 16 bits, so both coordinates must lie between 0 and 65535.
    const NaturalInfo natural{{uint16_t(tile.x), uint16_t(tile.y)}, entityType};
    // Only the client learns of this. The stage's own gardens stay as loaded, so a chunk sent
    // again later comes without the plant.
    Connections::Frontend().Handle(
        Messages::GardenDiff{Util::TilePositionToChunkCoords(tile), NaturalInfo::ToBytes({&natural, 1})});
}

void IslandStage::Remove(Point2 tile) {
    Connections::Frontend().Handle(Messages::DisappearEntityOnTile{.Tile = tile});
}

void IslandStage::AnnounceWeather(const std::string& text) {
    Connections::Frontend().Handle(Messages::Weather{._Weather = text});
}

std::string IslandStage::BodyOf(Point2 chunk) const {
    std::vector<LandmarkInfo> landmarks = LandmarkInfo::FromBytes(Island.Landmarks).value();
    std::erase_if(landmarks, [&](const auto& landmark) { return Island.ChunkOf(landmark.Tile()) != chunk; });
    std::string body;
    // The parts follow one another with no lengths or marks between them, so their order is part
    // of the format the client reads.
    for (const Bytes& part : {Island.GetChunkBiomes(chunk), Island.GetChunkOcean(chunk), Island.GetChunkRiver(chunk),
                              LandmarkInfo::ToBytes(landmarks)})
        body.append(part.begin(), part.end());
    return body;
}

std::string IslandStage::PathOf(Point2 chunk) {
    return "/terrains/1/" + std::to_string(chunk.x) + "," + std::to_string(chunk.y);
}

Point2 IslandStage::FindNatural(int entityType) const {
    std::vector<NaturalInfo> naturals = NaturalInfo::FromBytes(Island.Garden);
    std::erase_if(naturals, [&](const NaturalInfo& natural) { return natural.EntityType != entityType; });
    if (naturals.empty()) throw std::runtime_error("The island has no such natural object");
    // Of several equally near the entry point, the first in the garden's order is taken.
    return std::ranges::min(naturals, {},
                            [&](const auto& natural) { return natural.Tile().Distance(Island.EntryPoint()); })
        .Tile();
}

// Finds the free tile with the most trees around it. Each tree adds one to every tile of the 9 by
// 9 square about its own, so a tile's sum is the number of trees at most four tiles away either
// way.
Point2 DensestForest(const Offline::TerrainData& island) {
    std::unordered_map<Point2, int> treesInView;
    std::unordered_set<Point2> taken;
    for (const NaturalInfo& natural : NaturalInfo::FromBytes(island.Garden)) {
        taken.insert(natural.Tile());
        // The type is tested in the loop's condition: anything above the last tree type adds
        // nothing, but its tile still counts as taken.
        for (int dx = -ViewReach; dx <= ViewReach && natural.EntityType <= LastTreeType; ++dx) {
            for (int dy = -ViewReach; dy <= ViewReach; ++dy) ++treesInView[natural.Tile() + Point2(dx, dy)];
        }
    }
    std::erase_if(treesInView, [&](const auto& place) { return taken.contains(place.first); });
    if (treesInView.empty()) throw std::runtime_error("The island has no trees");
    // Equal counts are settled by the larger x, then the larger y, so the choice does not hang on
    // the order of the hash map.
    const auto density = [](const auto& place) { return std::tuple(place.second, place.first.x, place.first.y); };
    return std::ranges::max_element(treesInView, {}, density)->first;
}

bool IslandStage::HookSendingMessage(Network::Connection& connection, uint32_t, Messages::RecordView msg, bool,
                                     uint32_t) {
    const auto* request = msg.As<Messages::SetChunk>();
    if (!request) return true;
    const Point2 center = request->Chunk;
    for (int i = 0; i < ChunkPool::Size; ++i) {
        // Counts through a square three wide: i = 0 gives the offset (-1, -1), 4 the centre itself
        // and 5 gives (1, 0).
        const Point2 chunk = center + Point2(i % 3 - 1, i / 3 - 1);
        const bool isKnown = Terrain().GetLoadedChunk(chunk);
        // Chunks off the island or already loaded are passed over. One where nothing grows is
        // still sent, with an empty garden, as the lookup makes an empty entry for it.
        if (Island.HasChunk(chunk) && !isKnown)
            connection.PushPacket(Messages::Chunk{._Chunk = chunk, .Garden = NaturalInfo::ToBytes(_gardens[chunk])});
    }
    Centers.push_back(center);
    return true;
}

} // namespace Tarvish::Testing
