// The log stream: lines go to standard error and to whoever listens. Any thread may log.
#pragma once

#include "engine/base/Event.h"

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

namespace Tarvish::Log {

enum class Level { Info, Warning, Error, Exception };

struct Entry {
    Level Severity;
    std::string Text;
    /// The file and line that logged it.
    std::string Origin;
};

void Info(std::string_view text, std::source_location where = std::source_location::current());
void Warning(std::string_view text, std::source_location where = std::source_location::current());
void Error(std::string_view text, std::source_location where = std::source_location::current());
void Exception(const std::exception& exception, std::source_location where = std::source_location::current());

/// Raised on the main thread; for a line of another thread, at the start of the next frame.
Event<const Entry&>& Received();

/// Whether lines are also written to standard error.
void SetEcho(bool echo);

} // namespace Tarvish::Log
