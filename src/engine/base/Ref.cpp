/*
 * Keeps the throw, and its exception type, out of the template.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

namespace Tarvish {

void ThrowNullReference() {
    throw std::logic_error("Used a reference that is empty or whose object has been destroyed");
}

} // namespace Tarvish
