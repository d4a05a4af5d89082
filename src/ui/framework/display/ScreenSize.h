// A window size in pixels, as the settings show and store it: "1280 x 768".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tarvish {

struct ScreenSize {
    int Width = 0;
    int Height = 0;

    static std::optional<ScreenSize> FromString(std::string_view text);
    std::string ToString() const;
    /// Whether it is large enough to be offered in the settings.
    bool IsAvailable() const { return Width >= 1024 && Height >= 728; }

    bool operator==(const ScreenSize&) const = default;
};

} // namespace Tarvish
