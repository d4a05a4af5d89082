// Counts how the client is used, when an analytics service is configured (see `OutsideAddresses`).
#pragma once

#include <string_view>

namespace Tarvish::Analytics {

/// Posts one event by name and does not wait for the answer; one that is lost stays lost.
void CustomEvent(std::string_view name);

} // namespace Tarvish::Analytics
