/*
 * Finds an interface colour by its name, scanning a fixed table of names and values from top to
 * bottom.
 */
#include "ui/toolkit/Palette.h"

#include <utility>

namespace Tarvish::Palette {

namespace {

constexpr std::pair<std::string_view, Color> Names[] = {
    {"text", Text},
    {"weak", Weak},
    {"muted", Muted},
    {"on-amber", OnAmber},
    {"amber", Amber},
    {"amber-light", AmberLight},
    {"amber-dark", AmberDark},
    {"brass", Brass},
    {"ink", Ink},
    {"ground", Ground},
    {"raised", Raised},
    {"hover", Hover},
    {"chosen", Chosen},
    {"danger", Danger},
    {"good", Good},
    {"water", Water},
    {"white", Colors::White},
    {"black", Colors::Black},
    {"clear", Colors::Clear},
};

} // namespace

// The whole name must match, case included: "Amber" finds nothing, and neither does "amber/0.4",
// so a caller has to split off the alpha first.
std::optional<Color> TryGet(std::string_view name) {
    for (const auto& [known, color] : Names) {
        if (known == name) return color;
    }
    return std::nullopt;
}

} // namespace Tarvish::Palette
