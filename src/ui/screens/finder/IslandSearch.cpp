#include "ui/screens/finder/IslandSearch.h"

#include "core/text/Utf8.h"
#include "offline/server/Gateway.h"

#include <algorithm>

namespace Tarvish {
namespace {

/// So that a flood of datagrams cannot hold the frame up.
constexpr int MaxAnswersPerPoll = 64;
/// More than a list can show; anyone on the network may answer, from as many addresses as it likes.
constexpr std::size_t MaxHosts = 32;
/// Longer than any character's name.
constexpr std::size_t MaxNameLength = 24;

} // namespace

Endpoint IslandSearch::Everyone() {
    return {"255.255.255.255", Offline::Gateway::DefaultPort + 1};
}

IslandSearch::IslandSearch(const std::string& playerId, const Endpoint& target) {
    _udp.AllowBroadcast();
    _udp.SendTo(target, "Knock:" + playerId);
}

std::vector<IslandSearch::Host> IslandSearch::Poll() {
    const auto known = std::ssize(_hosts);
    for (int count = 0; count < MaxAnswersPerPoll; ++count) {
        const auto answer = _udp.Receive();
        if (!answer) break;
        if (_hosts.size() < MaxHosts && std::ranges::count(_hosts, answer->Sender.Address, &Host::Address) == 0)
            _hosts.push_back(
                {answer->Sender.Address, Utf8::Substring(Utf8::Encode(Utf8::Decode(answer->Data)), 0, MaxNameLength)});
    }
    return {_hosts.begin() + known, _hosts.end()};
}

} // namespace Tarvish
