/*
 * Turns the island's description, fetched as YAML, into static values for other code to read. Load
 * requests it and hands it to Apply, which checks sizes before it takes the lists. Reset restores
 * the defaults and is hooked to the game's own reset. The landmark dictionary can still grow
 * afterwards through GetOrAddLandmarkId.
 */
#include "world/terrain/TerrainMeta.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "core/web/Http.h"
#include "world/environment/TimeGauge.h"
#include "world/terrain/Util.h"

namespace Tarvish {
namespace {

constexpr const char* DefaultFreshWater = "temperate_forest";
constexpr const char* DefaultOcean = "warm_ocean";
constexpr int FirstAddedLandmarkId = 3001;
/// Far beyond what an island of the largest size describes.
constexpr std::size_t MaxDocumentBytes = 4 << 20;
constexpr std::size_t MaxListCount = 1 << 14;

std::string LakeStyle(const TerrainInfoJson& info) {
    constexpr std::array ByCode = {"snow_field", "tundra", "temperate_forest", "tropical_forest",
                                   "grassland",  "desert", "swamp_mud"};
    if (!info.LakeBiome.empty()) return info.LakeBiome;
    // The cast turns a negative code into a huge one, so it fails the same bound: 5 gives desert,
    // while -1 and 7 both fall back to temperate_forest.
    return size_t(info.LakeType) < ByCode.size() ? ByCode[info.LakeType] : DefaultFreshWater;
}

std::string OceanStyle(const TerrainInfoJson& info) {
    constexpr int Cold = 1, Swamp = 2;
    if (!info.OceanBiome.empty()) return info.OceanBiome;
    // The swamp code is tested before the cold flag, so an ocean with both is a swamp.
    if (info.OceanType == Swamp) return "swamp_ocean";
    return info.OceanType == Cold || info.IsColdOcean ? "cold_ocean" : DefaultOcean;
}

std::string RiverStyle(const TerrainInfoJson& info) {
    constexpr int Swamp = 6;
    if (!info.RiverBiome.empty()) return info.RiverBiome;
    return info.RiverType == Swamp ? "swamp_mud" : DefaultFreshWater;
}

// Initialising this constant is what registers Reset: the comma expression adds the handler, then
// yields true.
const bool resetsWithTheGame = (GameManager::Reset.Add(Forever(), &TerrainMeta::Reset), true);

} // namespace

void TerrainMeta::Load(const std::string& terrainId, Callback<> succeeded, Callback<void(const std::string&)> failed) {
    const auto apply = [=](std::optional<TerrainInfoJson> info) {
        // A request without an answer becomes an empty description and goes through the same
        // checks as a real one.
        if (Apply(info.value_or(TerrainInfoJson())))
            succeeded();
        else
            failed(L10N::T::_("지형 정보를 불러오는데 실패하였습니다."));
    };
    const bool isOnline = GameManager::ClusterMode == ClusterMode::Online;
    Http::RequestYml<TerrainInfoJson>(GameManager::GatewayUrl + "/terrains/" + HttpClient::Escape(terrainId),
                                      {Forever(), apply},
                                      Http::SmallAnswer({.DisableCache = true}, isOnline, MaxDocumentBytes));
}

bool TerrainMeta::Apply(const TerrainInfoJson& info) {
    TileCount = info.TileCount.empty() ? 0 : info.TileCount.front();
    if (TileCount < MinTileCount || TileCount > MaxTileCount) return false;
    const std::size_t globals = info.GlobalLandmarks ? info.GlobalLandmarks->size() : 0;
    // The limit of 16384 entries holds for each list on its own, not for their sum.
    if (std::max({info.Landmarks.size(), globals, info.Indicators.size()}) > MaxListCount) return false;

    ChunkCount = TileCount / Terrain::Util::NumTilesInChunkX;
    LakeType = LakeStyle(info);
    OceanType = OceanStyle(info);
    RiverType = RiverStyle(info);
    TileSet = info.TileSet;
    ColorSet = info.ColorSet;

    LandmarkDict.clear();
    // When an id comes twice, emplace keeps the first prefab.
    for (const LandmarkLibrary& entry : info.Landmarks) LandmarkDict.emplace(uint16_t(entry.Id), entry.Prefab);
    GlobalLandmarks = info.GlobalLandmarks.value_or(std::vector<LandmarkInfo>());
    Indicators = info.Indicators;
    // HasGlobalIndicator reads both coordinates unchecked, so entries without exactly two are
    // removed here.
    std::erase_if(Indicators, [](const Indicator& indicator) { return indicator.Tile.size() != 2; });
    // Without exactly two values the time zone stays as it was.
    if (info.TimeZone.size() == 2) TimeGauge::SetTimeZone(info.TimeZone[0], info.TimeZone[1]);
    return true;
}

void TerrainMeta::Reset() {
    TileCount = ChunkCount = 0;
    LakeType = RiverType = DefaultFreshWater;
    OceanType = DefaultOcean;
    TileSet = ColorSet = "";
    LandmarkDict.clear();
    GlobalLandmarks.clear();
    Indicators.clear();
    TimeGauge::SetTimeZone(0, TimeGauge::HoursPerDay);
}

std::string TerrainMeta::GetLandmarkPrefab(uint16_t id) {
    const auto found = LandmarkDict.find(id);
    return found != LandmarkDict.end() ? found->second : "";
}

uint16_t TerrainMeta::GetOrAddLandmarkId(const std::string& path) {
    int next = FirstAddedLandmarkId;
    for (const auto& [id, known] : LandmarkDict) {
        if (Strings::EqualsIgnoreCase(known, path)) return id;
        // A new id lies above all known ones and no lower than 3001: ids 12 and 3005 give 3006,
        // while 12 alone gives 3001.
        next = std::max(next, id + 1);
    }
    LandmarkDict[next] = path;
    return next;
}

bool TerrainMeta::IsGlobalLandmark(uint16_t id) {
    return std::ranges::count(GlobalLandmarks, id, &LandmarkInfo::Id) > 0;
}

bool TerrainMeta::HasGlobalIndicator(int entityType, Point2 tile) {
    return std::ranges::any_of(Indicators, [&](const Indicator& indicator) {
        return indicator.EntityType == entityType && Point2(indicator.Tile[0], indicator.Tile[1]) == tile;
    });
}

} // namespace Tarvish
