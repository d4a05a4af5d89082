// The gateway's parser and routes. The input is an HTTP request; it comes once from another device and once from the
// host's own, to a slot whose character is not made yet.
#include "engine/io/Files.h"
#include "fuzz/Fuzzer.h"
#include "offline/saves/PlayerContext.h"
#include "support/offline/LocalIsland.h"

namespace Tarvish::Testing {
namespace {

using namespace Offline;

std::optional<HttpRequest> Parse(std::string_view text) try {
    HttpRequestParser parser;
    auto request = parser.Append(text.substr(0, text.size() / 2));
    if (!request) request = parser.Append(text.substr(text.size() / 2));
    // A mutation seldom keeps the announced length right, so without one the body is all that follows the head.
    if (request && request->Body.empty()) request->Body = text.substr(text.find("\r\n\r\n") + 4);
    return request;
} catch (const HttpRequestParser::Refusal&) {
    return std::nullopt;
}

} // namespace

const std::string_view FuzzerName = "gateway";

void Fuzz(std::span<const uint8_t> input) {
    auto request = Parse(AsText(input));
    if (!request) return;
    std::filesystem::remove_all(Files::DataFolder() / "offline");
    LocalIsland island;

    request->Peer.Address = "192.168.0.7";
    const auto response = island.Web.Route(*request);
    if (response.Serialize().find(island.OpenSession().Token) != std::string::npos)
        throw std::logic_error("Another device got the host's token");
    if (std::filesystem::exists(island.Host().Path)) throw std::logic_error("Another device made the host's character");

    request->Peer.Address = "127.0.0.1";
    if (island.Web.Route(*request).StatusCode == 500) throw std::logic_error("A route failed");
    if (std::filesystem::exists(island.Host().Path) && !PlayerContext::Load(island.Host().Path))
        throw std::logic_error("The new character cannot be read");
}

} // namespace Tarvish::Testing
