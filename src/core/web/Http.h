// Every web request of the game, with the headers that all of them carry. There are no retries: callers make their own.
#pragma once

#include "core/json/Json.h"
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
};

/// Null while the scene closes: nothing is sent and the callback never runs. Throws `std::invalid_argument` for an
/// address that is not an absolute web address.
Handle Request(std::string url, Completion callback = {}, Options options = {});

/// The body of a request that has succeeded, else null.
const std::string* ProcessResult(const HttpClient::Transfer& request, bool* isCached = nullptr);

/// Gets a JSON document. The callback receives none when the request fails or the body does not read as `T`.
template <class T>
Handle RequestYml(std::string url, Callback<void(std::optional<T>)> callback, bool disableCache = false) {
    const auto read = [callback](const std::string* body, const HttpClient::Response&) {
        if (callback) callback(body ? Json::Read<T>(*body) : std::nullopt);
    };
    return Request(std::move(url), {Forever(), read}, {.DisableCache = disableCache});
}

/// Aborts every request under way; their callbacks never run.
void Shutdown();

} // namespace Tarvish::Http
