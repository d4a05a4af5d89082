/*
 * Builds the answers of the routes and writes each out as one complete HTTP/1.1 message, headers
 * first.
 */
#include "offline/server/HttpResponse.h"

#include "engine/base/Strings.h"

namespace Tarvish::Offline {

HttpResponse HttpResponse::Json(std::string text) {
    return {.ContentType = "json; charset=utf-8", .Body = std::move(text)};
}

HttpResponse HttpResponse::Binary(std::span<const uint8_t> bytes) {
    return {.Body = std::string(bytes.begin(), bytes.end())};
}

HttpResponse HttpResponse::Failure(int statusCode, std::string reason) {
    // Made before the return, which moves the reason away.
    auto body = Concat(statusCode, " ", reason);
    return {statusCode, std::move(reason), "text/html; charset=utf-8", std::move(body)};
}

std::string HttpResponse::Serialize() const {
    constexpr std::string_view FixedHeaders = "Cache-Control: no-cache, no-store, must-revalidate\r\n"
                                              "Pragma: no-cache\r\n"
                                              "Expires: 0\r\n"
                                              "Connection: close\r\n";
    auto head = Concat("HTTP/1.1 ", StatusCode, " ", Reason, "\r\n", FixedHeaders);
    // Binary leaves the type empty, and the header is then left out altogether.
    if (!ContentType.empty()) head += Concat("Content-Type: ", ContentType, "\r\n");
    // The length is counted from the body in bytes, so it is right for UTF-8 text and for binary
    // data with zeros in it.
    return Concat(head, "Content-Length: ", Body.size(), "\r\n\r\n", Body);
}

} // namespace Tarvish::Offline
