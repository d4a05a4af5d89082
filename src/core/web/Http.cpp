#include "core/web/Http.h"

#include "core/session/Host.h"
#include "core/text/LocalizeSystem.h"

namespace Tarvish::Http {
namespace {

std::vector<std::weak_ptr<HttpClient::Transfer>> underWay;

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
    const auto complete = [callback](const HttpClient::Transfer& ended) {
        callback(ProcessResult(ended), ended.Response);
    };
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
    std::erase_if(underWay, [](const auto& transfer) { return transfer.expired(); });
    underWay.push_back(request);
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

void Shutdown() {
    for (const auto& transfer : std::exchange(underWay, {})) {
        if (const Handle request = transfer.lock()) request->Abort();
    }
}

} // namespace Tarvish::Http
