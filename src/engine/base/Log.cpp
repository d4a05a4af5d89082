/*
 * Turns each log call into an entry, echoes it to standard error on the calling thread, and raises
 * it to listeners on the main thread, posting it there if need be. Since listeners run only there,
 * the announcing flag needs no lock.
 */
#include "engine/base/Log.h"

#include "engine/base/Guarded.h"
#include "engine/base/MainThread.h"
#include "engine/base/Strings.h"

#include <atomic>
#include <cstdio>

namespace Tarvish::Log {
namespace {

std::atomic<bool> echoing = true;

void Announce(const Entry& entry) {
    static bool announcing = false;
    // A line logged by a listener is still echoed, but no listener receives it. Dispatch catches
    // what listeners throw, so the flag is reset afterwards.
    if (std::exchange(announcing, true)) return; // A listener that logs must not feed itself.
    Received().Raise(entry);
    announcing = false;
}

void Write(Level severity, std::string_view text, const std::source_location& where) {
    static constexpr const char* Labels[] = {"info", "warning", "error", "exception"};
    const std::string_view file = where.file_name();
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    const Entry entry{severity, std::string(text), Concat(file.substr(file.rfind('/') + 1), ":", where.line())};
    if (echoing) std::fprintf(stderr, "%s: %s\n", Labels[static_cast<int>(severity)], entry.Text.c_str());
    if (MainThread::IsCurrent())
        Announce(entry);
    else
        MainThread::Post([entry] { Announce(entry); });
}

} // namespace

void Info(std::string_view text, std::source_location where) {
    Write(Level::Info, text, where);
}

void Warning(std::string_view text, std::source_location where) {
    Write(Level::Warning, text, where);
}

void Error(std::string_view text, std::source_location where) {
    Write(Level::Error, text, where);
}

void Exception(const std::exception& exception, std::source_location where) {
    Write(Level::Exception, exception.what(), where);
}

Event<const Entry&>& Received() {
    static auto& received = *new Event<const Entry&>; // Never destroyed: static destructors may still log.
    return received;
}

void SetEcho(bool echo) {
    echoing = echo;
}

} // namespace Tarvish::Log

void Tarvish::LogCurrentException() {
    try {
        throw;
    } catch (const std::exception& exception) {
        // The default location is taken here, so the entry's origin is this line and not the place
        // of the throw.
        Log::Exception(exception);
    } catch (...) {
        Log::Error("An exception of an unknown type was thrown");
    }
}
