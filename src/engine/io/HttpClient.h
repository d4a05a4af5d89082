// HTTP requests that never block: they are driven, and complete, at the start of each frame.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish::HttpClient {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Request {
    /// Only http and https are spoken.
    std::string Url;
    std::string Method = "GET";
    Fields Headers;
    /// Sent URL-encoded, in place of the body.
    Fields Form;
    std::string Body;
    /// An earlier answer is used only after the server has confirmed it by its ETag, so it is never stale.
    bool UseCache = false;
    double ConnectSeconds = 20;
    /// How long the server may stay silent.
    double StallSeconds = 60;
    /// How long the whole answer may take, so that a trickle cannot hold it open; 0 for no limit.
    double TotalSeconds = 0;
    /// Counted as the body unpacks, so that a small compressed answer cannot grow beyond it.
    std::size_t MaxResponseBytes = 256 << 20;
    std::size_t MaxHeaderBytes = 64 << 10;
    /// Off, the answer of a redirect is the response, and no other address is asked.
    bool FollowRedirects = true;
};

struct Response {
    /// 0 when no answer came.
    int Status = 0;
    /// The words after the status code, if the server sent any.
    std::string Reason;
    /// Names are in lower case.
    OrderedMap<std::string, std::string> Headers;
    /// Already decompressed.
    std::string Body;
    bool IsFromCache = false;

    bool IsSuccess() const { return (Status >= 200 && Status < 300) || Status == 304; }
};

/// TooLarge: the body or the headers went beyond the request's limits, and the transfer was cut short.
enum class State { Running, Finished, Failed, TimedOut, TooLarge, Aborted };

/// A request under way. It runs on when the handle is dropped.
struct Transfer {
    HttpClient::State State = State::Running;
    HttpClient::Response Response;
    /// Why it failed.
    std::string Error;
    /// From 0 to 1; stays 0 while the size is unknown.
    float Progress = 0;

    bool IsDone() const { return State != State::Running; }
    /// Ends it without calling its callback.
    void Abort() {
        if (!IsDone()) State = State::Aborted;
    }
};

/// Throws std::invalid_argument if the address is not an absolute http or https one, or a header holds a line break.
std::shared_ptr<Transfer> Send(Request request, Callback<void(const Transfer&)> done = {});

bool IsWebAddress(const std::string& url);
/// Percent-encodes all but the unreserved characters.
std::string Escape(std::string_view text);

} // namespace Tarvish::HttpClient
