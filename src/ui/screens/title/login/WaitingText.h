// What the title says to a player in one of the login's queues.
#pragma once

#include <optional>
#include <string>

namespace Tarvish {

/// A wait of more than an hour is given as "over an hour".
std::string MakeWaitingText(int position, std::optional<double> waitSeconds);

} // namespace Tarvish
