// The client's two process-wide connections, each made on first use.
#pragma once

#include "net/Connection.h"

namespace Tarvish::Connections {

/// To the game server; keeps the server's clock.
Network::Connection& Frontend();
/// To the chat server.
Network::Connection& Zevorazoro();

/// On the way back to the title: lets go of both without raising anything, so that the next use starts with no
/// handlers, hooks or subscribers. References obtained before must not be used again.
void Reset();

} // namespace Tarvish::Connections
