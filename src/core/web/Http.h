// Every web request of the game, with the headers that all of them carry. There are no retries: callers make their own.
#pragma once

#include "core/json/Json.h"
#include "engine/base/Event.h"
#include "engine/io/HttpClient.h"

#include <memory>
#include <optional>
#include <string>

namespace Tarvish::Http {

/// A routine can wait until it `IsDone`, then ask `ProcessResult`.
using Handle = std::shared_ptr<HttpClient::Transfer>;

/// The body is null unless the request succeeded; the response's status is 0 when no answer came.
using Completion = Callback<void(const std::string* body, const HttpClient::Response& response)>;

struct Options {
    bool DisableCache = false;
    /// Sends the session token.
    bool AddSession = false;
    /// The form, sent URL-encoded.
    HttpClient::Fields Fields;
    std::string Method = "GET";
    /// The bounds of the answer; a server's own small answers keep to those of `Answers`.
    double ConnectSeconds = 20;
    /// 0 lets a long download take as long as it keeps moving.
    double TotalSeconds = 0;
    std::size_t MaxBytes = 256 << 20;
    bool FollowRedirects = true;
};

/// A server's replies that are small documents, such as a gateway's or a terrain's: a host that stalls or trickles
/// must not keep the player waiting beyond what a person puts up with, nor fill the memory.
struct Answers {
    static constexpr double ConnectSeconds = 8;
    static constexpr double TotalSeconds = 14;
    static constexpr std::size_t MaxBytes = 1 << 20;
};

/// Options for such a reply. Redirects are followed only when `mayRedirect`: a host is asked at its own address.
Options SmallAnswer(Options options, bool mayRedirect, std::size_t maxBytes = Answers::MaxBytes);

/// Raised with a request's method and address when it is given up because its whole answer did not come in time.
inline Event<const std::string&, const std::string&> GaveUpWaiting;
/// Raised with a request's method and address when its answer came but its caller could not read it.
inline Event<const std::string&, const std::string&> CouldNotReadAnswer;

/// Null while the scene closes: nothing is sent and the callback never runs. Throws `std::invalid_argument` for an
/// address that is not an absolute web address.
Handle Request(std::string url, Completion callback = {}, Options options = {});

/// The body of a request that has succeeded, else null.
const std::string* ProcessResult(const HttpClient::Transfer& request, bool* isCached = nullptr);

/// Logs that the answer to that request, still under way or just ended, could not be read, and raises
/// `CouldNotReadAnswer`.
void CouldNotRead(const std::string& method, const std::string& url);
void CouldNotRead(const HttpClient::Transfer& request);

/// Gets a JSON document. The callback receives none when the request fails or the body does not read as `T`.
template <class T>
Handle RequestYml(std::string url, Callback<void(std::optional<T>)> callback, Options options) {
    const auto read = [callback, method = options.Method, url](const std::string* body, const HttpClient::Response&) {
        std::optional<T> answer = body ? Json::Read<T>(*body) : std::nullopt;
        if (body && !answer) CouldNotRead(method, url);
        if (callback) callback(std::move(answer));
    };
    return Request(std::move(url), {Forever(), read}, std::move(options));
}

template <class T>
Handle RequestYml(std::string url, Callback<void(std::optional<T>)> callback, bool disableCache = false) {
    return RequestYml<T>(std::move(url), std::move(callback), Options{.DisableCache = disableCache});
}

/// Aborts every request under way; their callbacks never run.
void Shutdown();

} // namespace Tarvish::Http
