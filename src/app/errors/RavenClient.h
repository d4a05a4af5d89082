// Sends error reports to the crash-report service, when one is configured (see `OutsideAddresses`).
#pragma once

#include "engine/base/OrderedMap.h"

#include <string>
#include <string_view>

namespace Tarvish::RavenClient {

using Tags = OrderedMap<std::string, std::string>;

bool IsConfigured();

/// Posts one report as compressed JSON and does not wait for the answer; one that is lost stays lost. `kind` names the
/// log's level ("Error", "Exception"); `extra` is sent beside the report.
void CaptureOmrekLog(const std::string& text, const std::string& stackTrace, std::string_view kind, const Tags& tags,
                     const std::string& extra);

std::string GZipCompress(std::string_view text);

} // namespace Tarvish::RavenClient
