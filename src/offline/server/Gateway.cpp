/*
 * Serves the HTTP side of a local island: the first knock, sessions, the making of the character
 * and the terrain. The constructor ties paths to handlers, and Process, called again and again,
 * lets the web server and then the discovery responder do their work. Handlers keep no state of
 * their own but go through the GameServer, to which the gateway holds a reference, so the server
 * must outlive it. Refusals are sent as HTTP status codes.
 */
#include "offline/server/Gateway.h"

#include "core/json/Json.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "core/web/OutsideAddresses.h"
#include "engine/base/Strings.h"
#include "offline/ClientHost.h"
#include "offline/net/GameServer.h"
#include "offline/server/CharacterCreation.h"

namespace Tarvish::Offline {
namespace {

// A local server has one island, and its id is always 1.
constexpr std::string_view ChunkPrefix = "/terrains/1/";

HttpResponse JsonObject(JsonValue::Object members) {
    return HttpResponse::Json(JsonValue(std::move(members)).ToString(true));
}

// An empty or unknown platform counts as Windows.
std::string_view BundlePlatform(std::string_view platform) {
    if (Strings::EqualsIgnoreCase(platform, "iPhonePlayer")) return "ios";
    return Strings::EqualsIgnoreCase(platform, "Android") ? "android" : "windows";
}

/// At least as many as the text holds. Three bytes of it can unfold into a whole record.
size_t CountJsonValues(std::string_view json) {
    return std::ranges::count_if(json, [](char letter) { return letter == ',' || letter == '[' || letter == '{'; });
}

/// The "x,y" after the last slash.
std::optional<Point2> GetPoint2FromUrl(std::string_view path) {
    // For "/terrains/1/rivers/3,4" this splits "3,4" into the point (3, 4). Parts after the second
    // are ignored.
    const auto parts = Strings::Split(path.substr(path.rfind('/') + 1), ',');
    if (parts.size() < 2) return std::nullopt;
    return Point2(Strings::ToInt(parts[0]), Strings::ToInt(parts[1]));
}

/// What the creator shows when the host will not make a character of that name: which of the help's rules it broke.
std::string DescribeNameFault(PlayerNames::Fault fault) {
    using enum PlayerNames::Fault;
    switch (fault) {
    case Empty: return L10N::T::_("이름을 입력해 주세요.");
    case Sign: return L10N::T::_("이름에는 특수문자 - 와 . 만 쓸 수 있습니다.");
    case Length: return L10N::T::_("이름은 한글 10자, 영문 20자까지 쓸 수 있습니다.");
    case Ends: return L10N::T::_("띄어쓰기와 특수문자는 처음과 마지막 글자가 될 수 없습니다.");
    case Blanks: return L10N::T::_("띄어쓰기는 한 번만 사용할 수 있습니다.");
    case SignsInARow: return L10N::T::_("특수문자는 연이어 쓸 수 없습니다.");
    case None: break;
    }
    return {};
}

} // namespace

// Discovery listens one port above the web server, so 8080 goes with 8081. Port 0 stays 0, which
// leaves the choice of both ports to the system. The terrain routes hold a reference to the
// island's terrain, which therefore has to stay in place as long as the gateway does.
Gateway::Gateway(GameServer& gameServer, const Endpoint& local)
    : _gameServer(gameServer), _webServer(local),
      _discovery({local.Address, static_cast<uint16_t>(local.Port == 0 ? 0 : local.Port + 1)}) {
    const TerrainData& terrain = gameServer.Island().Terrain();
    _webServer.GetRoute = {
        {"/knock", [](auto& request, auto&) { return Knock(request); }},
        {"/notice", [](auto&, auto&) { return HttpResponse::Json("{}"); }},
        {"/admission", [](auto&, auto&) { return JsonObject({{"admitted", true}}); }},
        {"/entry", [this](auto&, auto&) { return Entry(); }},
        {"/terrains/1", [&terrain](auto&, auto&) { return HttpResponse::Json(terrain.InfoAsJson()); }},
        {"/terrains/1/whole_biomes", [&terrain](auto&, auto&) { return HttpResponse::Binary(terrain.Biomes); }},
    };
    _webServer.PostRoute = {
        {"/sessions", std::bind_front(&Gateway::OpenSession, this)},
        {"/players", std::bind_front(&Gateway::CreatePlayer, this)},
    };
    // Whatever has no route of its own ends here, so TerrainChunk also has to turn away paths that
    // have nothing to do with terrain.
    _webServer.UnhandledUrl = [this](auto& request, auto&) { return TerrainChunk(request); };
}

void Gateway::Process() {
    _webServer.Process();
    const PlayerContext& host = *_gameServer.Slot().Player;
    _discovery.Process(_gameServer.Island().FindPlayer(host.EntityId()) ? &host : nullptr);
}

HttpResponse Gateway::Knock(const HttpRequest& request) {
    const auto platform = BundlePlatform(FieldOf(ParseForm(request.Query), "platform"));
    // A debug build asks for "release" and any other for "live", so an Android client of the
    // latter gets "/live/android/". The slashes at both ends let the hosts go in front and the
    // file name behind.
    const auto folder = Concat("/", Debug::IsDebugBuild() ? "release" : "live", "/", platform, "/");
    const auto addresses = OutsideAddresses::Current();
    return JsonObject({
        {"server_version", ClientHost::Current().ClientVersion()},
        {"compatible", true},
        {"assetbundle_index_url", addresses.AssetBundleIndexHost + folder + "Info.5.2.1.json"},
        {"assetbundle_url_root", addresses.AssetBundleContentHost + folder},
    });
}

HttpResponse Gateway::OpenSession(const HttpRequest& request, const FormFields& form) {
    const auto character = FieldOf(form, "player");
    // Counted on the raw text, before FromJson builds anything from it.
    if (CountJsonValues(character) > Limits::CharacterValues) return HttpResponse::Failure(413, "Content Too Large");
    auto visitor = PlayerContext::FromJson(character);
    // Text that is no character, or one without an entity id, does not fail the request: it is
    // treated as coming from the host, and HostSessionFor decides by the peer. Either way, a null
    // session becomes a 403.
    const bool bringsCharacter = visitor && !visitor->EntityId().empty();
    const Session* session = bringsCharacter ? _gameServer.Register(std::move(*visitor), request.Peer)
                                             : _gameServer.HostSessionFor(request.Peer);
    if (!session) return HttpResponse::Forbidden();
    return JsonObject({{"user_id", session->Character->EntityId()}, {"session_token", session->Token}});
}

// Always the loopback address: a joining client puts the gateway's host in its place.
HttpResponse Gateway::Entry() const {
    return JsonObject({
        {"frontend_addresses", JsonValue(JsonValue::Array{Concat("127.0.0.1:", _gameServer.Port())})},
        {"cluster_mode", std::string(EnumName(_gameServer.Island().Mode()))},
    });
}

HttpResponse Gateway::CreatePlayer(const HttpRequest& request, const FormFields& form) {
    const Context& slot = _gameServer.Slot();
    // Only this device may make the host's character. Asked before the slot's state, so that
    // others get the same 403 whether or not a character exists.
    if (!request.Peer.IsLoopback()) return HttpResponse::Forbidden();
    // Creating replaces the whole player record, so it is refused once the slot has been played or
    // a character's file exists.
    if (_gameServer.HasBeenPlayed() || CharacterCreation::IsCreated(*slot.Player))
        return HttpResponse::Failure(409, "Conflict");

    const auto outcome = CharacterCreation::Create(form, *slot.World, *slot.Player);
    switch (outcome.Kind) {
    case CharacterCreation::Result::Created: break;
    case CharacterCreation::Result::BadForm: return HttpResponse::BadRequest();
    case CharacterCreation::Result::BadName: {
        auto refused =
            JsonObject({{"error", JsonValue(JsonValue::Object{{"message", DescribeNameFault(outcome.Name)}})}});
        refused.StatusCode = 400;
        refused.Reason = "Bad Request";
        return refused;
    }
    // The default error condition turns a system's own code into the portable errno value where
    // there is one: access denied, 5 on Windows, is sent as EACCES, 13.
    case CharacterCreation::Result::NotSaved: {
        // Told apart from a plain failure, so that the creator can say where and why, as for the island's saves.
        auto failed =
            JsonObject({{"error", JsonValue(JsonValue::Object{
                                      {"not_saved", JsonValue(JsonValue::Object{
                                                        {"folder", outcome.Folder.string()},
                                                        {"errno", outcome.Error.default_error_condition().value()},
                                                    })},
                                  })}});
        failed.StatusCode = 500;
        failed.Reason = "Internal Server Error";
        return failed;
    }
    }
    return JsonObject({{"entity_id", slot.EntityId()}});
}

HttpResponse Gateway::TerrainChunk(const HttpRequest& request) const {
    const World& world = _gameServer.Island();
    const TerrainData& terrain = world.Terrain();
    const std::string_view path = request.Path;
    const auto chunk = path.starts_with(ChunkPrefix) ? GetPoint2FromUrl(path) : std::nullopt;
    // Past this line the path is known to begin with the prefix, which the substr below relies on,
    // and the chunk to exist.
    if (!chunk || !terrain.HasChunk(*chunk)) return HttpResponse::BadRequest();

    // Still holds the coordinates, as in "rivers/3,4", hence the comparison of beginnings only.
    const auto layer = path.substr(ChunkPrefix.size());
    if (layer.starts_with("ocean")) return HttpResponse::Binary(terrain.GetChunkOcean(*chunk));
    if (layer.starts_with("rivers")) return HttpResponse::Binary(terrain.GetChunkRiver(*chunk));

    // Any other layer name gets all four parts in one body: biomes, ocean, river, landmark. No
    // lengths or separators are put between them, so their order is part of the format and must
    // not change.
    HttpResponse response;
    for (const Bytes& part : {terrain.GetChunkBiomes(*chunk), terrain.GetChunkOcean(*chunk),
                              terrain.GetChunkRiver(*chunk), world.GetChunkLandmark(*chunk)})
        response.Body += AsText(part);
    return response;
}

} // namespace Tarvish::Offline
