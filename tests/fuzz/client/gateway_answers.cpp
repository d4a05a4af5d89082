// A gateway's answers as a visitor reads them: the login's replies, the island's description, and the documents that
// screens ask for. A host may answer anything; whatever it is, the reading ends, what is kept stays within its bounds,
// and a document that reads writes back as it reads.
#include "actors/player/PlayerConnected.h"
#include "actors/player/PlayerInfo.h"
#include "data/items/PrototypePreset.h"
#include "engine/base/Bytes.h"
#include "fuzz/Fuzzer.h"
#include "logic/clan/Clan.h"
#include "logic/notices/NoticeSystem.h"
#include "logic/timeline/TimelineLog.h"
#include "logic/warprush/RankingInfo.h"
#include "offline/clusters/Account.h"
#include "ui/screens/pinboard/PinboardLineList.h"
#include "ui/screens/title/login/TimedTicketQueue.h"
#include "ui/screens/title/login/TitleMenuGroup.h"
#include "world/terrain/TerrainMeta.h"

#include <stdexcept>

namespace Tarvish::Testing {
namespace {

/// As the login reads a reply: a value of the wrong kind throws JsonError, which ends the login in its error state.
void ReadLogin(const JsonValue& reply) try {
    for (const char* key : {"server_version", "download_url", "session_token", "dispatch_to", "cluster_mode",
                            "assetbundle_index_url", "assetbundle_url_root"})
        reply[key].GetString();
    reply["compatible"].AsBool();
    reply["admitted"].AsBool();
    reply["activated"].AsBool();
    for (const char* key : {"frontend_addresses", "zevorazoro_addresses"}) {
        if (TitleMenuGroup::ParseAddresses(reply[key]).size() > reply[key].Elements().size())
            throw std::logic_error("More addresses than were named");
    }
    if (!reply["position"].IsNull()) Json::Convert<int>(reply["position"]);
    TimedTicketQueue queue;
    queue.Advance(reply, 0);
    queue.Advance(reply, 15);
} catch (const JsonError&) {
}

void ReadTerrain(std::string_view body) {
    const auto info = Json::Read<TerrainInfoJson>(body);
    if (!info || !TerrainMeta::Apply(*info)) return;
    if (TerrainMeta::ChunkCount * 16 > TerrainMeta::TileCount || TerrainMeta::TileCount > TerrainMeta::MaxTileCount)
        throw std::logic_error("An island larger than any");
    for (const LandmarkLibrary& entry : info->Landmarks) TerrainMeta::GetLandmarkPrefab(uint16_t(entry.Id));
    TerrainMeta::Reset();
}

template <class Document>
void ReadBack(std::string_view body) {
    const auto document = Json::Read<Document>(body);
    if (!document) return;
    const std::string written = Json::Write(*document);
    const auto again = Json::Read<Document>(written);
    if (!again || Json::Write(*again) != written) throw std::logic_error("A document does not read back: " + written);
}

} // namespace

const std::string_view FuzzerName = "gateway_answers";

void Fuzz(std::span<const uint8_t> input) {
    const std::string_view body = AsText(input);
    if (const auto reply = Json::Read<JsonValue>(body); reply && reply->IsObject()) ReadLogin(*reply);
    ReadTerrain(body);
    ReadBack<Logic::Clusters::Account>(body);
    ReadBack<PlayerInfoJson>(body);
    ReadBack<OrderedMap<std::string, PlayerConnected>>(body);
    ReadBack<Logic::Clan::ClanJsonContainer>(body);
    ReadBack<Logic::Timeline::TimelineLogSet>(body);
    ReadBack<Logic::WarpRush::RankingInfo>(body);
    ReadBack<PinboardLineList::ReadPinboard>(body);
    ReadBack<NoticeSystem::Notice>(body);
    ReadBack<Yaml::PrototypePreset>(body);
}

} // namespace Tarvish::Testing
