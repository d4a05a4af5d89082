#include "support/online/Gateway.h"

#include "core/shared/ClusterMode.h"
#include "core/text/Base64.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "support/engine/LoopbackListener.h"
#include "support/online/Fixture.h"
#include "world/terrain/Util.h"

#include <chrono>
#include <condition_variable>
#include <httplib.h>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace Tarvish::Testing::Online {
namespace {

constexpr std::string_view TablePrefix = "/assets/";
/// The world has one island, and its terrain's id is always this.
constexpr std::string_view TerrainPath = "/terrains/1";
/// How the gateway refuses a request that it was asked wrongly.
constexpr int RefusedStatus = 400;
/// An answer held back is given up by the client long before this; it keeps one of the server's threads no longer.
constexpr std::chrono::seconds HeldSeconds{60};
/// The method that an answer without its own "method" answers: a path's document is there to be read.
constexpr std::string_view ReadMethod = "GET";

/// Whether a request of `method` asks what an answer for `answered` grants; a HEAD is a GET without its body.
bool IsMethod(std::string_view method, std::string_view answered) {
    return method == answered || (method == "HEAD" && answered == ReadMethod);
}

std::string AsText(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::optional<Point2> ChunkOf(std::string_view rest) {
    const auto comma = rest.find(',');
    if (comma == rest.npos) return std::nullopt;
    int x = 0, y = 0;
    const auto first = std::from_chars(rest.data(), rest.data() + comma, x);
    const auto second = std::from_chars(rest.data() + comma + 1, rest.data() + rest.size(), y);
    if (first.ec != std::errc() || second.ec != std::errc() || second.ptr != rest.data() + rest.size())
        return std::nullopt;
    return Point2(x, y);
}

} // namespace

struct Gateway::State {
    JsonValue Account;
    JsonValue Web;
    /// Guarded by Lock.
    std::optional<Tamper> Tampering;
    /// Answers that a journey gave while the world runs; guarded by Lock.
    std::map<std::string, JsonValue> Changed;
    Offline::TerrainData Terrain;
    Addresses Servers;

    httplib::Server Server;
    mutable std::mutex Lock;
    std::vector<std::string> Errors;
    std::vector<std::string> Heard;
    std::vector<std::string> Refused;
    /// The requests, as "GET /events", that the fixture says it leaves unanswered or answers with what cannot be read.
    std::vector<std::string> LeftOnPurpose;
    /// The requests whose answer the client could not read.
    std::vector<std::string> Unread;
    /// The game server's requests that it granted, as the world last told.
    std::vector<std::string> Granted;
    std::string SessionLocale = "ko_KR";
    /// Wakes the answers held back, as the world stops; guarded by Lock.
    std::condition_variable Stopped;
    bool IsStopping = false;
    /// Last, so that it stops answering before anything that its answers use goes.
    std::optional<Testing::LoopbackListener> Listener;

    void Handle(const httplib::Request& sent, httplib::Response& response) {
        const std::string line = Concat(sent.method, " ", sent.path);
        {
            const std::scoped_lock lock(Lock);
            Heard.push_back(line);
        }
        const httplib::Request request = TamperedMethod(sent);
        if (!Route(request, response)) {
            response.status = 404;
            const std::scoped_lock lock(Lock);
            Errors.push_back(Concat("The gateway was asked for an unexpected ", request.method, " ", request.path));
        }
    }

    /// The request as a tamper of its method changes it, where the tamper names the request's path.
    httplib::Request TamperedMethod(const httplib::Request& sent) {
        httplib::Request request = sent;
        std::optional<Tamper> tampering;
        {
            const std::scoped_lock lock(Lock);
            tampering = Tampering;
        }
        if (!tampering || !tampering->IsMethod() || tampering->Request != sent.path) return request;
        request.method = tampering->MethodFor(sent.method);
        Log::Warning(Concat("The gateway tampered with ", tampering->Name(), ": ", sent.method, " ", sent.path,
                            " became ", request.method));
        return request;
    }

    /// Refuses a request of a method that nothing of its path answers, as the gateway does, and fails the journey
    /// with it as it fails with an unexpected request: a client that deletes where it should read must not pass.
    void RefuseMethod(const httplib::Request& request, httplib::Response& response) {
        response.status = RefusedStatus;
        Json(response, JsonValue(JsonValue::Object{{"error", RefusedText}}));
        const std::scoped_lock lock(Lock);
        Errors.push_back(Concat("The gateway was asked for ", request.path, " with a method that it does not answer ",
                                "there: ", request.method));
    }

    /// What a request asked, for a keyed answer's `when`: its query's and form's parameters as texts, and the members
    /// of a JSON body.
    static JsonValue Asked(const httplib::Request& request) {
        JsonValue asked(JsonValue::Object{});
        for (const auto& [name, value] : request.params) asked.Set(name, JsonValue(value));
        if (request.body.empty()) return asked;
        try {
            const JsonValue body = JsonValue::Parse(request.body);
            if (body.IsObject())
                for (const auto& [name, value] : body.Members()) asked.Set(name, value);
        } catch (const JsonError&) {
            // A body that is no JSON asks nothing that a `when` could hold.
        }
        return asked;
    }

    /// What the request asked, as the tamper changes it where it names the request's path.
    JsonValue TamperedAsked(const httplib::Request& request) {
        JsonValue asked = Asked(request);
        std::optional<Tamper> tampering;
        {
            const std::scoped_lock lock(Lock);
            tampering = Tampering;
        }
        if (!tampering || tampering->IsMethod() || tampering->Request != request.path) return asked;
        const std::vector<JsonValue> changed = tampering->Apply(asked);
        if (changed.empty()) {
            Log::Warning(Concat("The gateway could not tamper with ", tampering->Name(),
                                ": no such member, or nothing "
                                "to take away, in ",
                                asked.ToString()));
            return asked;
        }
        Log::Warning(Concat("The gateway tampered with ", tampering->Name(), ": ", asked.ToString(), " became ",
                            changed.front().ToString()));
        return changed.front();
    }

    /// A keyed answer, {"when": {...}, "reply": ANSWER}, answers only a request that holds those fields (and has that
    /// "method", and comes once the game server has granted its "after_request"); a list of them is tried in order.
    static bool IsKeyed(const JsonValue& answer) {
        if (answer.IsArray()) return !answer.Elements().empty() && std::ranges::all_of(answer.Elements(), IsKeyedOne);
        return IsKeyedOne(answer);
    }
    static bool IsKeyedOne(const JsonValue& answer) {
        return answer.IsObject() && answer.Find("reply") &&
               std::ranges::all_of(answer.Members(), [](const auto& member) {
                   return member.first == "when" || member.first == "reply" || member.first == "method" ||
                          member.first == "after_request" || member.first == "unreadable";
               });
    }

    /// The method that a keyed entry answers: its own, or a read's.
    static std::string MethodOf(const JsonValue& entry) {
        const JsonValue* method = entry.Find("method");
        return method ? method->GetString() : std::string(ReadMethod);
    }

    /// Answers the path's answer; a keyed one that no entry matches refuses the request as the gateway does. A plain
    /// answer, and an entry without a "method", answers only a read; any other method that no entry keys is refused.
    void AnswerAsked(const httplib::Request& request, httplib::Response& response, const JsonValue& answer) {
        if (!IsKeyed(answer)) {
            if (!IsMethod(request.method, ReadMethod)) return RefuseMethod(request, response);
            return Reply(request, response, answer);
        }
        const auto entries = answer.IsArray() ? answer.Elements() : JsonValue::Array{answer};
        if (std::ranges::none_of(entries,
                                 [&](const JsonValue& entry) { return IsMethod(request.method, MethodOf(entry)); }))
            return RefuseMethod(request, response);
        const JsonValue asked = TamperedAsked(request);
        for (const JsonValue& entry : entries) {
            if (!IsMethod(request.method, MethodOf(entry))) continue;
            const JsonValue* after = entry.Find("after_request");
            if (after && !WasGranted(after->GetString())) continue;
            const JsonValue* when = entry.Find("when");
            if (when && !Holds(asked, *when)) continue;
            const JsonValue* unreadable = entry.Find("unreadable");
            return Reply(request, response, *entry.Find("reply"), unreadable && unreadable->AsBool());
        }
        response.status = RefusedStatus;
        Json(response, JsonValue(JsonValue::Object{{"error", RefusedText}}));
        const std::scoped_lock lock(Lock);
        Refused.push_back(Concat(request.method, " ", request.path, " ", asked.ToString()));
    }

    static void Json(httplib::Response& response, const JsonValue& value) {
        response.set_content(value.ToString(), "application/json");
    }

    /// An answer {"unanswered": true} is never given: the request waits until the client gives it up, as on a gateway
    /// that stalls. That, and an answer that the fixture marks as one that the client cannot read, is left so on
    /// purpose: the client's giving up or failing to read it fails nothing.
    void Reply(const httplib::Request& request, httplib::Response& response, const JsonValue& value,
               bool isUnreadable = false) {
        const JsonValue* unanswered = value.IsObject() ? value.Find("unanswered") : nullptr;
        const bool isUnanswered = unanswered && unanswered->AsBool();
        if (isUnanswered || isUnreadable) {
            const std::scoped_lock lock(Lock);
            LeftOnPurpose.push_back(Concat(request.method, " ", request.path));
        }
        if (!isUnanswered) return Answer(response, value);
        std::unique_lock lock(Lock);
        Stopped.wait_for(lock, HeldSeconds, [this] { return IsStopping; });
        response.status = 504;
    }

    /// An answer {"png": "ui/emblems/NAME.png"} is that baked picture, as a gateway serves the pictures players drew;
    /// {"png_base64": "..."} is a picture that a player sent, and "" an empty body, as for a tribe without an emblem.
    static void Answer(httplib::Response& response, const JsonValue& value) {
        if (const JsonValue* sent = value.IsObject() ? value.Find("png_base64") : nullptr) {
            const auto bytes = Base64::Decode(sent->GetString());
            if (!bytes) {
                response.status = 500;
                return;
            }
            return response.set_content(AsText(*bytes), "image/png");
        }
        const JsonValue* png = value.IsObject() ? value.Find("png") : nullptr;
        if (!png) return Json(response, value);
        const auto picture = Content::Read(png->GetString());
        if (!picture) {
            response.status = 404;
            return;
        }
        response.set_content(*picture, "image/png");
    }

    bool WasGranted(const std::string& request) const {
        const std::scoped_lock lock(Lock);
        return std::ranges::find(Granted, request) != Granted.end();
    }

    /// The answer that a journey gave for the first of these keys, if any.
    std::optional<JsonValue> ChangedAnswer(std::initializer_list<std::string> keys) {
        const std::scoped_lock lock(Lock);
        for (const std::string& key : keys)
            if (const auto changed = Changed.find(key); changed != Changed.end()) return changed->second;
        return std::nullopt;
    }

    bool IsInSession(const httplib::Request& request) const {
        return request.get_header_value("Authorization") == SessionToken;
    }

    /// False for a path that a cluster does not serve.
    bool Route(const httplib::Request& request, httplib::Response& response) {
        const std::string& path = request.path;
        // An answer for the path with its query, such as "/ranking/x/p?rev=2", wins over one for the path alone.
        std::string withQuery = path;
        for (const auto& [name, value] : request.params)
            withQuery += Concat(withQuery.size() == path.size() ? "?" : "&", name, "=", value);
        if (const std::optional<JsonValue> changed = ChangedAnswer({withQuery, path}))
            return AnswerAsked(request, response, *changed), true;
        for (const std::string& key : {withQuery, path})
            if (const JsonValue* answer = Web.IsObject() ? Web.Find(key) : nullptr)
                return AnswerAsked(request, response, *answer), true;
        const bool isPost = request.method == "POST";
        if (isPost && path == "/accounts") return Json(response, Account), true;
        if (isPost && path == "/sessions") {
            if (request.has_param("locale")) {
                const std::scoped_lock lock(Lock);
                SessionLocale = request.get_param_value("locale");
            }
            return Json(response, JsonValue(JsonValue::Object{
                                      {"user_id", Account["players"].Elements().at(0)["player_entity_id"]},
                                      {"session_token", SessionToken}})),
                   true;
        }
        if (isPost) return false;
        if (!IsMethod(request.method, ReadMethod)) {
            if (!IsServed(path)) return false;
            RefuseMethod(request, response);
            return true;
        }
        if (path == "/knock") {
            return Json(response, JsonValue(JsonValue::Object{{"server_version", "online"}, {"compatible", true}})),
                   true;
        }
        if (path == "/notice") return Json(response, JsonValue(JsonValue::Object{})), true;
        if (path == "/admission" || path == "/entry") {
            if (!IsInSession(request)) {
                response.status = 401;
                const std::scoped_lock lock(Lock);
                Errors.push_back(Concat("The gateway was asked for ", path, " without the session's token"));
                return true;
            }
            if (path == "/admission") return Json(response, JsonValue(JsonValue::Object{{"admitted", true}})), true;
            return Json(response, Entry()), true;
        }
        if (path.starts_with(TablePrefix)) {
            const auto table = Content::Read(Concat("offline", path, ".json"));
            if (!table) return false;
            response.set_content(*table, "application/json");
            return true;
        }
        return ServeTerrain(path, response);
    }

    /// Whether the cluster serves the path itself, to be read.
    bool IsServed(const std::string& path) const {
        return path == "/knock" || path == "/notice" || path == "/admission" || path == "/entry" ||
               path.starts_with(TablePrefix) || path.starts_with(TerrainPath);
    }

    JsonValue Entry() const {
        const auto address = [](uint16_t port) {
            return JsonValue(JsonValue::Array{JsonValue(Concat("127.0.0.1:", port))});
        };
        return JsonValue(JsonValue::Object{{"frontend_addresses", address(Servers.Frontend)},
                                           {"zevorazoro_addresses", address(Servers.Chat)},
                                           {"cluster_mode", std::string(EnumName(ClusterMode::Online))}});
    }

    /// The island's own landmarks have none but those that it shows everywhere, which their chunks carry as well.
    Bytes GetChunkLandmarks(Point2 chunk) const {
        std::vector<LandmarkInfo> inChunk;
        for (const LandmarkInfo& landmark : Terrain.Info.GlobalLandmarks.value_or(std::vector<LandmarkInfo>())) {
            if (Terrain::Util::TilePositionToChunkCoords(landmark.Tile()) == chunk) inChunk.push_back(landmark);
        }
        return LandmarkInfo::ToBytes(inChunk);
    }

    bool ServeTerrain(const std::string& path, httplib::Response& response) const {
        if (!path.starts_with(TerrainPath)) return false;
        const std::string_view rest = std::string_view(path).substr(TerrainPath.size());
        if (rest.empty()) return response.set_content(Terrain.InfoAsJson(), "application/json"), true;
        if (rest == "/whole_biomes")
            return response.set_content(AsText(Terrain.Biomes), "application/octet-stream"), true;
        const auto chunk = rest.starts_with('/') ? ChunkOf(rest.substr(1)) : std::nullopt;
        if (!chunk || !Terrain.HasChunk(*chunk)) return false;
        std::string body;
        for (const Bytes& part : {Terrain.GetChunkBiomes(*chunk), Terrain.GetChunkOcean(*chunk),
                                  Terrain.GetChunkRiver(*chunk), GetChunkLandmarks(*chunk)})
            body += AsText(part);
        response.set_content(body, "application/octet-stream");
        return true;
    }
};

Gateway::Gateway(JsonValue account, JsonValue web, Offline::TerrainData terrain, Addresses servers, uint16_t port)
    : _state(std::make_unique<State>()) {
    _state->Account = std::move(account);
    _state->Web = std::move(web);
    _state->Terrain = std::move(terrain);
    _state->Servers = servers;
    const httplib::Server::Handler handle = std::bind_front(&State::Handle, _state.get());
    _state->Server.Get(".*", handle)
        .Post(".*", handle)
        .Put(".*", handle)
        .Patch(".*", handle)
        .Delete(".*", handle)
        .set_keep_alive_max_count(1);
    _state->Listener.emplace(_state->Server, port);
}

Gateway::~Gateway() {
    {
        const std::scoped_lock lock(_state->Lock);
        _state->IsStopping = true;
    }
    _state->Stopped.notify_all();
}

void Gateway::TamperWith(Tamper tamper) {
    const std::scoped_lock lock(_state->Lock);
    _state->Tampering = std::move(tamper);
}

std::string Gateway::Locale() const {
    const std::scoped_lock lock(_state->Lock);
    return _state->SessionLocale;
}

void Gateway::SetWeb(const std::string& path, JsonValue answer) {
    const std::scoped_lock lock(_state->Lock);
    _state->Changed[path] = std::move(answer);
}

std::string Gateway::Url() const {
    return Concat("http://127.0.0.1:", _state->Listener->Port());
}

std::vector<std::string> Gateway::TakeErrors() {
    const std::scoped_lock lock(_state->Lock);
    return std::exchange(_state->Errors, {});
}

void Gateway::SetGranted(const std::vector<std::string>& requests) {
    const std::scoped_lock lock(_state->Lock);
    if (_state->Granted.size() != requests.size()) _state->Granted = requests;
}

std::vector<std::string> Gateway::TakeRefused() {
    const std::scoped_lock lock(_state->Lock);
    return std::exchange(_state->Refused, {});
}

namespace {

/// "GET /events" for a request to that gateway's path, "" for one elsewhere.
std::string LineOf(const std::string& gateway, const std::string& method, const std::string& url) {
    if (!url.starts_with(gateway) || url.size() <= gateway.size() || url[gateway.size()] != '/') return {};
    const std::string_view address = std::string_view(url).substr(gateway.size());
    return Concat(method, " ", address.substr(0, address.find_first_of("?#")));
}

} // namespace

void Gateway::GaveUp(const std::string& method, const std::string& url) {
    const std::string line = LineOf(Url(), method, url);
    if (line.empty()) return;
    const std::scoped_lock lock(_state->Lock);
    if (std::ranges::find(_state->LeftOnPurpose, line) != _state->LeftOnPurpose.end()) return;
    _state->Errors.push_back(Concat("The client gave up waiting for the gateway to answer ", line,
                                    ", which its fixture took without answering"));
}

void Gateway::CouldNotRead(const std::string& method, const std::string& url) {
    const std::string line = LineOf(Url(), method, url);
    if (line.empty()) return;
    const std::scoped_lock lock(_state->Lock);
    _state->Unread.push_back(line);
    if (std::ranges::find(_state->LeftOnPurpose, line) != _state->LeftOnPurpose.end()) return;
    _state->Errors.push_back(
        Concat("The client could not read the gateway's answer to ", line, ", which its fixture gave"));
}

std::vector<std::string> Gateway::Heard() const {
    const std::scoped_lock lock(_state->Lock);
    return _state->Heard;
}

std::vector<std::string> Gateway::Unread() const {
    const std::scoped_lock lock(_state->Lock);
    return _state->Unread;
}

} // namespace Tarvish::Testing::Online
