/*
 * Answers greetings from the local network with the host's name, reading at most eight datagrams a
 * call so that a flood cannot hold up the frame.
 */
#include "offline/server/DiscoveryResponder.h"

#include "offline/saves/PlayerContext.h"

namespace Tarvish::Offline {
namespace {

constexpr std::string_view Greeting = "Knock";
constexpr int DatagramsPerFrame = 8;

} // namespace

void DiscoveryResponder::Process(const PlayerContext* host) {
    for (int i = 0; i < DatagramsPerFrame; ++i) {
        const auto datagram = _socket.Receive();
        if (!datagram) return;

        const std::string_view text = datagram->Data;
        if (!host || !text.starts_with(Greeting)) continue;
        // Skips one separator: "Knock:42" gives "42". The min keeps substr from throwing on a bare
        // "Knock".
        const auto askerId = text.substr(std::min(text.size(), Greeting.size() + 1));
        if (askerId != host->EntityId()) _socket.SendTo(datagram->Sender, host->AppearPlayer.Name);
    }
}

} // namespace Tarvish::Offline
