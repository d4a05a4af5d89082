// The answer of a route of the local web server.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Tarvish::Offline {

struct HttpResponse {
    int StatusCode = 200;
    std::string Reason = "OK";
    std::string ContentType; // empty for none
    std::string Body;

    static HttpResponse Json(std::string text);
    static HttpResponse Binary(std::span<const uint8_t> bytes);
    /// The body repeats the status, as in "404 Not Found".
    static HttpResponse Failure(int statusCode, std::string reason);
    static HttpResponse BadRequest() { return Failure(400, "Bad Request"); }
    static HttpResponse Forbidden() { return Failure(403, "Forbidden"); }
    static HttpResponse NotFound() { return Failure(404, "Not Found"); }
    static HttpResponse ServerError() { return Failure(500, "Internal Server Error"); }

    /// The status line, the headers and the body. Nothing may be cached, and the connection ends with the answer.
    std::string Serialize() const;
};

} // namespace Tarvish::Offline
