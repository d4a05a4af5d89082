/*
 * Forwards errors and exceptions to `Log` with the caller's source location, and keeps one
 * process-wide debug flag that starts from `NDEBUG` and can be switched at run time.
 */
#include "core/logging/Debug.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"

namespace Tarvish::Debug {
namespace {

#ifdef NDEBUG
bool debugBuild = false;
#else
bool debugBuild = true;
#endif

} // namespace

bool IsDebugBuild() {
    return debugBuild;
}

void SetDebugBuild(bool isDebugBuild) {
    debugBuild = isDebugBuild;
}

void LogError(std::string_view message, std::source_location where) {
    Log::Error(message, where);
}

void LogError(std::string_view message, const Node* context, std::source_location where) {
    // With a node, its path follows the message in brackets; a null `context` leaves the message
    // unchanged.
    Log::Error(context ? Concat(message, " (", context->Path(), ")") : message, where);
}

void LogException(const std::exception& exception, std::source_location where) {
    Log::Exception(exception, where);
}

} // namespace Tarvish::Debug
