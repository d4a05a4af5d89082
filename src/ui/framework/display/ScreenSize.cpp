/*
 * Turns a size into text and back, with the same separator in both directions.
 */
#include "ui/framework/display/ScreenSize.h"

#include "core/text/Strings.h"
#include "engine/base/Strings.h"

namespace Tarvish {

namespace {

constexpr std::string_view Times = " x ";

} // namespace

std::optional<ScreenSize> ScreenSize::FromString(std::string_view text) {
    if (text.find(Times) == std::string_view::npos) return std::nullopt;
    std::optional<int> width;
    for (const std::string_view word : Words(text, " ")) {
        const auto number = Strings::TryInt(word);
        // Words that are no numbers are passed over: "1280 x 768" stores 1280, skips the x and
        // returns at 768. Zero is accepted here, and ScreenInfo refuses it.
        if (number && width) return ScreenSize{*width, *number};
        if (number) width = number;
    }
    return std::nullopt;
}

std::string ScreenSize::ToString() const {
    return Concat(Width, Times, Height);
}

} // namespace Tarvish
