/*
 * Registers a marker component that has no fields or behaviour of its own.
 */
#include "ui/framework/display/LandscapeLayout.h"

namespace Tarvish {

DEFINE_COMPONENT(LandscapeLayout);

} // namespace Tarvish
