/*
 * Writes a position as one line of text with both coordinates labelled.
 */
#include "core/maths/WorldPosition.h"

#include "engine/base/Strings.h"

namespace Tarvish {

std::string WorldPosition::ToString() const {
    return Concat("<WorldPosition x=", x, " y=", y, ">");
}

} // namespace Tarvish
