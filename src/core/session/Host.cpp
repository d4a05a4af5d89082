/*
 * Hands out the installed host, or a default one built on first use; installing stores the pointer
 * without owning it.
 */
#include "core/session/Host.h"

#include "core/time/Times.h"

namespace Tarvish {

namespace {

Host* installed = nullptr;

} // namespace

Host& Host::Current() {
    static Host defaults;
    return installed ? *installed : defaults;
}

void Host::Install(Host* host) {
    installed = host;
}

double Host::ServerTime() const {
    return Times::UnixTimeNow();
}

} // namespace Tarvish
