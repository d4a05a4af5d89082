// One HTTP request from the local network, and the parser that builds it within fixed limits.
#pragma once

#include "engine/io/sockets/Endpoint.h"
#include "offline/Limits.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Tarvish::Offline {

using FormFields = std::map<std::string, std::string, std::less<>>;

/// Reads "a=1&b=2+3". A piece without exactly one name and one value is passed over; the last of equal names wins.
FormFields ParseForm(std::string_view text);

/// Empty when the form has no such field.
std::string_view FieldOf(const FormFields& form, std::string_view name);

struct HttpRequest {
    Endpoint Peer;
    std::string Method;
    std::string Path;
    std::string Query;
    std::optional<std::string> ContentType;
    std::string Body;
};

class HttpRequestParser {
public:
    /// Says with which status the request must be refused.
    struct Refusal : std::runtime_error {
        Refusal(int status, const char* reason) : runtime_error(reason), Status(status) {}
        int Status;
    };

    static constexpr size_t MaxHeadSize = Limits::WebHead;
    /// A joining device posts its whole character, percent-encoded.
    static constexpr size_t MaxBodySize = Limits::WebBody;

    /// Gives the request once its last byte has come. Throws Refusal.
    std::optional<HttpRequest> Append(std::string_view bytes);

    /// True once, when the peer holds its body back until it is told to go on.
    bool TakeExpectation() { return std::exchange(_expectsContinue, false); }

private:
    void ParseHead(std::string_view head);
    void ParseRequestLine(std::string_view line);
    void ParseHeader(std::string_view name, std::string_view value);

    std::string _received;
    std::optional<HttpRequest> _request; // present once the head is read
    size_t _bodySize = 0;
    bool _expectsContinue = false;
};

} // namespace Tarvish::Offline
