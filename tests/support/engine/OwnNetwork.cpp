#include "support/engine/OwnNetwork.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <string>

namespace Tarvish::Testing {
namespace {

/// The loopback's own table is looked up after the rule that refuses it, which its place at the top would overrule.
constexpr const char* Refusing = "ip rule add pref 1 lookup local && ip rule del pref 0 && "
                                 "ip rule add pref 0 unreachable to 127.0.0.1";
constexpr const char* Admitting = "ip rule del pref 0 && ip rule add pref 0 lookup local && ip rule del pref 1";

bool Run(const std::string& command) {
    return std::system(("PATH=$PATH:/usr/sbin; " + command).c_str()) == 0;
}

} // namespace

bool HasOwnNetwork() {
    std::ifstream devices("/proc/self/net/dev"), users("/proc/self/uid_map");
    const auto headingsAndDevices = std::count(std::istreambuf_iterator(devices), {}, '\n');
    uint64_t inside = 0, outside = 0, mappedUsers = 0;
    users >> inside >> outside >> mappedUsers;
    return headingsAndDevices == 3 && mappedUsers == 1;
}

PulledCable::PulledCable() {
    if (!Run(Refusing)) throw std::runtime_error(std::string("This failed: ") + Refusing);
}

PulledCable::~PulledCable() {
    // The tests after this one in the program would find no network.
    if (!Run(Admitting)) ADD_FAILURE() << "This failed: " << Admitting;
}

} // namespace Tarvish::Testing
