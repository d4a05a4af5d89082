// How the detailed ability screen writes an ability's figure, or the lack of one.
#pragma once

#include <optional>
#include <string>

namespace Tarvish::AbilityFigure {

/// What a row shows where the server did not tell the figure, rather than a 0 that the player would take for true.
inline constexpr const char* Untold = "-";

/// The figure cut toward zero, in decimal; `Untold` for none.
std::string Text(std::optional<float> told);

} // namespace Tarvish::AbilityFigure
