/*
 * Packs bytes into six-bit digits and back, each way running a small buffer, `pending`, whose low
 * `bits` bits are still to be written out; the alphabet also yields the decoding table, at compile
 * time.
 */
#include "core/text/Base64.h"

#include <array>

namespace Tarvish::Base64 {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int BitsPerDigit = 6;

constexpr auto DigitValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (std::size_t digit = 0; digit < Alphabet.size(); ++digit) {
        values[static_cast<unsigned char>(Alphabet[digit])] = static_cast<std::int8_t>(digit);
    }
    return values;
}();

} // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    unsigned pending = 0;
    int bits = 0;
    for (const std::uint8_t byte : bytes) {
        pending = (pending & 0xFF) << 8 | byte;
        for (bits += 8; bits >= BitsPerDigit; bits -= BitsPerDigit) {
            text += Alphabet[pending >> (bits - BitsPerDigit) & 0x3F];
        }
    }
    // A single byte 0xFF writes digit 63 and leaves two bits. Shifted left by four they make 48,
    // so the digits are "/w" and the padding completes "/w==".
    if (bits > 0) text += Alphabet[pending << (BitsPerDigit - bits) & 0x3F];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // At most two signs come off the end. Any other "=" reaches the table, where it stands at -1
    // and fails the whole text.
    text.remove_suffix(text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0);

    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() * 3 / 4);
    unsigned pending = 0;
    int bits = 0;
    for (const unsigned char digit : text) {
        if (DigitValues[digit] < 0) return std::nullopt;
        pending = (pending & 0xFF) << BitsPerDigit | static_cast<unsigned>(DigitValues[digit]);
        bits += BitsPerDigit;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(pending >> bits));
        }
    }
    return bytes;
}

} // namespace Tarvish::Base64
