// Lists the servers that run inside the client.
#pragma once

#include "offline/server/Server.h"

namespace Tarvish::Offline::Servers {

/// One for each known cluster that has saved worlds on this device, then the creative island.
std::vector<std::shared_ptr<Server>> GetServers(const Logic::Clusters::ClusterMap& clusters);
/// Starts reading every saved island on the worker pool, for the title's list of them.
void ReadAhead();

} // namespace Tarvish::Offline::Servers
