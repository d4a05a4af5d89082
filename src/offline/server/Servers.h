// Lists the servers that run inside the client.
#pragma once

#include "offline/server/Server.h"

namespace Tarvish::Offline::Servers {

/// One for each known cluster that has saved worlds on this device, then the creative island.
std::vector<std::shared_ptr<Server>> GetServers(const Logic::Clusters::ClusterMap& clusters);

} // namespace Tarvish::Offline::Servers
