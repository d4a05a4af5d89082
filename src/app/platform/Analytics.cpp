/*
 * Wraps an event's name and the client's version in a small JSON body and posts it to the
 * configured analytics address.
 */
#include "app/platform/Analytics.h"

#include "app/platform/CurrentBundleVersion.h"
#include "core/json/Json.h"
#include "core/web/OutsideAddresses.h"
#include "engine/io/HttpClient.h"

namespace Tarvish::Analytics {
namespace {

struct Event {
    std::string Name;
    std::string Version;
    SNAKE_FIELDS(Name, Version)
};

} // namespace

void CustomEvent(std::string_view name) {
    const std::string url = OutsideAddresses::Current().AnalyticsUrl;
    // Without an address the event is dropped here, before the version is read from the content.
    if (url.empty()) return;
    const Event event{.Name = std::string(name), .Version = CurrentBundleVersion::GetClientVersion()};
    HttpClient::Send(
        {.Url = url, .Method = "POST", .Headers = {{"Content-Type", "application/json"}}, .Body = Json::Write(event)});
}

} // namespace Tarvish::Analytics
