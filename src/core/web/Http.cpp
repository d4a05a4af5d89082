#include "core/web/Http.h"

#include "core/session/Host.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>

namespace Tarvish::Http {
namespace {

/// A request under way, with what it asked, so that what its caller makes of the answer can name it.
struct UnderWay {
    std::weak_ptr<HttpClient::Transfer> Transfer;
    std::string Method;
    std::string Url;
};

std::vector<UnderWay> underWay;

HttpClient::Fields Headers(bool addSession) {
    HttpClient::Fields headers{{"Accept-Encoding", "gzip"},
                               {"Accept", "application/json"},
                               {"Accept-Language", LocalizeSystem::Locale()},
                               {"X-Q4-System-Language", LocalizeSystem::SystemLanguage()},
                               {"cache-control", "max-age=0"}};
    if (addSession) headers.emplace_back("Authorization", Host::Current().SessionToken());
    return headers;
}

} // namespace

Handle Request(std::string url, Completion callback, Options options) {
    if (Host::Current().IsSceneClosing()) return nullptr;
    const auto complete = [callback, method = options.Method, url](const HttpClient::Transfer& ended) {
        if (ended.State == HttpClient::State::TimedOut) {
            Log::Warning(Concat("No answer came in time to ", method, " ", url));
            GaveUpWaiting.Raise(method, url);
        }
        callback(ProcessResult(ended), ended.Response);
    };
    std::string method = options.Method;
    std::string address = url;
    const Handle request = HttpClient::Send({.Url = std::move(url),
                                             .Method = std::move(options.Method),
                                             .Headers = Headers(options.AddSession),
                                             .Form = std::move(options.Fields),
                                             .UseCache = !options.DisableCache,
                                             .ConnectSeconds = options.ConnectSeconds,
                                             .TotalSeconds = options.TotalSeconds,
                                             .MaxResponseBytes = options.MaxBytes,
                                             .FollowRedirects = options.FollowRedirects},
                                            {Forever(), complete});
    std::erase_if(underWay, [](const UnderWay& transfer) { return transfer.Transfer.expired(); });
    underWay.push_back({request, std::move(method), std::move(address)});
    return request;
}

Options SmallAnswer(Options options, bool mayRedirect, std::size_t maxBytes) {
    options.ConnectSeconds = Answers::ConnectSeconds;
    options.TotalSeconds = Answers::TotalSeconds;
    options.MaxBytes = maxBytes;
    options.FollowRedirects = mayRedirect;
    return options;
}

const std::string* ProcessResult(const HttpClient::Transfer& request, bool* isCached) {
    const bool succeeded = request.State == HttpClient::State::Finished && request.Response.IsSuccess();
    if (isCached) *isCached = succeeded && request.Response.IsFromCache;
    return succeeded ? &request.Response.Body : nullptr;
}

void CouldNotRead(const std::string& method, const std::string& url) {
    Log::Warning(Concat("The answer to ", method, " ", url, " could not be read"));
    CouldNotReadAnswer.Raise(method, url);
}

void CouldNotRead(const HttpClient::Transfer& request) {
    const auto asked = std::ranges::find_if(
        underWay, [&](const UnderWay& transfer) { return transfer.Transfer.lock().get() == &request; });
    if (asked != underWay.end()) CouldNotRead(asked->Method, asked->Url);
}

void Shutdown() {
    for (const auto& transfer : std::exchange(underWay, {})) {
        if (const Handle request = transfer.Transfer.lock()) request->Abort();
    }
}

} // namespace Tarvish::Http
