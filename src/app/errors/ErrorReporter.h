// Follows the log: echoes it to the developer console, and reports each distinct error once to the crash service.
#pragma once

#include "engine/base/Log.h"

#include <string>

namespace Tarvish::ErrorReporter {

/// In debug builds, raised with each line for the developer console: the entry's kind, coloured as
/// "<color=yellow>Warning</color> : text" for warnings, errors and exceptions, then the place that logged it. The texts
/// in it are escaped, so that only the colour reads as markup.
inline Event<const std::string&> ConsoleLine;

/// The game manager hands every entry of the log to this.
void OnLogEntry(const Log::Entry& entry);

} // namespace Tarvish::ErrorReporter
