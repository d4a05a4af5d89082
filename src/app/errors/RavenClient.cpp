/*
 * Builds a report packet, writes it as JSON, compresses it and posts it to the store address
 * derived from one configured DSN string. ConfiguredService parses that string anew for
 * IsConfigured and for CaptureOmrekLog, so neither depends on the other having been called. A DSN
 * that does not parse counts as no service, and the report is then dropped without an error.
 */
#include "app/errors/RavenClient.h"

#include "app/platform/CurrentBundleVersion.h"
#include "core/json/Json.h"
#include "core/text/Base64.h"
#include "core/web/OutsideAddresses.h"
#include "engine/io/HttpClient.h"

#include <re2/re2.h>
#define ZLIB_CONST
#include <zlib.h>

namespace Tarvish::RavenClient {
namespace {

struct Service {
    std::string StoreUri;
    std::string ProjectId;
    /// "PUBLIC_KEY:SECRET_KEY".
    std::string Keys;
};

// Level and Logger keep their defaults in every report; the entry's own kind travels in LogType,
// so an exception still goes out with the level "error".
struct Packet {
    std::string Project;
    std::string Level = "error";
    std::string Logger = "root";
    std::string Message;
    std::string StackTrace;
    std::string LogType;
    // The type is qualified because the member has the same name.
    RavenClient::Tags Tags;
    std::string Extra;
    SNAKE_FIELDS(Project, Level, Logger, Message, StackTrace, LogType, Tags, Extra)
};

// The whole DSN must match: scheme, key pair, host with an optional port, numeric project. Project
// 7 gives the path "/api/7/store/"; a trailing slash or a lone key gives none. Plain http needs
// the loopback address followed by a colon, so loopback without a port is refused.
std::optional<Service> ConfiguredService() {
    static const RE2 Dsn(R"((https?)://(\w+:\w+)@([\w.:-]+)/(\d+))");
    Service service;
    std::string scheme;
    std::string host;
    if (!RE2::FullMatch(OutsideAddresses::Current().CrashReportDsn, Dsn, &scheme, &service.Keys, &host,
                        &service.ProjectId)) {
        return std::nullopt;
    }
    // The keys may travel in the clear only within this machine.
    if (scheme != "https" && !host.starts_with("127.0.0.1:")) return std::nullopt;
    service.StoreUri = scheme + "://" + host + "/api/" + service.ProjectId + "/store/";
    return service;
}

} // namespace

bool IsConfigured() {
    return ConfiguredService().has_value();
}

void CaptureOmrekLog(const std::string& text, const std::string& stackTrace, std::string_view kind, const Tags& tags,
                     const std::string& extra) {
    const auto service = ConfiguredService();
    if (!service) return;
    const Packet packet{.Project = service->ProjectId,
                        .Message = text,
                        .StackTrace = stackTrace,
                        .LogType = std::string(kind),
                        .Tags = tags,
                        .Extra = extra};
    // The pair already has the "user:password" shape of HTTP Basic authentication, so it is
    // encoded whole.
    const std::vector<std::uint8_t> keys(service->Keys.begin(), service->Keys.end());
    HttpClient::Send({.Url = service->StoreUri,
                      .Method = "POST",
                      .Headers = {{"Accept", "application/json"},
                                  {"Content-Type", "application/octet-stream"},
                                  {"Content-Encoding", "gzip"},
                                  {"Authorization", "Basic " + Base64::Encode(keys)},
                                  {"UserAgent", "Tarvish/" + CurrentBundleVersion::GetClientVersion()}},
                      .Body = GZipCompress(Json::Write(packet))});
}

std::string GZipCompress(std::string_view text) {
    // zlib takes 16 added to the window bits as a request for the gzip wrapper, which the
    // Content-Encoding header promises; 15 alone would give a zlib stream.
    constexpr int GzipWindowBits = 15 + 16;
    constexpr int MemoryLevel = 8;
    // The zeroed members make zlib use its own allocator.
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    // The bound covers the worst case, so a single deflate call with Z_FINISH completes the stream
    // and no output loop is needed.
    std::string compressed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(text.data());
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_out = static_cast<uInt>(compressed.size());
    deflate(&stream, Z_FINISH);
    // Cuts off the unused rest of the bound, whose zero bytes would otherwise be sent after the
    // gzip data.
    compressed.resize(stream.total_out);
    deflateEnd(&stream);
    return compressed;
}

} // namespace Tarvish::RavenClient
