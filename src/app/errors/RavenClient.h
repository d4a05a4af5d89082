// Sends error reports to the crash-report service, when one is configured (see `OutsideAddresses`).
#pragma once

#include "engine/base/OrderedMap.h"

#include <string>
#include <string_view>

namespace Tarvish::RavenClient {

using Tags = OrderedMap<std::string, std::string>;

bool IsConfigured();

/// Posts one report as compressed JSON and does not wait for the answer; one that is lost stays lost.
void CaptureOmrekLog(const std::string& text, const std::string& stackTrace, const Tags& tags);

std::string GZipCompress(std::string_view text);

} // namespace Tarvish::RavenClient
