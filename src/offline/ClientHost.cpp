/*
 * Keeps a borrowed pointer to the installed host and falls back to one shared default while it is
 * null.
 */
#include "offline/ClientHost.h"

namespace Tarvish::Offline {
namespace {

ClientHost* installed = nullptr;

} // namespace

ClientHost& ClientHost::Current() {
    static ClientHost defaults;
    return installed ? *installed : defaults;
}

void ClientHost::Install(ClientHost* host) {
    installed = host;
}

} // namespace Tarvish::Offline
