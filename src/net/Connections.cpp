#include "net/Connections.h"

namespace Tarvish::Connections {
namespace {

struct Held {
    std::shared_ptr<Network::Connection> Frontend;
    std::shared_ptr<Network::Connection> Zevorazoro;
};

Held current;
// Reset is reached from a connection's own events and handlers, so the old pair outlives the call that dropped it.
Held retired;

} // namespace

Network::Connection& Frontend() {
    if (!current.Frontend) current.Frontend = std::make_shared<Network::Connection>(true);
    return *current.Frontend;
}

Network::Connection& Zevorazoro() {
    if (!current.Zevorazoro) current.Zevorazoro = std::make_shared<Network::Connection>(false);
    return *current.Zevorazoro;
}

void Reset() {
    if (current.Frontend || current.Zevorazoro) retired = std::exchange(current, {});
}

} // namespace Tarvish::Connections
