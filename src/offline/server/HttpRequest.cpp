/*
 * Turns the bytes of one connection into an HttpRequest, however they are split on arrival, and
 * reads URL-encoded forms. Append gathers bytes until the blank line after the head, has ParseHead
 * fill in the request and the body size, then waits for that much body. A head that is too large
 * or that it cannot accept leaves as a Refusal with the status to answer. The small helpers cut
 * pieces off the front of a string_view, so the text behind it must outlive the pieces.
 */
#include "offline/server/HttpRequest.h"

#include "core/text/Strings.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace Tarvish::Offline {
namespace {

// Removes and returns the text up to the separator.
std::string_view TakeUntil(std::string_view& text, std::string_view separator) {
    // Without a separator the whole text is taken and nothing remains, which is what ends the loop
    // in ParseHead.
    const size_t end = text.find(separator);
    const auto taken = text.substr(0, end);
    text.remove_prefix(end == text.npos ? text.size() : end + separator.size());
    return taken;
}

std::string DecodePercents(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must exist and be hexadecimal: "%41" becomes "A", while "%4G" or a "%" near
        // the end stays as written.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string_view TakeNonEmpty(std::string_view& text, char separator) {
    text.remove_prefix(std::min(text.find_first_not_of(separator), text.size()));
    return TakeUntil(text, {&separator, 1});
}

} // namespace

FormFields ParseForm(std::string_view text) {
    constexpr size_t MaxFields = 64;
    FormFields fields;
    // Pieces that are passed over count too, so the limit bounds the work and not just the size of
    // the map.
    for (size_t count = 0; !text.empty() && count < MaxFields; ++count) {
        auto piece = TakeNonEmpty(text, '&');
        const auto name = TakeNonEmpty(piece, '=');
        std::string value(TakeNonEmpty(piece, '='));
        // Drops "a=", which has no value, and "a=1=2", which has a third part.
        if (value.empty() || !TakeNonEmpty(piece, '=').empty()) continue;
        // Done before the percents are decoded, so that an encoded plus, "%2B", survives as a
        // plus.
        std::ranges::replace(value, '+', ' ');
        fields[DecodePercents(name)] = DecodePercents(value);
    }
    return fields;
}

std::string_view FieldOf(const FormFields& form, std::string_view name) {
    const auto found = form.find(name);
    return found != form.end() ? std::string_view(found->second) : "";
}

std::optional<HttpRequest> HttpRequestParser::Append(std::string_view bytes) {
    _received += bytes;
    if (!_request) {
        constexpr std::string_view EndOfHead = "\r\n\r\n";
        const size_t headSize = _received.find(EndOfHead);
        // While the end has not come, headSize is npos and the bytes so far are measured, so a
        // head without an end is refused too.
        if (std::min(headSize, _received.size()) > MaxHeadSize) throw Refusal(431, "Request Header Fields Too Large");
        if (headSize == std::string::npos) return std::nullopt;
        ParseHead(std::string_view(_received).substr(0, headSize));
        _received.erase(0, headSize + EndOfHead.size());
    }
    if (_received.size() < _bodySize) return std::nullopt;

    // Bytes beyond the declared length are dropped, not kept for a further request.
    _received.resize(_bodySize);
    _request->Body = std::exchange(_received, {});
    return std::exchange(_request, std::nullopt);
}

void HttpRequestParser::ParseHead(std::string_view head) {
    _request.emplace();
    _bodySize = 0;
    ParseRequestLine(TakeUntil(head, "\r\n"));
    while (!head.empty()) {
        auto line = TakeUntil(head, "\r\n");
        const auto name = TakeUntil(line, ":");
        ParseHeader(name, Strings::Trim(line));
    }
}

void HttpRequestParser::ParseRequestLine(std::string_view line) {
    _request->Method = TakeUntil(line, " ");
    auto target = TakeUntil(line, " ");
    if (!target.starts_with('/') || !line.starts_with("HTTP/1.")) throw Refusal(400, "Bad Request");
    // Cut at the question mark before decoding, so that "%3F" stays part of the path. The query is
    // left encoded.
    _request->Path = DecodePercents(TakeUntil(target, "?"));
    _request->Query = target;
}

void HttpRequestParser::ParseHeader(std::string_view name, std::string_view value) {
    if (Strings::EqualsIgnoreCase(name, "Content-Type")) {
        _request->ContentType = value;
    } else if (Strings::EqualsIgnoreCase(name, "Content-Length")) {
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), _bodySize);
        // The number must fill the whole value: an empty one, "12abc" and one too large for size_t
        // are all refused.
        if (error != std::errc() || end != value.data() + value.size()) throw Refusal(400, "Bad Request");
        if (_bodySize > MaxBodySize) throw Refusal(413, "Content Too Large");
    } else if (Strings::EqualsIgnoreCase(name, "Transfer-Encoding")) {
        throw Refusal(411, "Length Required");
    } else if (Strings::EqualsIgnoreCase(name, "Expect")) {
        _expectsContinue = true;
    }
}

} // namespace Tarvish::Offline
