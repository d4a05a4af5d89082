/*
 * Takes log entries down two independent paths: a marked-up echo for the developer console, and a
 * report to the crash service. OnLogEntry picks the paths by build and severity; HandleLog then
 * drops repeats and gathers the device's tags before it hands the entry to RavenClient. The set of
 * places already seen lives as long as the process, so a repeat stays silent for the whole run.
 */
#include "app/errors/ErrorReporter.h"

#include "app/GameManager.h"
#include "app/errors/RavenClient.h"
#include "app/platform/CurrentBundleVersion.h"
#include "core/formatting/Format.h"
#include "core/logging/Debug.h"
#include "core/time/Times.h"
#include "engine/app/SystemInfo.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <set>

namespace Tarvish::ErrorReporter {
namespace {

/// Exceptions whose texts keep changing must not flood the service.
constexpr std::size_t MaxReports = 200;

// Indexes by the numeric value of Log::Level, so the names must keep the order of its members,
// counted from zero.
std::string_view KindName(Log::Level level) {
    constexpr std::string_view Names[] = {"Log", "Warning", "Error", "Exception"};
    return Names[static_cast<int>(level)];
}

void Echo(const Log::Entry& entry) {
    const std::string_view kind = KindName(entry.Severity);
    const char* colour = entry.Severity == Log::Level::Warning ? "yellow" : "red";
    // Servers and other players write some of what is logged: only the colour is markup.
    const std::string text = EscapeMarkup(entry.Text);
    ConsoleLine.Raise(entry.Severity == Log::Level::Info
                          ? Concat(kind, ": ", text)
                          : Strings::Format("<color={0}>{1}</color> : {2}", colour, kind, text));
    ConsoleLine.Raise(EscapeMarkup(entry.Origin));
}

RavenClient::Tags DeviceTags() {
    const SystemInfo::Graphics graphics = SystemInfo::GraphicsDevice();
    return {{"Version", CurrentBundleVersion::GetClientVersion()},
            {"ProcessorType", SystemInfo::ProcessorType()},
            {"ProcessorCount", Concat(SystemInfo::ProcessorCount())},
            {"Device-Uid", SystemInfo::DeviceUniqueIdentifier()},
            {"Device-Model", SystemInfo::DeviceModel()},
            {"Device-Name", SystemInfo::DeviceName()},
            {"OS", SystemInfo::OperatingSystem()},
            {"MemorySize", Concat(SystemInfo::MemoryMegabytes())},
            {"GPU-Memory", Concat(graphics.MemoryMegabytes)},
            {"GPU-Name", graphics.Name},
            {"GPU-Vendor", graphics.Vendor},
            {"GPU-VendorID", Concat(graphics.VendorId)},
            {"GPU-id", Concat(graphics.DeviceId)},
            {"GPU-Version", graphics.Version},
            {"GPU-ShaderLevel", graphics.ShaderLevel},
            {"GPU-MaxTextureSize", Concat(graphics.MaxTextureSize)},
            {"GPU-2DArrayTextures", graphics.SupportsArrayTextures ? "True" : "False"}};
}

void HandleLog(const Log::Entry& entry) {
    // Most exceptions are logged by the same few guards, so there the text tells one place from another.
    const std::string place = entry.Severity == Log::Level::Exception ? entry.Origin + " " + entry.Text : entry.Origin;
    static std::set<std::string> reported;
    // The order of the tests matters. At 200 places nothing more is inserted, so the set stops
    // growing, and a place is recorded even while no service is configured. Two errors from one
    // origin with different texts send only the first text; two such exceptions send both.
    if (reported.size() >= MaxReports || !reported.insert(place).second || !RavenClient::IsConfigured()) return;

    RavenClient::Tags tags = DeviceTags();
    tags["type"] = KindName(entry.Severity);
    tags["playTime"] = Strings::Format("{0:0.###}", Time::Real());
    tags["time"] = Strings::Format("{0:yyyy-MM-dd HH:mm:ss:fff}", Times::UnixTimeToDateTimeLocal(Times::UnixTimeNow()));
    tags["PlayerId"] = GameManager::PlayerId;
    RavenClient::CaptureOmrekLog(entry.Text, entry.Origin, KindName(entry.Severity), tags, entry.Origin);
}

} // namespace

void OnLogEntry(const Log::Entry& entry) {
    // The test for subscribers spares the escaping and formatting when no console listens.
    if (Debug::IsDebugBuild() && ConsoleLine.HasSubscribers()) Echo(entry);
    // Compares by rank, so Log::Level must keep Error and Exception above Info and Warning.
    if (entry.Severity >= Log::Level::Error) HandleLog(entry);
}

} // namespace Tarvish::ErrorReporter
