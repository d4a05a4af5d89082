/*
 * Builds networks out of Linux network namespaces by running ip and nsenter in a shell, where any
 * failing command throws. The cable is a veth pair with one end in each namespace.
 */
#include "support/client/journey/LocalNetwork.h"

#include "engine/base/Strings.h"

#include <cstdlib>
#include <sched.h>

namespace Tarvish::Testing::LocalNetwork {
namespace {

constexpr const char* VisitorAddress = "10.77.0.2";

void Run(const std::string& command) {
    if (std::system(Concat("PATH=$PATH:/usr/sbin; ", command).c_str()) != 0)
        throw std::runtime_error("This failed: " + command);
}

} // namespace

void Isolate() {
    if (unshare(CLONE_NEWNET) != 0)
        throw std::system_error(errno, std::generic_category(), "Play this journey under tools/isolated");
    // A new namespace starts with its loopback down, so even local connections would fail without
    // this.
    Run("ip link set lo up");
}

void JoinAsVisitor(pid_t host) {
    Isolate();
    Run(Concat("ip link add name cable type veth peer name socket netns ", host));
    const std::string onHost = Concat("nsenter --net --target ", host, " ");
    Run(Concat(onHost, "ip address add ", HostAddress, "/24 dev socket"));
    Run(onHost + "ip link set socket up");
    Run(Concat("ip address add ", VisitorAddress, "/24 dev cable"));
    SetPlugged(true);
}

// Plugging in twice in a row throws, because the default route is already there.
void SetPlugged(bool isPlugged) {
    // A broadcast leaves by the default route, which goes when the link does.
    Run(isPlugged ? "ip link set cable up && ip route add default dev cable" : "ip link set cable down");
}

} // namespace Tarvish::Testing::LocalNetwork
