#include "world/terrain/ChunkFetcher.h"

#include "app/GameManager.h"
#include "core/formatting/Format.h"
#include "core/web/Http.h"
#include "engine/base/Log.h"
#include "logic/explore/Region.h"
#include "world/terrain/ChunkPool.h"
#include "world/terrain/Util.h"

namespace Tarvish {
namespace {

/// The grids and a thousand landmarks: far more than a chunk's 256 tiles hold.
constexpr std::size_t MaxBodyBytes = ChunkData::BiomesLength + ChunkData::WaterLength + ChunkData::RiverLength +
                                     1024 * LandmarkInfo::RawLandmarkDataSize;

/// A body that does not read is the gateway's fault, not the client's: it is told as an answer that could not be read,
/// and the chunk is asked for again, so that a gateway that sent it garbled once fills the gap with its next answer.
void TellFaultyBody(const std::string& url, const HttpClient::Response& response) {
    std::string headers;
    for (const auto& [name, value] : response.Headers) headers += name + ": " + value + "\n";
    Log::Warning(
        Strings::Format("Request Chunk Error: {0} ({1})\nHeaders:{2}", "Malformed body", response.Status, headers));
    Http::CouldNotRead("GET", url);
}

} // namespace

void ChunkFetcher::Fetch(Point2 coord, std::vector<NaturalInfo> garden) {
    _chunks[coord] = std::make_shared<ChunkData>(ChunkData{.Naturals = std::move(garden)});
    _failedChunks.erase(coord);
    // A local server serves every island under the same addresses, so a cached chunk may be another island's.
    Request(coord, GameManager::ClusterMode != ClusterMode::Online);
}

void ChunkFetcher::ChangeNatural(const NaturalInfo& natural) {
    const auto found = _chunks.find(Terrain::Util::TilePositionToChunkCoords(natural.Tile()));
    if (found != _chunks.end()) found->second->ChangeNatural(natural);
}

void ChunkFetcher::RetryFailed(const ChunkPool& pool) {
    std::erase_if(_chunks, [&](const auto& chunk) { return !pool.IsVisibleChunk(chunk.first); });
    for (const Point2 coord : std::exchange(_failedChunks, {})) {
        if (_chunks.contains(coord)) Request(coord, true);
    }
}

void ChunkFetcher::Clear() {
    _chunks.clear();
    _failedChunks.clear();
}

void ChunkFetcher::Request(Point2 coord, bool disableCache) {
    const std::string url = Strings::Format("{0}/terrains/{1}/{2},{3}", GameManager::GatewayUrl,
                                            HttpClient::Escape(GameManager::Region->TerrainId), coord.x, coord.y);
    const auto receive = [this, coord, url, data = _chunks.at(coord)](const std::string* body,
                                                                      const HttpClient::Response& response) {
        const auto latest = _chunks.find(coord);
        if (latest == _chunks.end() || latest->second != data) return;

        if (body && data->LoadFromBytes({reinterpret_cast<const uint8_t*>(body->data()), body->size()}))
            return Fetched.Raise(coord, data);
        if (body) TellFaultyBody(url, response);
        _failedChunks.insert(coord);
    };
    const bool isOnline = GameManager::ClusterMode == ClusterMode::Online;
    Http::Request(url, {this, receive}, Http::SmallAnswer({.DisableCache = disableCache}, isOnline, MaxBodyBytes));
}

} // namespace Tarvish
