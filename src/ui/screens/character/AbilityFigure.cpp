/*
 * Writes an optional figure as whole-number text: 12.9 gives 12, -3.7 gives -3.
 */
#include "ui/screens/character/AbilityFigure.h"

#include <cmath>

namespace Tarvish::AbilityFigure {

std::string Text(std::optional<float> told) {
    return told ? std::to_string(static_cast<int>(std::trunc(*told))) : Untold;
}

} // namespace Tarvish::AbilityFigure
