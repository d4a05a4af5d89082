/*
 * Reads colours from text and converts between floats and bytes. Byte colours are parsed as floats
 * first, so both types accept the same notations.
 */
#include "engine/math/Color.h"

#include "engine/base/Strings.h"
#include "engine/math/Scalar.h"
#include "engine/reflect/FieldText.h"

#include <stdexcept>

namespace Tarvish {

Color Color::FromText(std::string_view text) {
    if (!text.starts_with('#')) {
        const auto channels = Reflect::ParseFloats(text, 3, 4);
        return {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
    }
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // The parse must stop exactly at the end, which rejects stray characters that the length alone
    // would let through.
    if ((text.size() != 7 && text.size() != 9) || std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        throw std::invalid_argument(Concat("\"", text, "\" is not a colour"));
    // With eight digits the last two are alpha: "#ff800080" gives the colour 0xff8000 and alpha
    // 128 / 255.
    return text.size() == 7 ? FromRgb(value) : FromRgb(value >> 8, (value & 0xff) / 255.0f);
}

Color32 Color32::FromText(std::string_view text) {
    return ToColor32(Color::FromText(text));
}

Color32 ToColor32(Color color) {
    const auto toByte = [](float channel) {
        // Adding a half rounds to the nearest byte, so 0.5 becomes 128. NaN fails the comparison
        // and becomes 0.
        return static_cast<std::uint8_t>(channel > 0 ? Clamp01(channel) * 255 + 0.5f : 0);
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Color ToColor(Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

} // namespace Tarvish
