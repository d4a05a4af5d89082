/*
 * Formats 16 random bytes from the system as a version 4 identifier, and throws when the system
 * can't supply them.
 */
#include "core/values/Guid.h"

#include <array>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace Tarvish {

std::string NewGuid() {
    std::array<unsigned char, 16> bytes;
    if (getentropy(bytes.data(), bytes.size()) != 0) throw std::system_error(errno, std::generic_category());
    bytes[6] = (bytes[6] & 0x0f) | 0x40; // version 4: random
    // The top two bits become 10, the standard variant, so this group starts with 8, 9, a or b.
    bytes[8] = (bytes[8] & 0x3f) | 0x80;

    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += {Digits[bytes[i] / 16], Digits[bytes[i] % 16]};
    }
    return text;
}

} // namespace Tarvish
